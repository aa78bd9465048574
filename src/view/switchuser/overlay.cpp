/*
 * Puts a sign-in panel over the stage and links its titles, error line and provider buttons to the
 * e-mail component and the login process. init() builds the window anew inside a group that can
 * outlive it, and destroy() takes the window down again. The view state of the e-mail component
 * decides which title shows; an error replaces the title until resetTitles() runs. Callbacks check
 * a lifetime token before they touch the overlay, and the title methods also check that the window
 * still stands.
 */
#include "src/view/switchuser/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "src/init/appLoginStates.h"
#include "src/init/loginProcess.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/scenes/splash/components/loginEmail.h"
#include "src/view/weblayer/webLayer.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

// Names the offer block: init() sets it and destroy() removes it under this same key, so both must
// use the one constant.
constexpr const char* kReason = "userswitch";
constexpr const char* kErrorColour = "E01C69";
constexpr double kBackgroundY = -8;

// A theme text that is missing and one that is empty both give the fallback, so the gradient code
// gets a colour either way.
std::string designHex(const char* id, const char* fallback) {
    auto hex = themeManager->getDesignText(id);
    return hex && !hex->empty() ? *hex : fallback;
}

std::shared_ptr<kit::TextObject> glowTitle(const std::string& slug, double size, double y) {
    const double glowAlpha = themeManager->getDesignNumber("switch_user_title_color_glow_alpha").value_or(0.4);
    kit::TextOption o{.text = kit::Utils::toUpper(kit::S_(slug)), .size = size, .font = FNT->bold(), .y = y};
    o.color = kit::Utils::gradient(designHex("switch_user_title_gradient_color_top", "ffffff"),
                                   designHex("switch_user_title_gradient_color_bottom", "cccccc"));
    auto title = kit::Utils::createGlowTextOption(o, "ffffff", designHex("switch_user_title_color_glow", "FF00DB"), 10,
                                                  7, glowAlpha);
    // The glow text is created with plain white as its colour; the gradient is laid over the field
    // afterwards.
    title->field()->setFill(kit::Utils::toPaint(o.color));
    return title;
}

// The button is made without a parent, because its place depends on how many buttons the row will
// have; buildButtons() inserts it later. The slug serves both as the text key and as the name of
// the view.
kit::Interface::TextButton signInButton(const char* image, const char* slug, kit::Interface::Tap onTap) {
    kit::TextOption o;
    o.text = kit::Utils::toUpper(kit::S_(slug));
    o.size = 10;
    o.font = FNT->bold();
    o.color = kit::Utils::gradient("FFFFFF", "CCCCCC");
    o.shadowColor = "000000";
    o.shadowAlpha = 0.8;
    o.shadowSizeX = 0.5;
    o.shadowSizeY = 0.5;
    o.maxWidth = 110;
    auto button = kit::Interface::createTextButton(nullptr, o, image, std::move(onTap));
    button.view->setScale(0.9, 0.9);
    button.view->setName(slug);
    return button;
}

}  // namespace

SwitchUserOverlay::SwitchUserOverlay() : email_(LoginEmailComponent::create()) {}

SwitchUserOverlay::~SwitchUserOverlay() {
    if (group_) group_->removeSelf();
}

// Can run again on the same object: the old window is removed first, and the outer group is reused
// unless it was removed from the stage.
void SwitchUserOverlay::init(const OverlayParams&) {
    if (window_) window_->removeSelf();
    if (!group_ || group_->isRemoved()) group_ = engine::Group::create(engine::stage().topLayer().get());
    tweens_ = TWEEN->createTweenGroup();

    window_ = engine::Group::create(group_.get());
    window_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    auto [w, h] = layoutManager->getActualSize();
    auto darkener = engine::Rect::create(window_.get(), 0, 0, w, h);
    darkener->setFillColor(0, 0, 0, 0.8);
    // The fill is already 80 % black, so fading the object's alpha from 0 to 1 ends at that 80 %
    // and not at solid black.
    darkener->setAlpha(0);
    kit::Utils::stopPropagation(*darkener);
    tweens_->to(darkener, {.alpha = 1, .timeMs = kDarkenerFadeMs});
    inner_ = engine::Group::create(window_.get());

    // The darkener under it swallows the touches that miss the controls. The
    // panel stands a little high: the close button keeps its room under the
    // top rim, and no empty band is left under the sign-in buttons.
    kit::_newImg(inner_, "login/background_signup")->setY(kBackgroundY);
    auto logo = kit::_newImg(inner_, themeManager->getSmallLogoTheme(deviceConfig->getDeviceLocale()));
    logo->setY(-100);

    signInTitle_ = glowTitle("login.welcome_title", 11, -65);
    inner_->insert(signInTitle_->group());
    buildButtons();
    forgotTitle_ = glowTitle("login.retrieve_password", 12, -55);
    inner_->insert(forgotTitle_->group());
    successIcon_ = kit::_newImg(inner_, "login/ico_success");
    successIcon_->setY(-56);
    errorTitle_ = kit::Utils::createDropShadowText(
        {.text = "", .size = 12, .font = FNT->bold(), .y = -55, .align = "center", .width = 300}, "000000", 0.8);
    errorTitle_->field()->setFill(kit::Utils::toPaint(kit::ColorSpec(kErrorColour)));
    inner_->insert(errorTitle_->group());
    errorTitle_->group()->setVisible(false);

    // The callbacks capture a raw this, which says nothing about whether the overlay still exists.
    // alive_ is owned by the overlay alone, so the weak pointer expires with it and a late
    // callback returns without touching members.
    std::weak_ptr<int> alive = alive_;
    email_->init(
        nullptr,
        [this, alive](const std::string& text) {
            if (!alive.expired()) showError(text);
        },
        [this, alive](const std::string&) {
            if (!alive.expired()) resetTitles();
        },
        [this, alive] {
            if (!alive.expired()) onClick();
        });
    inner_->insert(email_->getView());
    // Below the titles, with a clear gap under an error line, and above the
    // row of sign-in buttons.
    email_->getView()->setY(-39);

    close_ = kit::Interface::createCloseButton(inner_.get(), [this, alive] {
        if (!alive.expired()) closeLayer();
    });
    close_.view->setName("switchuser.close");
    close_.view->setPosition(158, -110);

    // The two blocks end in different places: closeLayer() lifts the one on the web layer,
    // destroy() the one on offers.
    webLayer->blockLayer();
    offerManager->offerHardBlockSeconds(kOfferBlockSeconds, kReason);
}

void SwitchUserOverlay::buildButtons() {
    std::weak_ptr<int> alive = alive_;
    // Turns a connect method of the login process into a tap handler, so the providers share one
    // path: clear the old error, start the sign-in, and show a message only when the reported
    // state is LOGIN_ERROR. Other states are ignored here. The token is checked twice, as the
    // answer may come long after the tap.
    auto connect = [this, alive](void (LoginProcess::*connectFn)(LoginProcess::ErrorCallback)) {
        return [this, alive, connectFn] {
            if (alive.expired()) return;
            resetTitles();
            ((*loginProcess).*connectFn)([this, alive](int state) {
                if (!alive.expired() && state == LOGIN_ERROR) showError(kit::S_("login.alert_login_failed"));
            });
        };
    };
    std::vector<std::shared_ptr<engine::Group>> row;
    facebook_ = signInButton("login/btn_fb", "login.label_login_facebook", connect(&LoginProcess::connectFacebook));
    row.push_back(facebook_.view);
    // Emptied first, so that after a repeated init() a provider now switched off does not keep its
    // old button.
    google_ = {};
    if (dataManager->isFeatureEnabled("google_sign_in")) {
        google_ = signInButton("login/btn_google", "login.label_login_google", connect(&LoginProcess::connectGoogle));
        row.push_back(google_.view);
    }
    vk_ = {};
    // VK needs both the feature flag and a device locale from an enabled country.
    if (dataManager->isFeatureEnabled("vkLogin") &&
        dataManager->isVkLoginCountryEnabled(deviceConfig->getDeviceLocale())) {
        vk_ = signInButton("login/btn_vk", "login.label_login_vk", connect(&LoginProcess::connectVK));
        row.push_back(vk_.view);
    }
    // One to three buttons side by side, centred in the row.
    constexpr double kSpacing = 105;
    // Three buttons start at -105 and stand at -105, 0 and 105; two stand at -52.5 and 52.5; one
    // stands at 0. Facebook is in the row without any condition, so size() - 1 cannot wrap below
    // zero.
    const double first = -kSpacing * static_cast<double>(row.size() - 1) / 2;
    for (std::size_t i = 0; i < row.size(); ++i) {
        inner_->insert(row[i]);
        row[i]->setPosition(first + kSpacing * static_cast<double>(i), 85);
    }
}

// Shows the one heading that belongs to the current view state and clears the error; in a state
// that matches none of the three, no heading shows.
void SwitchUserOverlay::resetTitles() {
    // inner_ is null before init() and after destroy(), when the titles may not exist or no longer
    // be on screen.
    if (!inner_) return;
    const std::string& state = email_->getCurrentViewState();
    signInTitle_->group()->setVisible(state == LoginEmailComponent::VIEW_LOGIN);
    forgotTitle_->group()->setVisible(state == LoginEmailComponent::VIEW_FORGET);
    successIcon_->setVisible(state == LoginEmailComponent::VIEW_FORGET_SUCCESS);
    errorTitle_->group()->setVisible(false);
    errorTitle_->setText("");
}

void SwitchUserOverlay::showError(const std::string& message) {
    if (!inner_) return;
    errorTitle_->setText(message);
    // The error line takes the place of the heading it hides: -65 is the height of the sign-in
    // title, -55 that of the password title.
    errorTitle_->group()->setY(email_->getCurrentViewState() == LoginEmailComponent::VIEW_LOGIN ? -65 : -55);
    errorTitle_->group()->setVisible(true);
    signInTitle_->group()->setVisible(false);
    forgotTitle_->group()->setVisible(false);
    successIcon_->setVisible(false);
}

// Checks the sign-in fields, e-mail first, so with both empty only the e-mail message shows. In
// the forgotten-password view there is no password to ask for, so nothing is checked. With both
// fields filled it just clears an earlier error.
void SwitchUserOverlay::onClick() {
    if (email_->getCurrentViewState() == LoginEmailComponent::VIEW_FORGET) return;
    if (email_->getEmailInput().empty()) return showError(kit::S_("login.alert_reg_email_mis"));
    if (email_->getPasswordInput().empty()) return showError(kit::S_("login.alert_reg_password_mis"));
    resetTitles();
}

void SwitchUserOverlay::closeLayer() {
    webLayer->unBlockLayer();
    uiManager->hideOverlay();
}

// Takes down the window but keeps the outer group and the e-mail component, so init() can build on
// them again. The tweens are cancelled before the window goes, so the fade does not run on a
// removed darkener. Resetting inner_ makes later calls of resetTitles() and showError() do
// nothing.
void SwitchUserOverlay::destroy() {
    offerManager->removeHardBlock(kReason);
    email_->destroy();
    if (tweens_) tweens_->cancelAll();
    if (window_) window_->removeSelf();
    window_.reset();
    inner_.reset();
}

void SwitchUserOverlay::toFront() {
    if (group_) group_->toFront();
}

// Drops the outer group as well; a later init() then creates a new one.
void SwitchUserOverlay::removeSelf() {
    if (group_) group_->removeSelf();
    group_.reset();
}

// Registers a factory, so no overlay and no e-mail component is built until the registry asks for
// one.
void registerSwitchUserOverlay(OverlayRegistry& registry) {
    registry.add(SwitchUserOverlay::kName, [] { return std::make_shared<SwitchUserOverlay>(); });
}
