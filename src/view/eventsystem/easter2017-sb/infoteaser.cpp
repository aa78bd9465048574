/*
 * Builds and animates the Easter intro scene: drifting clouds, a rabbit peeking out and eggs
 * falling on parachutes. buildBehind lays out the pictures with the scene folded to zero width,
 * startScene adds the eggs, and atScene unfolds the scene and starts the peeking. Clouds, eggs and
 * head then run as endless loops in which each completion starts the next round. These loops hold
 * the layer weakly and check the scene's state, so destroyScene can end them by clearing that
 * state.
 */
#include "src/view/eventsystem/easter2017-sb/infoteaser.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {

// Both variants share slug, folder and pictures; only the inner colour depends on withPrizes.
ScrapbookIntroLayer::Member easter(bool withPrizes) {
    return {.slug = "easter2017-sb",
            .folder = "easter2017teaser",
            .band = {},
            .inner = withPrizes ? "485911" : "402961",
            .outer = "130b1c",
            .base = "aaaaaa",
            .button = "00FF00",
            .openSound = "easter_intro",
            .scenePictures = {"eggs", "head_behind", "head_front", "body", "grass"}};
}

// Start places in quarters of the screen width from the centre: on a width of 480 they are -240,
// -60, 60 and 180.
constexpr double kCloudStarts[EasterIntroLayer::kClouds] = {-2, -0.5, 0.5, 1.5};
constexpr double kHeadBehindX = 60, kHeadBehindY = -85;

// The origin lies in the middle of the screen, so the top edge is at minus half the height.
double skyLine() { return -kit::_screenHeight() / 2; }

}  // namespace

EasterIntroLayer::EasterIntroLayer(bool withPrizes) : ScrapbookIntroLayer(easter(withPrizes)) {}

void EasterIntroLayer::buildBehind(engine::Group& top) {
    const double width = kit::_screenWidth();
    scene_ = kit::_newGrp(&top);
    scene_->setName("intro.easter.scene");
    scene_->setPosition(0, kSceneBelow);
    // Zero width hides the scene until atScene opens it.
    scene_->setScale(0, 1);
    clouds_.clear();
    eggs_.clear();
    peeking_ = false;
    for (double start : kCloudStarts) {
        auto cloud = image(*scene_, "cloud");
        cloud->setName("intro.easter.cloud");
        cloud->setX(width / 4 * start);
        clouds_.push_back(cloud);
        cloudCycle(cloud);
    }
    auto place = [this](const char* name, double x, double y) {
        auto picture = remotePicture(name, false);
        picture->setPosition(x, y);
        scene_->insert(picture);
        return picture;
    };
    // The order of these calls is the drawing order: the body lies behind both heads and the grass
    // in front. The clouds were added earlier and stay behind them all.
    place("body", 60, -80);
    headBehind_ = place("head_behind", kHeadBehindX, kHeadBehindY);
    eggsPicture_ = place("eggs", 0, 0);
    headFront_ = place("head_front", -90, -20);
    grass_ = place("grass", 0, 0);
    grass_->setAlpha(0);
}

void EasterIntroLayer::cloudCycle(const std::shared_ptr<engine::DisplayObject>& cloud) {
    if (!scene_ || cloud->isRemoved()) return;
    tweenGroup()->cancel(cloud);
    // Gives sizes from 0.7 to 1.5; a direction of -1 mirrors the cloud and also turns its tilt
    // round.
    const double size = 0.7 + 0.1 * static_cast<double>(kit::_random(0, 8));
    const double direction = kit::_random(0, 10) > 5 ? -1 : 1;
    cloud->setScale(size * direction, size);
    cloud->setRotation(15 * direction);
    cloud->setY(skyLine() + 30 - static_cast<double>(kit::_random(0, 20)));
    const double half = kit::_screenWidth() / 2, w = cloud->width();
    const double still = half + w / 2 - cloud->x();
    // About 100 ms for each unit of the way, varied by up to 9 s. With half = 240, w = 100 and x =
    // 60 the way is 230, giving 14 to 32 s. From x = 240 it is only 50, where the variation could
    // make the time negative, hence the floor of 100 ms.
    const auto timeMs =
        std::max<std::int64_t>(100, static_cast<std::int64_t>(100 * still) + kit::_random(-9000, 9000));
    std::weak_ptr<Overlay> weak = weak_from_this();
    std::weak_ptr<engine::DisplayObject> weakCloud = cloud;
    tweenGroup()->to(cloud, {.x = half + 1.5 * w, .timeMs = timeMs, .easing = engine::easing::linear,
                             .onComplete = [weak, weakCloud, half, w](engine::DisplayObject&) {
                                 auto self = std::static_pointer_cast<EasterIntroLayer>(weak.lock());
                                 auto again = weakCloud.lock();
                                 if (!self || !again || again->isRemoved()) return;
                                 // Back beyond the left edge, out of sight, before the next round
                                 // picks a new size, tilt and height.
                                 again->setX(-half - 1.5 * w);
                                 self->cloudCycle(again);
                             }});
}

// Needs the scene from buildBehind, which it uses without a check.
void EasterIntroLayer::startScene() {
    for (int i = 0; i < kEggs; ++i) {
        auto egg = std::make_shared<Egg>();
        egg->image = image(*scene_, "parachute_egg");
        egg->image->setName("intro.easter.egg");
        eggs_.push_back(egg);
        startEgg(egg, 0, 5000);
    }
}

void EasterIntroLayer::startEgg(const std::shared_ptr<Egg>& egg, std::int64_t delayFrom, std::int64_t delayTo) {
    if (!scene_ || !egg->image || egg->image->isRemoved()) return;
    ++egg->starts;
    const auto half = static_cast<std::int64_t>(kit::_screenWidth() / 2);
    egg->image->setPosition(static_cast<double>(kit::_random(-half, half)), skyLine() - 100);
    egg->image->setAlpha(1);
    egg->image->setRotation(0);
    // Must be set before sway, whose first step waits for the same delay as the fall.
    egg->delayMs = kit::_random(delayFrom, delayTo);
    // Behind the heads, the eggs picture and the grass, in front of the body.
    for (const auto& part : frontParts()) scene_->insert(part);
    sway(egg, 0);
    const std::int64_t fallMs = kit::_random(9000, 16000);
    const double size = 0.2 * static_cast<double>(kit::_random(2, 5));
    egg->image->setScale(size, size);
    // Sizes run from 0.4 to 1. The square makes small eggs stop higher, as if farther away: 19.2
    // for size 0.4, 120 for size 1.
    tweenGroup()->to(egg->image, {.y = 120 * size * size, .timeMs = fallMs, .delayMs = egg->delayMs,
                                  .easing = engine::easing::linear});
    std::weak_ptr<Overlay> weak = weak_from_this();
    std::weak_ptr<Egg> weakEgg = egg;
    // The fade starts after 80 % of the fall: with a delay of 2 s and a fall of 10 s, at 10 s
    // instead of 12 s. It lasts 400 ms, so it ends before even the shortest fall does.
    tweenGroup()->to(egg->image, {.alpha = 0, .timeMs = 400, .delayMs = egg->delayMs + fallMs * 8 / 10,
                                  .onComplete = [weak, weakEgg](engine::DisplayObject&) {
                                      auto self = std::static_pointer_cast<EasterIntroLayer>(weak.lock());
                                      auto again = weakEgg.lock();
                                      if (!self || !again || !again->image) return;
                                      // The fall and the sway are still running here. Without the
                                      // cancel they would go on moving the egg after startEgg has
                                      // put it back at the top.
                                      self->tweenGroup()->cancel(again->image);
                                      self->startEgg(again, 1000, 5000);
                                  }});
}

void EasterIntroLayer::sway(const std::shared_ptr<Egg>& egg, int step) {
    if (!scene_ || !egg->image || egg->image->isRemoved()) return;
    std::weak_ptr<Overlay> weak = weak_from_this();
    std::weak_ptr<Egg> weakEgg = egg;
    auto next = [weak, weakEgg, step](engine::DisplayObject&) {
        auto self = std::static_pointer_cast<EasterIntroLayer>(weak.lock());
        if (auto again = weakEgg.lock(); self && again) self->sway(again, step + 1);
    };
    // Right first; then turning to 30 while swaying left, to -30 while swaying right, and so on.
    const bool right = step % 2 == 0;
    // The target is relative to the current x, so a right and a left step cancel out and the egg
    // swings beside its start. Only step 0 waits for the delay.
    engine::transition::Params move{.x = egg->image->x() + (right ? egg->sway : -egg->sway), .timeMs = 2000,
                                    .delayMs = step == 0 ? egg->delayMs : 0, .easing = engine::easing::inOutCubic,
                                    .onComplete = next};
    if (step > 0) move.rotation = right ? -30 : 30;
    tweenGroup()->to(egg->image, move);
}

void EasterIntroLayer::atScene() {
    tweenGroup()->to(scene_, {.xScale = 1, .timeMs = 800, .easing = engine::easing::outBounce});
    tweenGroup()->to(headFront_,
                     {.rotation = 6, .timeMs = 2800, .easing = engine::easing::continuousLoop, .iterations = 0});
    // Begins as the 800 ms unfolding ends.
    tweenGroup()->to(grass_, {.y = -35, .alpha = 1, .timeMs = 400, .delayMs = 800});
    tweenGroup()->cancel(headBehind_);
    // Set before peek, because its timers give up when the flag is off.
    peeking_ = true;
    peek();
}

void EasterIntroLayer::peek() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    // Asked again at each timer and tween end, since the scene may have been destroyed while
    // waiting. One full round takes between 3.6 and 12.6 s.
    auto alive = [weak]() -> std::shared_ptr<EasterIntroLayer> {
        auto self = std::static_pointer_cast<EasterIntroLayer>(weak.lock());
        return self && self->peeking_ && self->headBehind_ ? self : nullptr;
    };
    // Up after 0 to 5 s with a bounce, down again 2 to 6 s later, and again.
    later(kit::_random(0, 5000), [alive] {
        auto self = alive();
        if (!self) return;
        self->tweenGroup()->to(
            self->headBehind_,
            {.x = 80, .y = -115, .timeMs = 1200, .easing = engine::easing::outBounce,
             .onComplete = [alive](engine::DisplayObject&) {
                 auto up = alive();
                 if (!up) return;
                 up->later(kit::_random(2000, 6000), [alive] {
                     auto down = alive();
                     if (!down) return;
                     down->tweenGroup()->to(down->headBehind_,
                                            {.x = kHeadBehindX, .y = kHeadBehindY, .timeMs = 400,
                                             .easing = engine::easing::outCubic,
                                             .onComplete = [alive](engine::DisplayObject&) {
                                                 if (auto again = alive()) again->peek();
                                             }});
                 });
             }});
    });
}

// The tweens are cancelled before the image goes. The null image then makes a late startEgg or
// sway return, and a second call does nothing.
void EasterIntroLayer::destroyEgg(Egg& egg) {
    if (!egg.image) return;
    tweenGroup()->cancel(egg.image);
    egg.image->removeSelf();
    egg.image.reset();
}

void EasterIntroLayer::destroyScene() {
    // Cleared first, so a pending peek timer finds the scene closed. The null scene_ below does
    // the same for the cloud and egg loops.
    peeking_ = false;
    for (const auto& egg : eggs_) destroyEgg(*egg);
    eggs_.clear();
    clouds_.clear();
    scene_.reset();
    headBehind_.reset();
    eggsPicture_.reset();
    headFront_.reset();
    grass_.reset();
}

// Registers one intro under two names, differing only in the flag; each factory call makes a new
// layer.
void registerEasterIntroLayers(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers) {
    registerScrapbookIntroLayer(overlays, teasers, "easter2017-sb",
                                [] { return std::make_shared<EasterIntroLayer>(true); });
    registerScrapbookIntroLayer(overlays, teasers, "easter2017-sb-noprizes",
                                [] { return std::make_shared<EasterIntroLayer>(false); });
}
