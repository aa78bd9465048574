/*
 * Sends small sprites up across the panel while it is in view, on top of the layout the base class
 * builds. The base class calls addOwnPictures before loading and buildAboveBackground once the
 * pictures are there, and afterBuild starts the first flight. From then on onInView starts and
 * stops the repeating timer, and each sprite removes itself when its tween ends.
 */
#include "src/view/events-v2/biggest-winner-inferno/GameViewTeaserClass.h"

#include <cmath>
#include <numbers>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager/BulkRemoteImages.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {
constexpr const char* kBatTimer = "bat";
constexpr double kRadians = std::numbers::pi / 180.0;
}  // namespace

void GameViewTeaserBiggestWinnerInferno::addOwnPictures(BulkImageList& list) {
    // Fetched only: every sprite is a fresh copy of it.
    addIngame(list, "bat", "blitz.png").onlyPreload = true;
    // Placed by the base class behind the next-step lines, which it does only where inferno() is
    // true.
    addIngame(list, "display", "display.png");
}

// The sprites fly up across the panel, and only there: above it the top bar
// would cover them anyway.
void GameViewTeaserBiggestWinnerInferno::buildAboveBackground(BulkImageList&) {
    // This runs before the logo, task and buttons are added, so the child count covers only what
    // stands in the content so far.
    batGrp_ = clippedToPanel(content()->children().size());
}

void GameViewTeaserBiggestWinnerInferno::onInView(bool state) {
    if (state) return startAnimation();
    // Only the repeat stops; sprites already in flight finish their tween and remove themselves.
    tweenGroup()->stopIdTimer(kBatTimer);
}

void GameViewTeaserBiggestWinnerInferno::startAnimation() {
    // The panel can come into view before its pictures are built; afterBuild then makes the start
    // that is skipped here.
    if (isDestroyed() || !batGrp_) return;
    std::weak_ptr<Teaser> weak = weak_from_this();
    tweenGroup()->timerId(
        kBatTimer, kBatEveryMs,
        [weak] {
            auto self = std::static_pointer_cast<GameViewTeaserBiggestWinnerInferno>(weak.lock());
            for (int i = 0; self && i < kBatsPerStart; ++i) self->batAnimation();
        },
        0);
    for (int i = 0; i < kBatsPerStart; ++i) batAnimation();
}

void GameViewTeaserBiggestWinnerInferno::batAnimation() {
    if (isDestroyed() || !batGrp_ || !assetList()) return;
    auto* bat = assetList()->find("bat");
    if (!bat || !bat->ready) return;
    auto sprite = bat->cloneGroup();
    if (!sprite) return;
    batGrp_->insert(sprite);
    const double startX = static_cast<double>(kit::_random(-30, 30));
    sprite->setPosition(startX, 50);
    // One factor sets size, opacity and pace: at 0.1 a sprite is tiny, faint and takes 900 ms
    // longer, at 0.8 only about 200 ms longer.
    const double f = static_cast<double>(kit::_random(1, 8)) * 0.1;
    sprite->setScale(f, f);
    sprite->setAlpha(f);
    // Degrees with y growing downward, so -90 is straight up; adding 90 below leaves such a sprite
    // unturned and tilts the others along their path.
    const double heading = static_cast<double>(kit::_random(-120, -80));
    const double distance = static_cast<double>(kit::_random(180, 200));
    sprite->setRotation(heading + 90);
    const auto timeMs = kit::_random(2000, 3500) + static_cast<std::int64_t>(1000 * (1 - f));
    tweenGroup()->to(sprite, {.x = distance * std::cos(heading * kRadians),
                              .y = (distance + startX) * std::sin(heading * kRadians),
                              .timeMs = timeMs,
                              .delayMs = kit::_random(0, 1000),
                              .easing = engine::easing::inOutQuad,
                              .onComplete = [](engine::DisplayObject& object) { object.removeSelf(); }});
}
