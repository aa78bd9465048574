#pragma once

#include "src/view/jackpotwheel/bet-overlay.h"

// The bet choice of a slot whose first jackpot is a joker jackpot, in two
// steps: buy the joker jackpot spins with jokers (or play without them),
// then choose a bet. A player whose joker jackpot is active starts on the
// second step; too few jokers open the joker bail-out instead, and no game
// starts. A purchase the server did not make keeps the buy step.
class JokerBetOverlay : public BetOverlay {
public:
    static constexpr const char* kBailout = "src.view.joker.bailout";
    static constexpr std::int64_t kSwapDelayMs = 20;

    void init(const OverlayParams& params) override;
    void destroy() override;

    bool isBuyStep() const { return buyStep_; }
    bool isBuying() const { return buying_; }
    bool isBusy() const override { return buying_; }

private:
    bool buyStep_ = false;
    bool buying_ = false;

    BetLayerRecord record();
    void buy(int cost);
    void toSelectStep();
};
