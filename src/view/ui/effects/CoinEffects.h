#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/view/ui/effects/EffectGroup.h"

// Chips in motion: a stream of falling chips and single animated coins.
class CoinEffects : public EffectGroup {
public:
    static constexpr const char* kCoinImage = "common-v2/misc/coin";

    explicit CoinEffects(const std::shared_ptr<TweenGroup>& tweenGroup = nullptr) : EffectGroup(tweenGroup) {}

    // count chips falling from above the screen, one every 60 ms; with
    // spread they start across the whole width, else near the centre; with
    // loop a fallen chip starts again until destroy. With images each piece
    // is one of them in turn (banknotes, say) at `scale`, else a chip.
    void stream(int count, bool spread = true, bool loop = false, std::vector<std::string> images = {},
                double scale = 1);
    // Coins in the view: one that flips about its vertical axis, one that
    // turns (still until rotateOnce), and a still one.
    std::shared_ptr<engine::DisplayObject> createFlipCoin();
    std::shared_ptr<engine::DisplayObject> createRotationCoin();
    // One full turn of a coin in kTurnMs; a turn still running ends first.
    void rotateOnce(const std::shared_ptr<engine::DisplayObject>& coin);
    static constexpr std::int64_t kTurnMs = 1200;
    std::shared_ptr<engine::DisplayObject> createCoin();

    int fallenCoins() const { return fallen_; }

private:
    void drop(bool spread, bool loop);

    std::vector<std::string> images_;
    double scale_ = 1;
    std::size_t nextImage_ = 0;
    int fallen_ = 0;
};
