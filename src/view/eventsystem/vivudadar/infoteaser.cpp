/*
 * Adds a turning badge to the generic info teaser by filling in its hooks. addPictures asks for
 * the badge's picture, arrangeExtras places it once the pictures are there, and tweenExtras brings
 * it in. They pass the badge along in badge_ and depend on that order; without a picture the layer
 * simply goes without it.
 */
#include "src/view/eventsystem/vivudadar/infoteaser.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/events-v2/components/LegacyTeasers.h"

namespace {

// Where the badge's entrance starts: a tenth of its size, turned back by 193 degrees. The tween
// ends at full size and no turn.
constexpr double kBadgeFromScale = 0.1, kBadgeFromTurn = -193;
// The badge's distance from the splash's left and upper edges.
constexpr double kBadgeInset = 12;

}  // namespace

const LegacyInfoTeaser::Variant BallDropIntroLayer::kBallDrop{.blockerAndFailure = true,
                                                              .textSlug = true,
                                                              .stripColour = false,
                                                              .shrinkInfoLine = true,
                                                              .buttonByConfigHeight = false,
                                                              .introSound = "info_intro"};

BallDropIntroLayer::BallDropIntroLayer() : LegacyInfoTeaser(kBallDrop) {}

void BallDropIntroLayer::addPictures(BulkImageList& list) {
    // arrangeExtras finds the picture again by this key, so the two must stay the same.
    list["badge"].url = legacyteaser::imagePath(record(), "splash_cards");
}

void BallDropIntroLayer::arrangeExtras(BulkImageList& list) {
    auto* badge = list.find("badge");
    auto* splash = list.find("splash");
    // Returning here leaves badge_ unset, and tweenExtras then has nothing to move.
    if (!badge || !badge->group || !header()) return;
    // On the upper left of the splash as the screen shows it, wholly inside
    // it and clear of its rim: a splash larger than the upper half has its
    // ends and top cut.
    const double splashWidth =
        std::min(splash && splash->group ? splash->group->width() : 0, layoutManager->getWidth());
    // Only the upper half of the screen counts: a splash 400 high on a screen 640 high is taken as
    // 320.
    const double splashHeight =
        std::min(splash && splash->group ? splash->group->height() : 0, layoutManager->getHeight() / 2);
    // Measured from the badge's centre, with the splash's foot at y 0. For a visible splash of 480
    // by 320 and a badge of 80 by 60, x is -240 + 40 + 12 = -188 and y is -320 + 30 + 12 = -278.
    badge->group->setPosition(-splashWidth / 2 + badge->group->width() / 2 + kBadgeInset,
                              -splashHeight + badge->group->height() / 2 + kBadgeInset);
    badge->group->setName("infoteaser.badge");
    header()->insert(badge->group);
    badge_ = badge->group;
}

void BallDropIntroLayer::tweenExtras() {
    if (!badge_) return;
    // Hidden at once, because the tween waits a second before it starts.
    badge_->setAlpha(0);
    badge_->setScale(kBadgeFromScale, kBadgeFromScale);
    badge_->setRotation(kBadgeFromTurn);
    // outBack runs a little past the end values and settles back, so the badge briefly grows
    // beyond full size.
    tweenGroup()->to(badge_, {.alpha = 1, .xScale = 1, .yScale = 1, .rotation = 0, .timeMs = 500, .delayMs = 1000,
                              .easing = engine::easing::outBack});
}

void BallDropIntroLayer::go() { goUnlessReplaced(); }

void BallDropIntroLayer::destroy() {
    // Only this layer's own reference is dropped here; the base call does the rest and has to
    // stay.
    badge_.reset();
    LegacyInfoTeaser::destroy();
}

void registerBallDropIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    overlays.add(BallDropIntroLayer::kPath, [] { return std::make_shared<BallDropIntroLayer>(); });
    teasers.addOverlay("vivudadar", "infoteaser");
}
