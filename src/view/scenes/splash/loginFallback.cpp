/*
 * Runs the fallback login panel around two long-lived components, one for e-mail and one for the
 * other logins, which are created once and initialised again for each view. Both report text
 * through onError; the e-mail one also reports sub-view changes and clicks, which clear the error
 * line. params_ carries the e-mail from one view to the next, while view_ and errorLine_ are set
 * and reset together.
 */
#include "src/view/scenes/splash/loginFallback.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/splash/components/loginAlternative.h"
#include "src/view/scenes/splash/components/loginEmail.h"
#include "src/view/scenes/splash/loginShared.h"
#include "utils/kit/TextKit.h"

LoginFallback::LoginFallback()
    : email_(LoginEmailComponent::create()), alternative_(LoginAlternativeComponent::create()) {}

LoginFallback::~LoginFallback() { destroy(); }

void LoginFallback::init(const nlohmann::json& params) {
    // The record given becomes the kept one before the earlier view goes,
    // so an e-mail typed there lands in it.
    if (params.is_object() || params.is_null()) {
        params_ = params;
    } else {
        engine::log::warn("loginFallback: parameters are not a record; ignored");
        // Null still lets destroy() below build a record from an e-mail typed in the earlier view.
        params_ = nullptr;
    }
    destroy();

    view_ = loginview::makePanel("fallbackLogin");
    loginview::addTitle(*view_, kit::S_("login.error_title_top"), 19, -123, 320);
    loginview::addTitle(*view_, kit::S_("login.error_title_bottom"), 16, -101, 320);
    errorLine_ = kit::Utils::createTextOption(view_.get(), {.text = "", .size = 12, .font = FNT->bold(),
                                                            .color = loginview::kErrorColour, .y = -84,
                                                            .shadowColor = "000000", .maxWidth = 300});
    errorLine_->group()->setVisible(false);

    // Watches this object, not the view: destroy() leaves alive_ untouched, so a late answer still
    // reaches onError, and only the end of the object silences it.
    std::weak_ptr<int> alive = alive_;
    email_->init(
        params_,
        [this, alive](const std::string& text) {
            if (!alive.expired()) onError(text);
        },
        [this, alive](const std::string& state) {
            if (!alive.expired()) onSwitch(state);
        },
        [this, alive] {
            if (!alive.expired()) hideError();
        });
    view_->insert(email_->getView());
    email_->getView()->setY(kComponentY);

    kit::Utils::createTextOption(view_.get(), {.text = kit::S_("login.error_alternative"), .size = 12,
                                               .font = FNT->bold(), .color = "ffffff", .y = 72});
    alternative_->init(nullptr, [this, alive](const std::string& text) {
        if (!alive.expired()) onError(text);
    });
    view_->insert(alternative_->getView());
    alternative_->getView()->setY(102);

    engine::log::debug("loginFallback.init");
    uiManager->hideWaitBlocker();
}

void LoginFallback::destroy() {
    if (!view_) return;
    // Read before the component is torn down. An empty field leaves the record as it was: with
    // "old" kept and "new" typed the record ends with "new"; with nothing typed it stays "old".
    const std::string typed = email_->getEmailInput();
    if (!typed.empty()) {
        if (!params_.is_object()) params_ = nlohmann::json::object();
        params_["email"] = typed;
    }
    email_->destroy();
    alternative_->destroy();
    view_->removeSelf();
    view_.reset();
    errorLine_.reset();
}

void LoginFallback::onError(const std::string& text) {
    if (!view_) {
        // The login process hid the fallback as it took over: show it again
        // with the kept record (only while the splash is current).
        uiManager->showFallbackLogin(params_);
        // errorLine_ went with the view, so there is no line to write to.
        return;
    }
    errorLine_->setText(text);
    errorLine_->group()->setVisible(true);
}

void LoginFallback::onSwitch(const std::string& state) {
    hideError();
    if (email_->getView()) {
        // The success sub-view sits at -62 - 15 = -77, the others at -62.
        email_->getView()->setY(state == LoginEmailComponent::VIEW_FORGET_SUCCESS ? kComponentY - kSuccessLift
                                                                                   : kComponentY);
    }
}

void LoginFallback::hideError() {
    // A switch or a click can be reported while no panel is up, as alive_ outlasts the view.
    if (!errorLine_) return;
    errorLine_->setText("");
    errorLine_->group()->setVisible(false);
}
