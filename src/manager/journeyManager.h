#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The first-generation road to vegas: the one owner of the journey record
// ("journey/get"), the running challenge's progress and the journey jackpot;
// it wraps the seven "journey/" services, takes pushed progress and opens the
// feature. A stage is numbered 1 to 30; records key it by its text, lookups
// compare numbers ("7" is 7), and requests send it as the caller gave it.
class JourneyManager {
public:
    using Callback = std::function<void()>;
    using ChallengeCallback = std::function<void(const nlohmann::json& challenge)>;
    // Change events: {type "started"|"canceled"|"collected", challenge} or {type "jackpotClaimed"}.
    using ChangeHook = std::function<void(const nlohmann::json& event)>;
    using ProgressHook = std::function<void(const nlohmann::json* progress)>;

    static constexpr const char* kSplash = "src.view.roadtovegas.splash";
    static constexpr const char* kMap = "src.view.roadtovegas.overlay";
    static constexpr const char* kSplashOffSetting = "zado2vizov_splash_off";
    // The third star ends the challenge this long after its progress.
    static constexpr std::int64_t kAutoEndMs = 1000;

    // Hooks other code assigns; each is optional.
    ChangeHook onChanged;
    ProgressHook onProgressChanged, onProgressChangedSencond;
    Callback onProgressChangedMiniBar;

    // --- Queries -----------------------------------------------------------------
    bool hasData() const;
    // The stage's challenge record; null without one.
    const nlohmann::json* getStatus(const nlohmann::json& stage) const;
    bool isAvailable(const nlohmann::json& stage) const;
    bool isRunning(const nlohmann::json& stage) const;
    int getChallengeStars(const nlohmann::json& stage) const;
    bool isReadyToCollect(const nlohmann::json& stage) const;
    // The running challenge's record; null when none runs.
    const nlohmann::json* getCurrentChallenge() const;
    // The running challenge's stage; 0 when none runs.
    int getCurrentChallengeId() const;
    const nlohmann::json* getCurrentProgress() const;
    double getCurrentStarProgress() const { return starProgress_; }
    int getCurrentChallangeTotalStars() const;
    std::string getCurrentText() const;
    const nlohmann::json* getJackpotConfig() const;
    double getJackpotAmount() const;
    bool isJackpotClaimable() const;
    bool isJackpotElapsed() const;
    double getOverallStars() const;
    double getOverallMaxStars() const;
    double getStartupJackpotAmount() const { return startupJackpot_.value_or(0); }
    bool splashScreenEnabled() const;
    std::string featurePrefix();

    // --- Services ---------------------------------------------------------------------
    // A failed call changes nothing and fires nothing; onFailed tells the
    // caller so it can leave its waiting state (loadJourney also tells it
    // of an empty journey list).
    void loadJourney(Callback onJourneyLoaded = {}, Callback onFailed = {});
    void loadProgress(Callback onProgress = {}, Callback onFailed = {});
    void startChallenge(const nlohmann::json& stage, Callback onStarted = {}, Callback onFailed = {});
    void cancelChallenge(const nlohmann::json& stage, Callback onCanceled = {}, Callback onFailed = {});
    void collectStars(const nlohmann::json& stage, ChallengeCallback onCollected = {}, Callback onFailed = {});
    void claimJackpot(Callback onClaimed = {}, Callback onFailed = {});

    // --- Progress -----------------------------------------------------------------------
    // A challenge progress (from a push or "journey/progress"); null clears it.
    // `achievedStars` and `endDate` are written into the held copy.
    void setProgress(const nlohmann::json& challenge);
    void setJourneyProgress(const nlohmann::json& journeyProgress);
    // The logout: the player's record, stars and jackpot go; the prefix stays.
    void clear();
    void unlockTopbar() { runProgressHooks(); }

    // --- Entry and banner ------------------------------------------------------------
    void showRoadToVegas();
    bool showCurrentInfoNotificationBar();

    int clears = 0;
    int roadToVegasShowings = 0;

private:
    // The stage last found running by a load or last started; a cancel or a
    // completion leaves it.
    int currentStage_ = 0;
    JsonBox record_;
    JsonBox journeyId_;
    JsonBox progress_;
    JsonBox journeyProgress_;
    double starProgress_ = 0;
    std::optional<double> startupJackpot_;
    std::optional<std::string> prefix_;

    nlohmann::json* challengeRecord(const nlohmann::json& stage);
    void stopChallenge(const nlohmann::json& stage);
    void fire(const char* type);
    void fire(const char* type, const nlohmann::json& stage);
    void runProgressHooks();
    void getRecord(Callback onJourneyLoaded, Callback onFailed);
};

extern engine::Global<JourneyManager> journeyManager;
