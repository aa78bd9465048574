/*
 * Builds a centred row of login buttons and starts the matching login when one is tapped. A tap
 * first hands loginProcess a result handler and then reports the click through clicked(). Of the
 * results, LOGIN_ERROR alone has an effect here: it ends in the error callback, for Facebook
 * possibly after a second attempt. The handlers hold the component weakly, so a result that
 * arrives after its release is dropped.
 */
#include "src/view/scenes/splash/components/loginAlternative.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/init/appLoginStates.h"
#include "src/init/initAppLogin.h"
#include "src/init/loginProcess.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kSpacing = 110;

// A provider's image button with its upper-cased label in a shadowed
// white-to-grey text, at 80 % size.
kit::Interface::TextButton providerButton(const char* image, const char* slug, std::function<void()> onTap) {
    kit::TextOption o;
    o.text = kit::Utils::toUpper(kit::S_(slug));
    o.size = 12;
    o.font = FNT->bold();
    o.color = kit::Utils::gradient("FFFFFF", "CCCCCC");
    o.shadowColor = "000000";
    o.shadowAlpha = 0.8;
    o.maxWidth = 120;
    // No parent yet: init inserts the view once it knows how many buttons share the row.
    auto button = kit::Interface::createTextButton(nullptr, o, image, std::move(onTap));
    button.view->setScale(0.8, 0.8);
    button.view->setName(slug);
    return button;
}

}  // namespace

// Key is private, so components come from here and a shared_ptr owns them, as weak_from_this() in
// init requires.
std::shared_ptr<LoginAlternativeComponent> LoginAlternativeComponent::create() {
    return std::make_shared<LoginAlternativeComponent>(Key{});
}

void LoginAlternativeComponent::init(const nlohmann::json&, ErrorFn onError, ClickFn onClick) {
    destroy();
    onError_ = std::move(onError);
    onClick_ = std::move(onClick);
    view_ = engine::Group::create();
    view_->setName("loginAlternative");
    // The component owns the buttons; a strong pointer in their handlers would form a cycle and
    // keep it alive.
    std::weak_ptr<LoginAlternativeComponent> weak = weak_from_this();

    facebook_ = providerButton("login/btn_fb", "login.label_login_facebook", [weak] {
        loginProcess->connectFacebook([weak](int state) {
            if (auto self = weak.lock()) self->facebookHandler(state);
        });
        if (auto self = weak.lock()) self->clicked();
    });

    // The guest button: icon and label in a thin outlined rounded box, at 70 %.
    auto guestContent = engine::Group::create();
    auto box = engine::RoundedRect::create(guestContent.get(), 0, 0, 100, 35, 5);
    box->setFillColor(0, 0, 0, 0);
    box->setStrokeColor(1, 1, 1);
    box->setStrokeWidth(1);
    auto icon = kit::_newImg(guestContent, "login/ico_guest");
    icon->setX(-32);
    kit::Utils::createTextOption(guestContent.get(), {.text = kit::Utils::toUpper(kit::S_("login.login_guest")),
                                                      .size = 14, .font = FNT->bold(), .x = 10, .maxWidth = 64});
    auto guestTap = kit::TouchGroupButton::create(guestContent, [weak] {
        loginProcess->cleanDirectPlay([weak](int state) {
            if (auto self = weak.lock()) self->plainHandler(state);
        });
        if (auto self = weak.lock()) self->clicked();
    });
    // Filled by hand, as the label is part of guestContent: the struct's textfield stays at its
    // default.
    guest_ = {};
    guest_.view = guestTap->view();
    guest_.button = guestTap;
    guest_.background = box;
    guest_.view->setScale(0.7, 0.7);
    guest_.view->setName("login.login_guest");

    const bool withGoogle = dataManager->isFeatureEnabled("google_sign_in");
    if (withGoogle) {
        google_ = providerButton("login/btn_google", "login.label_login_google", [weak] {
            loginProcess->connectGoogle([weak](int state) {
                // The Google handler passes a failure on to the plain one.
                if (auto self = weak.lock(); self && state == LOGIN_ERROR) self->plainHandler(state);
            });
            if (auto self = weak.lock()) self->clicked();
        });
    } else {
        // Drops the button an earlier init may have made while the feature was on.
        google_ = {};
    }

    std::vector<std::shared_ptr<engine::Group>> row = {facebook_.view, guest_.view};
    if (withGoogle) row.push_back(google_.view);
    // Centres the row on x = 0: two buttons stand at -55 and 55, three at -110, 0 and 110. The row
    // holds at least two, so size() - 1 cannot wrap.
    const double first = -kSpacing * static_cast<double>(row.size() - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        view_->insert(row[i]);
        row[i]->setX(first + kSpacing * static_cast<double>(i));
    }
}

void LoginAlternativeComponent::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}

// Reports a failure with an empty text. The callback is copied first, so it survives its own call
// even if it runs init and replaces onError_.
void LoginAlternativeComponent::plainHandler(int state) {
    if (state != LOGIN_ERROR) return;
    if (auto onError = onError_) onError({});
}

void LoginAlternativeComponent::facebookHandler(int state) {
    if (state != LOGIN_ERROR) return;
    // Without a held token there is nothing stale to clear, so the failure is reported at once.
    if (dataManager->getFacebookToken().empty()) return plainHandler(state);
    // A held token may be stale: forget it, log out with the stored session
    // removed, and try once more; that attempt's failure ends here.
    engine::log::info("loginAlternative: Facebook sign-in failed with a held token; trying once more");
    dataManager->setFacebookToken({});
    initAppLogin->logout(true);
    std::weak_ptr<LoginAlternativeComponent> weak = weak_from_this();
    // The result goes to plainHandler, not back to this method, which limits one tap to two
    // attempts.
    loginProcess->connectFacebook([weak](int again) {
        if (auto self = weak.lock()) self->plainHandler(again);
    });
}

void LoginAlternativeComponent::clicked() {
    if (auto onClick = onClick_) onClick();
}
