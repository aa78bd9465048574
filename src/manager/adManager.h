#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"

// Rewarded videos and interstitials of the advertising plug-in.
//
// Rewarded videos: a start asks the server whether a video bonus can be
// booked, plays the plug-in's video (the Amazon interstitial in an
// Amazon-store build), books the watch at the server and opens the collect
// screen, or, with the feature setting "video-gift-box-reward", the gift-box
// pick of the booster shop. One unit shortens the magic bonus wait instead.
// A poll keeps `adBonusBookable` fresh and tells the listeners.
//
// Interstitials: the game start, the spin count, the personal-jackpot draw,
// the treasure chest and a 15-minute timer ask for one by the server's
// `advertisements` record, the feature settings and the player's split-test
// group. Every request keeps its own callback, run once when the plug-in
// reports an interstitial closed or failed.
//
// Made once at start and alive for the run; what it holds for a player
// belongs to the login session: a reply that arrives after the session
// ended changes nothing, and a new session starts from a fresh state.
class AdManager {
public:
    // Listener states.
    static constexpr const char* MAGIC_BONUS_REDUCE_TIME = "MAGIC_BONUS_REDUCE_TIME";
    static constexpr const char* MAGIC_BONUS_CHANGE = "MAGIC_BONUS_CHANGE";

    // Ad units.
    static constexpr const char* kShopDefault = "Shop-default";
    static constexpr const char* kTeaserUnit = "teaser-rewardedvideo";
    static constexpr const char* kIngameUnit = "ingame-rewardedvideo";
    static constexpr const char* kTimerReductionUnit = "timer-reduction-rewarded";
    static constexpr const char* kGameStartInterstitial = "game-start-interstitial";
    static constexpr const char* kPJPInterstitial = "pjp-interstitial";
    static constexpr const char* kRevarevsInterstitial = "revarevs-interstitial";

    static constexpr const char* kCollectOverlay = "src.view.shop.videoAdCollectOverlay";
    static constexpr const char* kFeature = "admanager";
    static constexpr const char* kInterstitialTest = "mobile-ad-interstitials-test3";
    static constexpr const char* kLastInterstitialKey = "last-interstitial-shown";

    static constexpr std::int64_t kFirstPollMs = 5000;
    static constexpr std::int64_t kPollMs = 10000;
    static constexpr std::int64_t kStartGuardMs = 3000;
    static constexpr std::int64_t kWaitBlockerMs = 5000;
    static constexpr std::int64_t kTimedInterstitialMs = 900000;

    AdManager();
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // The last poll said a video bonus can be booked now.
    bool adBonusBookable = false;

    // --- Rewarded videos ----------------------------------------------------
    // Returns at once; the reward is shown by a screen this manager opens.
    // `callback` runs only for the timer-reduction unit.
    void startVideoAd(bool suppressAlert = false, const std::string& adUnit = kShopDefault,
                      std::function<void()> callback = {});
    // Plays a timer-reduction video, then shortens the magic bonus wait and
    // tells the listeners MAGIC_BONUS_REDUCE_TIME after a fresh heartbeat.
    void executeReducerMagicBonusTime();
    // False in an Amazon-store build; else the held record's
    // `magicWheelRefreshReduce`.
    bool isMagicBonusTimerReductionAvailable() const;
    bool isVideoReady() const { return adBonusBookable; }
    // `video.booked` of a "video/book" reply; 0 when any step is missing.
    static double getVideoReward(const nlohmann::json& reply);
    // The booking after a watched video, with how it was watched ("admob",
    // "fallback", "amazonInterstitialAd").
    void onInterstitialDidHide(const std::string& provider);
    // The wait the limit alert names for a "video/bookable" reply that
    // offers no video now: nextVideo seconds in whole minutes, at least 1.
    static std::int64_t limitWaitMinutes(const nlohmann::json& reply);
    // The availability poll (also run by its timers).
    void checkAdBonusStatus();

    // --- Listeners and the ad block -----------------------------------------
    // One function per tag; a second under the same tag replaces it.
    void addEventListener(const std::string& tag, std::function<void(const std::string& state)> listener);
    void removeEventListener(const std::string& tag);
    void callEventListener(const std::string& state);
    // Recorded only: no decision consults it yet.
    void enableAdBlock(std::int64_t blockMs = 5000);
    void disableAdBlock();
    std::int64_t adBlockTime() const { return adBlockTime_; }
    // The lobby's return; nothing to do.
    void backToLobby();

    // --- Interstitials ------------------------------------------------------
    // Asks the plug-in for the unit; `callback` runs once, when that
    // interstitial closed or failed, or at once where the plug-in is missing.
    void showAdMobInterstitial(const std::string& adUnit, std::function<void()> callback);
    // Before every game start; onDone starts the game.
    void checkGameStartInterstitial(std::function<void()> onDone);
    // After every new spin.
    void checkGameSpinInterstitial();
    void checkPJPInterstitial(std::function<void()> onDone);
    void checkRevarevsInterstitial(std::function<void()> onDone);
    void checkTimedInterstitial();

    // What tests read.
    std::size_t waitingInterstitials() const { return interstitialCallbacks_.size(); }
    int pjpInterstitials() const { return pjpCount_; }
    int revarevsInterstitials() const { return revarevsCount_; }
    const std::string& lastAdUnit() const { return lastAdUnit_; }

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::uint64_t session_ = 0;  // the login session the player state belongs to (0: none yet)

    // Rewarded-video state of the session.
    bool statusUnsettled_ = true;
    std::int64_t nextPollTime_ = 0;  // server seconds
    std::int64_t startGuard_ = 0;    // engine clock
    std::string lastAdUnit_;
    std::function<void()> videoCallback_;
    bool standardRewardOff_ = false;
    bool rewardShown_ = false;
    std::int64_t adBlockTime_ = 0;
    std::map<std::string, std::function<void(const std::string&)>> listeners_;

    // Interstitial state of the run.
    struct WaitingInterstitial {
        std::uint64_t id;
        std::function<void()> done;
    };
    std::deque<WaitingInterstitial> interstitialCallbacks_;
    std::uint64_t interstitialIds_ = 0;
    int pjpCount_ = 0;
    int revarevsCount_ = 0;

    std::vector<engine::Handle> runtimeListeners_;
    engine::Handle firstPoll_, poll_, timedInterstitial_, systemBars_;

    // A run-wide timer that goes with this manager.
    engine::Handle after(std::int64_t delayMs, std::function<void()> fn, int iterations = 1);
    // Starts a fresh player state when the login session changed.
    void followSession();
    // fn, unless the session it was made in has ended by the time it runs.
    std::function<void(const nlohmann::json&)> inSession(std::function<void(const nlohmann::json&)> fn);
    void listen(const char* event, std::function<void()> handler);
    void onBookableReply(const nlohmann::json& reply, bool suppressAlert, const std::string& adUnit);
    void play(const std::string& adUnit, bool forced);
    void onRewarded();
    void onRewardedClosed();
    void onVideoFailedToLoad();
    void onFallbackEnded();
    void onInterstitialEvent();
    // Runs the stored callback once and forgets it; the wait blocker goes.
    void runVideoCallback();
    void hideSystemBarsSoon();
    void showBlockedFor(std::int64_t ms);

    // Interstitials.
    static bool excluded();
    static bool interstitialsAllowed();
    void requestInterstitial(const std::string& adUnit, std::function<void()> onDone);
    void checkCountedInterstitial(const char* modeKey, const char* adUnit, int& counter,
                                  std::function<void()> onDone);
    void showGameStartInterstitial(std::function<void()> onDone);
};

extern engine::Global<AdManager> adManager;
