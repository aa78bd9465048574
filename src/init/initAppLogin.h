#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The login state machine: applies the device configuration, tries a
// direct login with a deep-link value, confirms the stored session with the
// login heartbeat, logs in again from the auto-login record when the server
// refuses it, retries a failed heartbeat, signs a player without any session
// up by quick play, and reports the outcome. It also holds the login's
// logout.
class InitAppLogin {
public:
    // (state, new-user flag)
    using Completion = std::function<void(int state, bool newUser)>;
    // The login heartbeat: (status 1 ok / 2 / 3, nothing without a body; reply).
    using HeartbeatAnswer = std::function<void(std::optional<int> status, const nlohmann::json& reply)>;
    using HeartbeatSender = std::function<void(HeartbeatAnswer)>;

    static constexpr int kFirstRetryDelayMs = 1000;
    static constexpr int kFirstStartCheckDelayMs = 50;
    static constexpr int kMaxHeartbeatAttempts = 3;

    InitAppLogin();
    ~InitAppLogin();
    InitAppLogin(const InitAppLogin&) = delete;
    InitAppLogin& operator=(const InitAppLogin&) = delete;

    void autoLogin(Completion callback);
    // Forgets the player's login (stored tables and password) and plays as a new guest.
    void cleanDirectPlay(Completion callback);
    void emailLogin(const std::string& email, const std::string& password, Completion callback);
    void connectFacebook(Completion callback);
    // relogin: the silent token refresh instead of the sign-in screen.
    void connectGoogle(Completion callback, bool relogin = false);
    void connectVK(Completion callback);
    // The session was lost outside a login: logout (tables kept) and the fallback login.
    void logoutError();
    void logout(bool clearSession);

    void tryDirectLogin();
    void checkLoginProcess();
    void onLoginComplete(int state);
    int getLoginStatus() const { return lastState_; }

    // Tests: the login heartbeat goes here instead of connectionManager.
    void setHeartbeatSender(HeartbeatSender sender) { heartbeatSender_ = std::move(sender); }

    int retryCount() const { return retryCount_; }
    bool isNewUser() const { return newUser_; }

private:
    enum class ReloginPoint { SessionRefused, FirstRetry, LaterRetry };

    bool newUser_ = false;
    int retryCount_ = 0;
    int lastState_;
    Completion waiting_;
    HeartbeatSender heartbeatSender_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    void startAutoLogin(Completion callback);
    void applyDeviceConfig();
    void onHeartBeatComplete(std::optional<int> status, const nlohmann::json& reply);
    void reLogin(ReloginPoint point);
    void onLoginProcess(int state);
    void reTryAnswer();
    void onLoginError();
    void afterIdentityLogin(Completion callback, double amount, const char* label);
    void sendHeartbeat();
    void tellNativePluginThePlayer();
    void progress(double amount, const char* label);
    // Runs fn later on the loop while this object and the login session live.
    void later(int ms, std::function<void()> fn);
    void resetFeaturesForLogout();
    void traceState(const char* step, int state);
};

extern engine::Global<InitAppLogin> initAppLogin;
