#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Attribution events: app starts, logins and registrations, one-time
// milestones, the first spin after a game start, purchases, and once per
// installation the attribution of the install, which also goes to the game
// server. Events go out from store builds only; the install attribution and
// the purchase event need only the native plug-in.
class AppsflyerManager {
public:
    static constexpr int kInstallDataTries = 5;
    static constexpr int kInstallDataRetryMs = 3000;

    void trackEvent(const std::string& eventType, const std::optional<std::string>& param = std::nullopt);

    void trackAppStarted();
    void trackAppResumed();
    // Never on Android.
    void trackAppClosedSessionLength();
    void trackLoginSuccessful();
    void trackLoginError();
    void trackEmailConnected();
    void trackFacebookConnected();
    void trackAdClosed();
    void trackClickOnQuickPlay();
    void trackClickOnFacebookRegistration();
    void trackClickOnEmailRegistration();

    // "af_complete_registration" when a user record is given.
    void checkRegistration(const nlohmann::json& user);
    // The milestones of every new user record, each once per installation.
    void checkUserData(const nlohmann::json& user);
    // "dailyMission" once per installation.
    void checkDailyChallengeCompleted();

    void gameClicked(const std::string& slug);
    void gameSpinDetected();

    // Asks the plug-in for the install's attribution up to 5 times, 3000 ms
    // apart, until it arrives; only the first launch after installation
    // passes it to the server. Once per run.
    void sendInstallConversionData();

    // `revenue` is the store's raw price (number or text).
    void trackPaymentEvent(const nlohmann::json& revenue, const std::string& currency,
                           const std::optional<std::string>& transactionId, const std::optional<std::string>& param,
                           const std::string& productIdentifier);

private:
    std::optional<std::string> lastGameSlug_;
    bool firstSpinAwaited_ = false;
    int installDataTries_ = 0;
    bool installDataDone_ = false;
    bool installRetryPending_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void milestone(const char* flag, const char* eventType);
};

extern engine::Global<AppsflyerManager> appsflyerManager;
