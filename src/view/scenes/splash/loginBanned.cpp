/*
 * Builds the panel for a banned player and wires its two buttons. init drops any earlier view,
 * sets the login status to false and ends by hiding the wait blocker once the panel is complete;
 * the caller takes the finished group from getView. Both button handlers capture nothing and work
 * through the global managers, so they do not depend on this object outliving the tap.
 */
#include "src/view/scenes/splash/loginBanned.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/init/loginProcess.h"
#include "src/manager/connectionManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/splash/loginShared.h"

LoginBanned::~LoginBanned() { destroy(); }

void LoginBanned::init() {
    destroy();
    connectionManager->setLoginStatus(false);
    view_ = loginview::makePanel("bannedLogin");
    loginview::addTitle(*view_, kit::S_("login.error_banned_title"), 19, -60, 310);
    loginview::addTitle(*view_, kit::S_("login.error_banned_desc"), 16, -25, 310);

    retry_ = kit::Interface::createPositiveButton(view_.get(), kit::S_("storemanager.bt_retry_now"), [] {
        uiManager->hideFallbackLogin();
        // Not tied to the view: it is gone by then.
        engine::runtime().performWithDelay(kRetryDelayMs, [](const engine::TimerEvent&) {
            // Checked when the timer fires, since the login process may have gone during the 1000
            // ms wait.
            if (loginProcess.exists()) loginProcess->autoLogin();
        });
    });
    retry_.view->setPosition(-75, 45);
    retry_.view->setName("bannedLogin.retry");
    login_ = kit::Interface::createPositiveButton(view_.get(), kit::S_("login.label_login"), [] {
        uiManager->hideFallbackLogin();
        uiManager->showFallbackLogin(nullptr);
    });
    login_.view->setPosition(75, 45);
    login_.view->setName("bannedLogin.login");

    engine::log::debug("loginBanned.init");
    uiManager->hideWaitBlocker();
}

void LoginBanned::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}
