/*
 * Drops chips or other pictures down the screen and animates single coins in the same view. stream
 * stores the pictures and scale and lets a repeating timer call drop; in a loop, the end of one
 * fall calls drop again. The stored pictures and scale are shared, so a later stream also changes
 * what an earlier one still drops.
 */
#include "src/view/ui/effects/CoinEffects.h"

#include <string>
#include <utility>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

void CoinEffects::stream(int count, bool spread, bool loop, std::vector<std::string> images, double scale) {
    if (!alive() || count <= 0) return;
    images_ = std::move(images);
    scale_ = scale;
    tween_->timer(60, [this, spread, loop] { drop(spread, loop); }, count);
}

void CoinEffects::drop(bool spread, bool loop) {
    if (!alive()) return;
    const double half = kit::_screenCenterX();
    const double x = spread ? kit::_random(static_cast<std::int64_t>(-half), static_cast<std::int64_t>(half))
                            : static_cast<double>(kit::_random(-40, 40));
    // Pictures are taken in turn, and the counter runs on across streams. The expression yields a
    // copy, which the reference keeps alive to the end of the function.
    const std::string& image = images_.empty() ? std::string(kCoinImage) : images_[nextImage_++ % images_.size()];
    auto coin = kit::_newImg(view_, image);
    coin->setName(image);  // a missing picture's placeholder still tells which piece it stands for
    coin->setScale(scale_, scale_);
    coin->setPosition(x, -kit::_screenCenterY() - 40);
    coin->setRotation(static_cast<double>(kit::_random(0, 359)));
    const auto time = kit::_random(900, 1500);
    // Falls from 40 above the screen to 40 below it, so a piece neither appears nor vanishes in
    // sight.
    tween_->to(coin, {.y = kit::_screenCenterY() + 40,
                      .rotation = 360,
                      .timeMs = time,
                      .easing = engine::easing::inQuad,
                      .onComplete = [this, spread, loop](engine::DisplayObject& fallen) {
                          ++fallen_;
                          fallen.removeSelf();  // a fallen chip leaves nothing behind
                          // One new piece per fallen one keeps the number in the air from growing
                          // beyond what the stream started.
                          if (loop) drop(spread, loop);
                      }});
}

std::shared_ptr<engine::DisplayObject> CoinEffects::createFlipCoin() {
    auto coin = kit::_newImg(view_, kCoinImage);
    // Once the group is no longer alive the coin is still made, but stands still.
    if (alive()) tween_->to(coin, {.xScale = 0.1, .timeMs = 300, .easing = engine::easing::continuousLoop,
                                   .iterations = -1});
    return coin;
}

std::shared_ptr<engine::DisplayObject> CoinEffects::createRotationCoin() { return kit::_newImg(view_, kCoinImage); }

void CoinEffects::rotateOnce(const std::shared_ptr<engine::DisplayObject>& coin) {
    if (!alive() || !coin) return;
    // A turn from where the last one ended, so a second call never stacks on the first.
    tween_->cancel(coin);
    // A finished turn leaves the coin at 360, from where a tween to 360 would not move it.
    coin->setRotation(0);
    tween_->to(coin, {.rotation = 360, .timeMs = kTurnMs});
}

std::shared_ptr<engine::DisplayObject> CoinEffects::createCoin() { return kit::_newImg(view_, kCoinImage); }
