#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Global.h"

// The bet-size challenge the game server runs: the challenge's bet size and
// spin counts as the server pushes them, whether the feature is on for the
// player, the 24-hour switch of the selection screen, and the road that
// restarts the running slot game at a bet chosen on that screen.
class MBMClass {
public:
    static constexpr const char* kTimerSetting = "maxbetmaniatimer";
    static constexpr const char* kSelectionOverlay = "src.view.betsize.overlay";
    static constexpr std::int64_t kLayerPauseSeconds = 86400;

    // Every field but the listeners back to its start value (the logout).
    void reset();

    void addUpdateListener(const std::string& tag, std::function<void()> callback);
    void removeUpdateListener(const std::string& tag);
    void notifyUpdateListener();

    void setCount(double count) { currentSpins_ = count; }
    double getCurrentSpins() const { return currentSpins_; }
    void setMaxCount(double count) { maxSpins_ = count; }
    double getMaxSpins() const { return maxSpins_; }
    void setBetSize(double value) { minBet_ = value; }
    double getBetSize() const { return minBet_; }
    void setGameMaxBet(double bet) { gameMaxBet_ = bet; }
    double getGameMaxBet() const { return gameMaxBet_; }
    bool getUserChoosedNewMin() const { return userChoosedNewMin_; }

    std::int64_t getMinLevel() const;
    bool userHasLevel() const;
    bool isFeatureEnabled() const;
    bool isContinueButtonEnabled() const;
    // False from the check box's tick for kLayerPauseSeconds on the device
    // clock, that last second included.
    bool isLayerEnabled() const;
    // True stores the device time as the tick; anything else clears it.
    void setEnableLayer(bool value);
    // The last bet becomes the challenge's bet size whichever panel was chosen.
    void userChoosedNewMinBet(bool value);

    // Opens the selection screen for the last started game; a choice asks for
    // a new game address at that bet and reloads the slot scene with it.
    void showSelection();

private:
    void onChoice(bool choseChallenge, double bet);

    double minBet_ = 0;
    double currentSpins_ = 0;
    double maxSpins_ = 0;
    double gameMaxBet_ = 0;
    bool userChoosedNewMin_ = false;
    std::map<std::string, std::function<void()>> callbacks_;
};

extern engine::Global<MBMClass> maxBetMania;
