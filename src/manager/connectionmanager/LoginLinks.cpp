/*
 * Tests each std::function before calling it, because calling an empty one throws
 * std::bad_function_call. Callers therefore need no check of their own, and get no sign that
 * nothing ran beyond the logged warning.
 */
#include "src/manager/connectionmanager/LoginLinks.h"

#include "engine/core/Log.h"

engine::Global<LoginLinks> loginLinks;

void LoginLinks::callLogoutError() const {
    if (logoutError) {
        logoutError();
    } else {
        engine::log::warn("session lost, but no login is wired to end it");
    }
}

void LoginLinks::callAutoLogin() const {
    if (autoLogin) {
        autoLogin();
    } else {
        engine::log::warn("a login was asked for, but no login is wired");
    }
}

void LoginLinks::callConnectFacebook() const {
    if (connectFacebook) {
        connectFacebook();
    } else {
        engine::log::warn("a Facebook connect was asked for, but no login is wired");
    }
}
