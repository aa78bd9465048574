/*
 * Dresses the carnival scrapbook card for Easter: two extra pictures, a sound and a swarm of
 * animated butterflies. requestExtras starts all of this, and each butterfly then keeps itself
 * flying, as the end of one short tween starts the next. The chain stops by itself when the card,
 * its view or the sprite is gone. One card object serves all requests to the registered factory,
 * so onDestroy drops the references of the finished view.
 */
#include "src/view/eventsystem/easter2017-sb-noprizes/superteaser.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "utils/kit/Globals.h"

namespace {

// The logo across the top, the rabbit's head under it on the middle line,
// clear of the logo and of the counter below.
constexpr double kLogoY = -120, kHeadX = 0, kHeadY = -62;

// Starts from the carnival settings and changes only what differs. The fixed size is cleared,
// leaving 213 as the width until the background is there.
ScrapbookSuperTeaser::Member easter() {
    auto member = ScrapbookSuperTeaser::carnival();
    member.options.fixedWidth.reset();
    member.options.fixedHeight.reset();
    member.options.widthBeforeBackground = 213;
    member.options.heightBeforeBackground.reset();
    member.heading = "easter2017-sb.lotnumber";
    member.smallText = "easter2017-sb.unlocknextlotterys";
    member.ticket = "easter2017teaser/ticket";
    member.check = "easter2017teaser/ico_check";
    member.tapHeight = 70;
    return member;
}

}  // namespace

EasterSuperTeaser::EasterSuperTeaser() : ScrapbookSuperTeaser(easter()) {}

void EasterSuperTeaser::requestExtras() {
    // Places kept in the background layer, so that the background, the
    // logo and the head lie in this order whichever comes first.
    auto logoPlace = kit::_newGrp(backgroundLayer());
    auto headPlace = kit::_newGrp(backgroundLayer());
    requestImage(legacyteaser::imagePath(record(), "logo"), std::nullopt, std::nullopt,
                 [this, logoPlace](const std::shared_ptr<engine::Group>& picture) {
                     picture->setPosition(0, kLogoY);
                     logoPlace->insert(picture);
                     logo_ = picture;
                 });
    // The head's path is built from a copy with multilanguage off, so the head uses one picture
    // for all languages while the card's own record stays unchanged.
    nlohmann::json untranslated = record();
    untranslated["multilanguage"] = false;
    requestImage(legacyteaser::imagePath(untranslated, "rabbit_head"), std::nullopt, std::nullopt,
                 [this, headPlace](const std::shared_ptr<engine::Group>& picture) {
                     picture->setPosition(kHeadX, kHeadY);
                     headPlace->insert(picture);
                     head_ = picture;
                 });
    soundManager->playSFX("easter_bird");
    butterflies_.clear();
    for (int i = 0; i < kButterflies; ++i) {
        // A butterfly that could not be created is skipped, so the list may hold fewer than
        // kButterflies.
        if (auto butterfly = createPlayerLeftAnimation()) butterflies_.push_back(std::move(butterfly));
    }
}

std::shared_ptr<engine::Sprite> EasterSuperTeaser::createPlayerLeftAnimation() {
    if (!view()) return nullptr;
    // Frames of 25 x 25 on a 125 x 50 sheet make 5 columns and 2 rows, the 10 frames named here.
    auto sheet = assetManager->getImageSheet(
        "easter2017teaser/butterfly_ani",
        {.frameWidth = 25, .frameHeight = 25, .numFrames = 10, .sheetContentSize = engine::Size{125, 50}});
    if (!sheet) return nullptr;
    auto butterfly = engine::Sprite::create(
        view().get(), sheet, {{.name = "normalRun", .start = 1, .count = 10, .timeMs = kWingsMs, .loopCount = 0}});
    if (!butterfly) return nullptr;
    butterfly->setName("easter.superteaser.butterfly");
    butterfly->setSequence("normalRun");
    butterfly->play();
    fly(butterfly, 0, 0);
    return butterfly;
}

void EasterSuperTeaser::fly(const std::shared_ptr<engine::Sprite>& butterfly, double offsetX, double offsetY) {
    // Ends the chain: without a new tween no further completion calls fly.
    if (!view() || view()->isRemoved() || butterfly->isRemoved()) return;
    const double band = 0.2 * kit::_screenHeight();
    const double x = static_cast<double>(kit::_random(0, 100)) + offsetX;
    // On a screen 320 high the band is 64, so a draw of 0.75 gives y = 32 plus the offset.
    const double y = band * (2 * kit::_random() - 1) + offsetY;
    std::weak_ptr<SuperTeaserBase> weak = weak_from_this();
    std::weak_ptr<engine::Sprite> weakButterfly = butterfly;
    // The completion holds card and sprite weakly, so a running flight does not prolong the life
    // of either.
    tweens()->to(butterfly, {.x = x, .y = y, .timeMs = kFlightStepMs, .easing = engine::easing::linear,
                             .onComplete = [weak, weakButterfly, x, y](engine::DisplayObject&) {
                                 auto self = std::static_pointer_cast<EasterSuperTeaser>(weak.lock());
                                 auto flying = weakButterfly.lock();
                                 if (!self || !flying) return;
                                 flying->setRotation(static_cast<double>(kit::_random(0, 90)));
                                 // The reached point becomes the base of the next step, so the
                                 // swarm drifts right and up. From (50, 10) the offsets are 70 and
                                 // -30, and the next x lies between 70 and 170.
                                 self->fly(flying, x + 20, y - 40);
                             }});
}

void EasterSuperTeaser::onHide() {
    for (const auto& butterfly : butterflies_) tweens()->fadeOut(butterfly, kFadeMs);
}

void EasterSuperTeaser::onDestroy() {
    butterflies_.clear();
    logo_.reset();
    head_.reset();
    // The base's cleanup still has to run after this card's own references are dropped.
    ScrapbookSuperTeaser::onDestroy();
}

void registerEasterSuperTeaser(LegacyTeaserRegistry& registry) {
    auto card = std::make_shared<EasterSuperTeaser>();
    registry.addView("easter2017-sb-noprizes", "superteaser", [card] { return card; });
}
