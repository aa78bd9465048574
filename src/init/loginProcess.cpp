/*
 * Runs each kind of login with the same frame around it: remember the error callback, mark the
 * login as running, hold back ads and the web layer, then hand over to initAppLogin. Completions
 * come back either to vuzidiStartup, which starts the casino, or to failed, which tells the error
 * callback. A newly connected Facebook or VK identity goes through autoLogin again before the
 * casino starts. loginRunning_ and onError_ are shared by all these paths, so one login is tracked
 * at a time.
 */
#include "src/init/loginProcess.h"

#include <nlohmann/json.hpp>

#include "engine/core/KeptRecords.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/init/appLoginStates.h"
#include "src/init/initAppLogin.h"
#include "src/init/initAppVuzidiStartup.h"
#include "src/init/login/loginNeighbours.h"
#include "src/manager/appSwitchManager.h"
#include "src/manager/connectionmanager/LoginLinks.h"
#include "src/manager/dataManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/weblayer/webLayer.h"

engine::Global<LoginProcess> loginProcess;

void wireLoginLinks() {
    // The links look loginProcess up when they are called, not when they are wired. They pass no
    // error callback, so a login started here replaces onError_ with an empty one.
    loginLinks->logoutError = [] { loginProcess->logoutError(); };
    loginLinks->autoLogin = [] { loginProcess->autoLogin(); };
    loginLinks->connectFacebook = [] { loginProcess->connectFacebook(); };
}

namespace {
InitAppLogin::Completion casinoStart() {
    return [](int state, bool firstStart) {
        // The answer can arrive after the global is gone, so its existence is tested first.
        if (loginProcess.exists()) loginProcess->vuzidiStartup(state, firstStart);
    };
}
}  // namespace

void LoginProcess::prepare(bool adBlock, bool blockWebLayer) {
    if (adBlock) loginNeighbours->enableAdBlock();
    if (blockWebLayer) webLayer->blockLayer();
}

void LoginProcess::failed(int state) {
    // Calls a copy, because the callback may start another login, which assigns onError_ while the
    // old function is still running.
    if (auto onError = onError_) onError(state);
    loginRunning_ = false;
}

void LoginProcess::autoLogin(ErrorCallback onErrorCallback) {
    ++autoLogins;
    engine::log::debug("loginProcess.autoLogin");
    // Set before the other steps, so a lost session reported during them is left to this login by
    // logoutError.
    loginRunning_ = true;
    appSwitchManager->checkForOldApps();
    prepare(true, true);
    uiManager->showSplash();
    if (mainBar.exists() && mainBar->isInited()) mainBar->hide();
    onError_ = std::move(onErrorCallback);
    initAppLogin->autoLogin(casinoStart());
}

void LoginProcess::cleanDirectPlay(ErrorCallback onErrorCallback) {
    loginNeighbours->enableAdBlock();
    uiManager->showSplash();
    onError_ = std::move(onErrorCallback);
    loginRunning_ = true;
    webLayer->blockLayer();
    initAppLogin->cleanDirectPlay(casinoStart());
}

void LoginProcess::emailLogin(const std::string& email, const std::string& password,
                              ErrorCallback onErrorCallback) {
    onError_ = std::move(onErrorCallback);
    loginRunning_ = true;
    prepare(true, true);
    initAppLogin->emailLogin(email, password, casinoStart());
}

void LoginProcess::connectFacebook(ErrorCallback onErrorCallback) {
    // Id and Facebook flag are taken before the request, as the login may replace the user data
    // they are compared with later.
    const std::string userIdAtStart = engine::json::getString(dataManager->userFields(), "userId");
    const bool wasFacebookUser = dataManager->isFacebookUser();
    firebaseManager->trackEvent("facebook_start_connect");
    onError_ = std::move(onErrorCallback);
    loginRunning_ = true;
    prepare(true, true);
    initAppLogin->connectFacebook([userIdAtStart, wasFacebookUser](int state, bool) {
        if (!loginProcess.exists()) return;
        auto& self = *loginProcess;
        // New means the same account gained the identity: id "7" before and after with the flag
        // going from false to true. If the id changes from "7" to "9", the player moved to another
        // account and it is not new.
        const bool isNew = engine::json::getString(dataManager->userFields(), "userId") == userIdAtStart &&
                           dataManager->isFacebookUser() != wasFacebookUser;
        firebaseManager->trackEvent("facebook_finished_connect", {{"state", state}, {"new", isNew}});
        if (state == LOGIN_OK || state == RELOGIN_FACEBOOK) {
            if (isNew) firebaseManager->trackEvent("facebook_new_connect", {{"state", state}});
            // A relogin is passed on as plain LOGIN_OK, since the session already belongs to the
            // right account.
            self.vuzidiStartup(LOGIN_OK, false);
        } else if (state == CONNECTED_FACEBOOK) {
            // Logs in afresh after the connection. onError_ is passed by value, so autoLogin can
            // move its copy back into the member, and the first caller still hears of a later
            // failure.
            self.autoLogin(self.onError_);
        } else if (state == LOGIN_ERROR) {
            self.failed(state);
        }
    });
}

// Does not call prepare; on success the ads and the web layer are held back by vuzidiStartup.
void LoginProcess::connectGoogle(ErrorCallback onErrorCallback) {
    loginRunning_ = true;
    onError_ = std::move(onErrorCallback);
    initAppLogin->connectGoogle([](int state, bool) {
        if (!loginProcess.exists()) return;
        if (state == LOGIN_OK) {
            loginProcess->vuzidiStartup(LOGIN_OK, false);
        } else if (state == LOGIN_ERROR) {
            loginProcess->failed(state);
        }
    });
}

void LoginProcess::connectVK(ErrorCallback onErrorCallback) {
    onError_ = std::move(onErrorCallback);
    loginRunning_ = true;
    prepare(true, true);
    initAppLogin->connectVK([](int state, bool) {
        if (!loginProcess.exists()) return;
        auto& self = *loginProcess;
        if (state == LOGIN_OK || state == RELOGIN_VK) {
            self.vuzidiStartup(LOGIN_OK, false);
        } else if (state == CONNECTED_VK) {
            self.autoLogin(self.onError_);
        } else if (state == LOGIN_ERROR) {
            self.failed(state);
        }
    });
}

void LoginProcess::logoutError() {
    ++logoutErrors;
    engine::log::debug("loginProcess.logoutError");
    // The call is counted and logged even when it is ignored here. A second fallback login would
    // compete with the running one for onError_ and the screen.
    if (loginRunning_) return;  // the running login decides
    uiManager->hideOverlay();
    loginNeighbours->enableAdBlock();
    webLayer->blockLayer();
    initAppLogin->logoutError();
}

// LOGOUT and LOGIN_ERROR go to the error callback; other states count as a successful login.
void LoginProcess::vuzidiStartup(int state, bool firstStart) {
    if (state == LOGOUT || state == LOGIN_ERROR) {
        uiManager->hideWaitBlocker();
        if (auto onError = onError_) onError(state);
    } else {
        webLayer->blockLayer();
        loginNeighbours->enableAdBlock();
        // When checkStatus refuses, no casino start is recorded or made, yet the login still
        // counts as finished.
        if (appSwitchManager->checkStatus()) {
            engine::keepRecord(casinoStartsAsked, firstStart);
            initAppVuzidiStartup->loadVuzidi({}, firstStart);
        }
    }
    loginRunning_ = false;
}
