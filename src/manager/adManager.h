#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"

// Rewarded videos and interstitials. For now the spin-count check, which
// shows nothing yet, and the magic bonus's timer reduction, read from the
// held `advertisements` record; its listeners and the end of the ad block
// are only recorded.
class AdManager {
public:
    static constexpr const char* MAGIC_BONUS_CHANGE = "magicBonusChange";

    void checkGameSpinInterstitial();
    // Runs before every accepted game start; onDone starts the game (at once
    // while no interstitial is shown).
    void checkGameStartInterstitial(std::function<void()> onDone);
    // The held advertisements offer a video that shortens the magic bonus wait.
    bool isMagicBonusTimerReductionAvailable() const;
    void callEventListener(const std::string& eventName);
    void disableAdBlock();
    // A rewarded video asked for by a teaser or button; recorded as
    // "<isShop> <source>" until the videos are built.
    void startVideoAd(bool isShop, const std::string& source) {
        videoAdStarts.push_back(std::to_string(isShop) + " " + source);
    }
    std::vector<std::string> videoAdStarts;

    // What was asked of it so far (tests read these).
    int spinChecks = 0;
    std::vector<std::string> eventsCalled;
    int adBlockEnds = 0;
};

extern engine::Global<AdManager> adManager;
