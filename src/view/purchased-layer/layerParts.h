#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// What the after-purchase layer and the payment-bar reward layer share:
// their content drops in from above and out below, and once a layer has
// gone the next collectable payment-bar reward is asked for.
namespace purchasedLayer {

constexpr std::int64_t kMoveMs = 750;
constexpr std::int64_t kFollowUpMs = 50;

// From just above the screen to its place.
void dropIn(TweenGroup& tweens, const std::shared_ptr<engine::Group>& content);
// Below the screen, then `then`.
void dropOut(TweenGroup& tweens, const std::shared_ptr<engine::Group>& content, std::function<void()> then);
// The next collectable reward 50 ms from now, on a timer of the login
// session, so it fires after the layer (and its tween group) has gone.
void followUpReward();
// A headline of the layers: white over a golden glow.
// It is shrunk to maxWidth (0: the screen's width less 40).
std::shared_ptr<kit::TextObject> glowText(engine::Group& parent, const std::string& text, double size, double y,
                                          double maxWidth = 0);
// The reward icons' styles: the goods row (small, short chip values, with
// descriptions), the next goal's reward (the same, values of 1 hidden) and
// a collectable reward (full size, short chip values, values of 1 hidden).
nlohmann::json goodsIconStyle();
nlohmann::json nextRewardIconStyle();
nlohmann::json collectIconStyle();

}  // namespace purchasedLayer
