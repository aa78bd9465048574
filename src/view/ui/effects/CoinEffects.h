#pragma once

#include <memory>

#include "src/view/ui/effects/EffectGroup.h"

// Chips in motion: a stream of falling chips and single animated coins.
class CoinEffects : public EffectGroup {
public:
    explicit CoinEffects(const std::shared_ptr<TweenGroup>& tweenGroup = nullptr) : EffectGroup(tweenGroup) {}

    // count chips falling from above the screen, one every 60 ms; with
    // spread they start across the whole width, else near the centre; with
    // loop a fallen chip starts again until destroy.
    void stream(int count, bool spread = true, bool loop = false);
    // Coins in the view: one that flips about its vertical axis, one that
    // turns, and a still one.
    std::shared_ptr<engine::DisplayObject> createFlipCoin();
    std::shared_ptr<engine::DisplayObject> createRotationCoin();
    std::shared_ptr<engine::DisplayObject> createCoin();

    int fallenCoins() const { return fallen_; }

private:
    void drop(bool spread, bool loop);

    int fallen_ = 0;
};
