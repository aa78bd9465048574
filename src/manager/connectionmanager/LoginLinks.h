#pragma once

#include <functional>

#include "engine/core/Global.h"

// The calls that the service layer, the start parameters and the teaser
// actions make into the login, which is built above them. The login sets them when the app
// environment creates its managers (wireLoginLinks); until then each logs
// that nothing is wired and does nothing.
struct LoginLinks {
    // The session was found invalid: log out and show the fallback login.
    std::function<void()> logoutError;
    // Start the automatic login again (a deep link arrived).
    std::function<void()> autoLogin;
    // Connect the player's account with Facebook (a lobby button asked).
    std::function<void()> connectFacebook;

    void callLogoutError() const;
    void callAutoLogin() const;
    void callConnectFacebook() const;
};

extern engine::Global<LoginLinks> loginLinks;
