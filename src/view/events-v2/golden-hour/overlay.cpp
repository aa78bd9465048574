/*
 * Lays out the raffle screen from the manager's current data: frame, logo, buttons, prize badge,
 * sparkles and, last, the carousel. Everything is built once in present, so the manager must have
 * loaded its list before the overlay is shown. The recurring effects run on the overlay's tween
 * group and hold what they animate weakly. Positions are relative to the screen's centre, so the
 * edges lie at plus and minus half its width and height.
 */
#include "src/view/events-v2/golden-hour/overlay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/localizationManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/events-v2/golden-hour/components/raffleListComponent.h"
#include "src/view/events-v2/golden-hour/goldenHourFolders.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {

constexpr double kLogoScale = 0.95, kHourBadgeScale = 0.8;

// Builds a picture button and places it in the parent. The name set on the view is how the button
// can be found in the display tree.
std::shared_ptr<engine::Group> button(const std::shared_ptr<engine::Group>& parent, const std::string& picture,
                                      const std::string& name, double x, double y, std::function<void()> onTap) {
    auto b = TouchGroupButton::create(_newImg(picture), std::move(onTap));
    const auto& view = b->view();
    view->setName(name);
    view->setPosition(x, y);
    parent->insert(view);
    return view;
}

}  // namespace

void registerGoldenHourOverlay(OverlayRegistry& registry) {
    registry.add(GoldenHourOverlay::kModule, [] { return std::make_shared<GoldenHourOverlay>(); });
}

void GoldenHourOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
}

void GoldenHourOverlay::present() {
    BaseOverlay::present();
    auto& m = *goldenHourManager;
    const std::string folder = goldenHourFolders::packFolder(m.getTheme());
    const double w = _screenWidth(), h = _screenHeight();
    const auto& root = content();
    // The frame spans the screen's width: the carousel, as wide as the
    // screen, then runs out under the screen's edges, not across the frame,
    // and the close button in the screen's corner stands inside it.
    auto background = _newImg(root, folder + "bg");
    // Only ever widens: a picture of 480 on a screen of 600 gets 1.25, on a screen of 400 it stays
    // at 1. A width of 0 would divide by zero and so also gives 1.
    const double stretch = background->width() > 0 ? std::max(1.0, w / background->width()) : 1.0;
    background->setXScale(stretch);
    auto divider = _newImg(root, folder + "bg_div");
    divider->setY(-h / 2 + 62);
    divider->setXScale(stretch);

    auto logo = _newImg(root, folder + "logo/logo_" + dataManager->getLocale());
    logo->setPosition(0, -h / 2 + 32);
    logo->setScale(kLogoScale, kLogoScale);
    // The flash repeats for as long as the tween group runs; a strong pointer in it would keep the
    // logo alive after the overlay has dropped it.
    std::weak_ptr<engine::DisplayObject> weakLogo = logo;
    tweenGroup()->timer(kLogoFlashMs, [weakLogo] {
        if (auto shown = weakLogo.lock()) Anim::flash(shown, 0.5);
    }, 0);

    button(root, folder + "close_btn", "goldenhour.close", w / 2 - 24, -h / 2 + 24,
           [] { goldenHourManager->closeOverlay(); });
    button(root, folder + "info_btn", "goldenhour.info", w / 2 - 60, -h / 2 + 24,
           [] { goldenHourManager->showInfo(); });

    // Declared outside the branch because the sparkles below use the same spot, with or without a
    // badge.
    double badgeX = -w / 4, badgeY = -h / 2 + 95;
    // The group comes from the server and becomes part of a path, so it has to pass the check
    // first. A refused group is logged unless it is empty, which simply means that none is known.
    if (const std::string group = m.getPrizeType(); kit::isSafeAssetPath(group)) {
        auto badge = _newImg(root, folder + group + "/prize_badge_" + _locale());
        badge->setName("goldenhour.badge");
        badge->setPosition(badgeX, badgeY);
        badge->setScale(kHourBadgeScale, kHourBadgeScale);
    } else if (!group.empty()) {
        engine::log::warn("golden-hour overlay: the prize group \"" + group + "\" names no picture folder");
    }
    // On a screen of 480 by 320 the badge sits at (-120, -65), and its sparks appear with x from
    // -170 to -120 and y from -115 to -40.
    addSparkle(folder, kBadgeSparkMs, badgeX - 50, badgeX, badgeY - 50, badgeY + 25);
    addSparkle(folder, kLogoSparkMs, logo->x() - 75, logo->x() + 75, logo->y() - 25, logo->y() + 25);

    // The index counts from 1 and is 0 when there are no raffles. Added after the other pictures,
    // so the cards lie above the frame.
    carousel_ = RaffleList::create(m.getActiveRaffleIndex(), folder, *tweenGroup());
    addToContent(carousel_->view());
    addToDestroy(carousel_);
}

// Places one spark picture and lets it flare up at a random point of the given rectangle every
// everyMs. The same picture is used again each time, so everyMs should stay longer than kSparkMs
// or two flares would overlap.
void GoldenHourOverlay::addSparkle(const std::string& folder, std::int64_t everyMs, double left, double right,
                                   double top, double bottom) {
    auto spark = _newImg(content(), folder + "gold_spark");
    // Invisible until the first timer fires, since it has no position yet.
    spark->setAlpha(0);
    std::weak_ptr<engine::DisplayObject> weak = spark;
    // The timer is stored in this very group; a strong pointer to it here would make a cycle that
    // is never freed.
    std::weak_ptr<TweenGroup> tweens = tweenGroup();
    tweenGroup()->timer(everyMs, [weak, tweens, left, right, top, bottom] {
        auto shown = weak.lock();
        auto group = tweens.lock();
        if (!shown || !group) return;
        // The casts cut off fractions, so the spark lands on whole units: a left edge of -170.5
        // becomes -170.
        shown->setPosition(static_cast<double>(_random(static_cast<std::int64_t>(left), static_cast<std::int64_t>(right))),
                           static_cast<double>(_random(static_cast<std::int64_t>(top), static_cast<std::int64_t>(bottom))));
        // In and out again while turning by 90 degrees, then back to rest.
        group->to(shown, {.alpha = 1, .rotation = 45, .timeMs = kSparkMs / 2,
                          .onComplete = [tweens](engine::DisplayObject& object) {
                              auto g = tweens.lock();
                              if (!g) return;
                              g->to(object.shared_from_this(),
                                    {.alpha = 0, .rotation = 90, .timeMs = kSparkMs / 2,
                                     .onComplete = [](engine::DisplayObject& done) {
                                         done.setAlpha(0);
                                         // Without this the next flare would start at 90 degrees
                                         // and turn back to 45 instead of forward from 0.
                                         done.setRotation(0);
                                     }});
                          }});
    }, 0);
}

void GoldenHourOverlay::destroy() {
    // Drops only this overlay's own reference; the carousel was also registered with addToDestroy,
    // so the base class takes care of ending it.
    carousel_.reset();
    BaseOverlay::destroy();
}
