#include "src/view/ui/effects/CoinEffects.h"

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {
constexpr const char* kCoinImage = "common-v2/misc/coin";
}

void CoinEffects::stream(int count, bool spread, bool loop) {
    if (!alive() || count <= 0) return;
    tween_->timer(60, [this, spread, loop] { drop(spread, loop); }, count);
}

void CoinEffects::drop(bool spread, bool loop) {
    if (!alive()) return;
    const double half = kit::_screenCenterX();
    const double x = spread ? kit::_random(static_cast<std::int64_t>(-half), static_cast<std::int64_t>(half))
                            : static_cast<double>(kit::_random(-40, 40));
    auto coin = kit::_newImg(view_, kCoinImage);
    coin->setPosition(x, -kit::_screenCenterY() - 40);
    coin->setRotation(static_cast<double>(kit::_random(0, 359)));
    const auto time = kit::_random(900, 1500);
    tween_->to(coin, {.y = kit::_screenCenterY() + 40,
                      .rotation = 360,
                      .timeMs = time,
                      .easing = engine::easing::inQuad,
                      .onComplete = [this, spread, loop](engine::DisplayObject& fallen) {
                          ++fallen_;
                          fallen.removeSelf();  // a fallen chip leaves nothing behind
                          if (loop) drop(spread, loop);
                      }});
}

std::shared_ptr<engine::DisplayObject> CoinEffects::createFlipCoin() {
    auto coin = kit::_newImg(view_, kCoinImage);
    if (alive()) tween_->to(coin, {.xScale = 0.1, .timeMs = 300, .easing = engine::easing::continuousLoop,
                                   .iterations = -1});
    return coin;
}

std::shared_ptr<engine::DisplayObject> CoinEffects::createRotationCoin() {
    auto coin = kit::_newImg(view_, kCoinImage);
    if (alive()) tween_->to(coin, {.rotation = 360, .relative = true, .timeMs = 1200, .iterations = -1});
    return coin;
}

std::shared_ptr<engine::DisplayObject> CoinEffects::createCoin() { return kit::_newImg(view_, kCoinImage); }
