#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Global.h"

// The login's entry points for the rest of the app (the start-up, the login
// views' buttons, the request core's lost session) and the completion that
// starts the casino once a login succeeded.
class LoginProcess {
public:
    // Receives the failing login state.
    using ErrorCallback = std::function<void(int state)>;

    // The automatic login: deep link, stored session, stored login, else a
    // new quick-play guest.
    void autoLogin(ErrorCallback onErrorCallback = {});
    // Forgets the player's login and plays as a new guest.
    void cleanDirectPlay(ErrorCallback onErrorCallback = {});
    void emailLogin(const std::string& email, const std::string& password, ErrorCallback onErrorCallback = {});
    void connectFacebook(ErrorCallback onErrorCallback = {});
    void connectGoogle(ErrorCallback onErrorCallback = {});
    void connectVK(ErrorCallback onErrorCallback = {});
    // The service layer found the session invalid: logout (tables kept) and
    // the fallback login, unless a login is running.
    void logoutError();

    bool isLoginRunning() const { return loginRunning_; }

    // The casino start after a login (the completion handed to the state
    // machine), with the first-start flag.
    void vuzidiStartup(int state, bool firstStart);

    // What was asked of it so far (tests read these).
    int logoutErrors = 0;
    int autoLogins = 0;
    std::vector<bool> casinoStartsAsked;  // the new-user flag of each casino start

private:
    bool loginRunning_ = false;
    ErrorCallback onError_;

    void prepare(bool adBlock, bool blockWebLayer);
    void failed(int state);
};

extern engine::Global<LoginProcess> loginProcess;

// Sets the login links of the lower layers (LoginLinks) to this login.
void wireLoginLinks();
