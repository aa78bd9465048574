#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class CoinEffects;
class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

// What the jackpot win screens show: falling coins, the star burst, the
// amount box counting up, the headline and the collect button, with their
// attention effects on the given tween group. The button is live at once.
struct JackpotWinScene {
    std::shared_ptr<CoinEffects> coins;
    std::shared_ptr<kit::TextObject> amount;
    std::shared_ptr<kit::TouchGroupButton> button;
    // The decoration (tests read these).
    std::shared_ptr<engine::DisplayObject> stars, headlineGloss, buttonGloss, buttonSpark;

    struct Options {
        double amount = 0;
        std::int64_t countMs = 0;
        bool joker = false;
        std::function<void()> onCollect;
    };
    static JackpotWinScene build(const std::shared_ptr<engine::Group>& parent, const std::shared_ptr<TweenGroup>& tweens,
                                 Options options);
    void destroy();
};
