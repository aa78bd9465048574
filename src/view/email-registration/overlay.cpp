/*
 * Builds three e-mail overlays on the shared frame and sends their input to the login or
 * connection manager. Each init() runs the base init, presents, builds the frame and then adds
 * texts, fields and the main button, whose tap starts the commit, the send or the resend. The two
 * forms check their input locally, show the first problem at its field and call the server only
 * when nothing is wrong. Their replies arrive later and close the overlay only if it still exists.
 */
#include "src/view/email-registration/overlay.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/transition/Easing.h"
#include "src/init/appLoginStates.h"
#include "src/init/login/loginEmail.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr std::int64_t kBadgeSwayMs = 2000;
// The resend screen's button, under its three lines.
constexpr double kResendButtonY = 90;

// A theme may lack the entry or hold an empty string; both give the fallback, so the colour
// parsing behind it gets a non-empty value.
std::string themeHex(const char* id, const char* fallback) {
    auto hex = themeManager->getDesignText(id);
    return hex && !hex->empty() ? *hex : fallback;
}

// The events carry no parameters, only their name.
void track(const char* event) { firebaseManager->trackEvent(event, nlohmann::json::object()); }

// Creates white text with the given glow, but attaches it to nothing: the caller sets its position
// and adds the group to the content.
std::shared_ptr<kit::TextObject> glowHeader(const std::string& slug, double size, const std::string& glow) {
    return kit::Utils::createGlowTextOption({.text = kit::S_(slug), .size = size, .font = FNT->bold()}, "ffffff",
                                            glow);
}

}  // namespace

// --- New registration -----------------------------------------------------

double EmailRegistrationOverlay::bonusChips() {
    // Three outcomes: no record gives 0, a record without the entry gives the default, and an
    // entry of another type gives the default plus a warning. A record with bonus_chips 50000
    // gives 50000, while the string "50000" counts as not a number and gives 1,000,000.
    const auto& record = dataManager->getConfigValue("registration");
    if (!record.is_object()) return 0;
    const auto it = record.find("bonus_chips");
    if (it == record.end()) return kDefaultBonus;
    if (it->is_number()) return it->get<double>();
    engine::log::warn("registration: bonus_chips is not a number");
    return kDefaultBonus;
}

// The order matters in two places: the four fields must be added in the sequence the accessors
// index, and the main button must exist before the bonus badge, which takes its position from it.
void EmailRegistrationOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    followKeyboard();
    buildFrame("overlay_email_reg_close", 79);
    const std::string descColour = themeHex("regDescTextColor", "ffffff");

    auto header = glowHeader("login.new_registration_header", 18, themeHex("regTitleHeaderBgColor", "FF00DB"));
    header->group()->setY(-98);
    addToContent(header->group());
    auto desc = kit::Utils::createDropShadowText(
        {.text = kit::S_("login.new_registration_desc"), .size = 12, .font = FNT->bold(), .maxWidth = 420},
        "000000");
    desc->field()->setFill(kit::Utils::toPaint(kit::ColorSpec(descColour)));
    desc->group()->setY(-78);
    addToContent(desc->group());

    // userName(), email(), password() and passwordAgain() read fields() at 0 to 3, so a field
    // inserted or moved here changes what they return. The rows are 32 apart: -50, -18, 14, 46.
    addField("login.new_registration_username", false, "", -50);
    addField("login.new_registration_email", false, "email", -18);
    addField("login.new_registration_password", true, "", 14);
    addField("login.new_registration_confirm_password", true, "", 46);

    checkbox_ = customCheckbox::create(customCheckbox::createComponentVo("login/login_check_off", "login/login_check_on", 0));
    addToDestroy(checkbox_);
    // The tap handler holds the box weakly, so the button does not keep it alive; a tap after the
    // box is gone does nothing.
    std::weak_ptr<customCheckbox> weakBox = checkbox_;
    auto boxTap = kit::TouchGroupButton::create(checkbox_->view(), [weakBox] {
        if (auto box = weakBox.lock()) box->switchState();
    });
    boxTap->view()->setName("newsletterCheckbox");
    boxTap->view()->setPosition(-120, 76);
    // The touch button wraps the box's own view, so adding the button's view puts the box on
    // screen too.
    addToContent(boxTap->view());
    auto boxText = kit::Utils::createTextOption(nullptr, {.text = kit::S_("login.new_registration_checkbox_desc"),
                                                          .size = 12, .font = FNT->bold(), .color = descColour,
                                                          .x = -105, .y = 76, .maxWidth = 260, .align = "left",
                                                          .anchorX = 0});
    addToContent(boxText->group());

    addMainButton("login.new_registration_button1", 14, [this] { onCommit(); });

    // The bonus badge at the button's left end.
    const std::string bonusColour = themeHex("regBonusChipTextColor", "ffffff");
    auto badge = engine::Group::create();
    auto disc = kit::_newImg(badge, "login/login_cta_badge");
    // A large bonus ("+1.000.000") is shrunk into the disc rather than spilling over its rim.
    const double room = disc->width() * 0.68;
    // The maximum width is 68 % of the disc's: a disc 50 wide leaves 34 for the amount and for the
    // label below it.
    bonusText_ = kit::Utils::createDropShadowText(
        {.text = "+" + kit::Utils::formatNumber(bonusChips()), .size = 12, .font = FNT->bold(), .y = -6,
         .maxWidth = room},
        "ffffff");
    bonusText_->field()->setFill(kit::Utils::toPaint(kit::ColorSpec(bonusColour)));
    badge->insert(bonusText_->group());
    auto chipsLabel = kit::Utils::createDropShadowText(
        {.text = kit::S_("login.new_registration_bonus_chips"), .size = 10, .font = FNT->bold(), .y = 7,
         .maxWidth = room},
        "ffffff");
    chipsLabel->field()->setFill(kit::Utils::toPaint(kit::ColorSpec(bonusColour)));
    badge->insert(chipsLabel->group());
    // The half width is at least 60, even if the button's image reports less. A button 200 wide
    // puts the badge at x -100, and the tween below sways it towards -95.
    const double buttonHalf = std::max(mainButton().view->width(), 120.0) / 2;
    badge->setPosition(-buttonHalf, mainButton().view->y());
    addToContent(badge);
    tweenGroup()->to(badge, {.x = badge->x() + 5, .timeMs = kBadgeSwayMs,
                             .easing = engine::easing::byName("continuousLoop"), .iterations = 0});
}

// Checks run from the top field down and stop at the first failure, so one message shows at a
// time. All entries are copied before anything changes, because showing an error empties the field
// concerned.
void EmailRegistrationOverlay::onCommit() {
    const std::string name = userName()->text(), mail = email()->text(), pass = password()->text(),
                      again = passwordAgain()->text();
    const int newsletter = checkbox_->getState();
    hideAllErrors();
    track("email_reg_overlay_commit");
    if (name.empty()) return userName()->showErrorMessage(kit::S_("login.new_registration_error_username"));
    if (name.size() < 2) return userName()->showErrorMessage(kit::S_("profile.alert_register_username_short"));
    if (mail.empty() || !registrationAddressRule(mail)) {
        return email()->showErrorMessage(kit::S_("login.new_registration_error_email"));
    }
    if (pass.empty()) return password()->showErrorMessage(kit::S_("login.new_registration_error_password"));
    // A missing repetition gets the same text as a missing password, but at the second field; the
    // mismatch text is kept for two filled fields that differ.
    if (again.empty()) return passwordAgain()->showErrorMessage(kit::S_("login.new_registration_error_password"));
    if (pass != again) {
        return passwordAgain()->showErrorMessage(kit::S_("login.new_registration_error_password_no_match"));
    }
    // The reply may come after the player has closed the overlay. The callback therefore holds it
    // weakly, and the success alert and the heartbeat run whether or not it still exists.
    std::weak_ptr<Overlay> weak = weak_from_this();
    loginEmail->registerQuickPlayWithEmail(
        mail, name, pass,
        [weak](int state, const nlohmann::json&) {
            if (state != LOGIN_OK) return;  // the e-mail login has alerted
            engine::platform::alerts().show(kit::S_("profile.alert_register_complete"),
                                            kit::S_("profile.alert_register_complete_text"),
                                            {kit::S_("profile.alert_register_complete_ok")}, {});
            connectionManager->makeHeartbeat();
            auto self = std::static_pointer_cast<EmailRegistrationOverlay>(weak.lock());
            // Someone else may still hold an overlay that is already destroyed, so a successful
            // lock alone is not enough to close it.
            if (self && !self->isDestroyed()) self->close();
        },
        newsletter);
}

// Drops this class's reference to the box, then lets the frame clear the fields. After that
// fields() is empty, and the accessors that index into it must not be called.
void EmailRegistrationOverlay::destroy() {
    checkbox_.reset();
    RegistrationFrame::destroy();
}

// --- E-mail for social sign-in players -------------------------------------

void EmailForSocialOverlay::init(const OverlayParams& params) {
    // This form has a single field, so email() is index 0 here, not 1 as in the registration. The
    // logo limit of 0 keeps the logo at its own size.
    BaseOverlay::init(params);
    present();
    followKeyboard();
    buildFrame("overlay_email_fb_close", 0);
    auto header = glowHeader("login.alert_reg_verify_title", 18, "FF00DB");
    header->group()->setY(-70);
    addToContent(header->group());
    auto desc = kit::Utils::createDropShadowText(
        {.text = kit::S_("login.new_registration_desc2", {{"vuzidi", dataManager->getAppName()}}), .size = 14,
         .font = FNT->bold(), .maxAreaWidth = 420},
        "000000");
    desc->field()->setFill(kit::Utils::toPaint(kit::ColorSpec("FF61EE")));
    desc->group()->setY(-35);
    addToContent(desc->group());
    addField("login.new_registration_email", false, "email", 10);
    addMainButton("login.new_registration_button1", 14, [this] { onSend(); });
}

// Same pattern as the registration's commit: read, track, clear old errors, check, send. An
// address that fails the check is tracked as a press but not sent.
void EmailForSocialOverlay::onSend() {
    const std::string address = email()->text();
    track("overlay_email_fb_send");
    hideAllErrors();
    if (address.empty() || !registrationAddressRule(address)) {
        return email()->showErrorMessage(kit::S_("login.new_registration_error_email"));
    }
    std::weak_ptr<Overlay> weak = weak_from_this();
    loginEmail->updateEmail(address, [weak, address](int state, const nlohmann::json&) {
        // Success alone does not close the overlay: the stored address must also equal the one
        // sent, character for character. Otherwise it stays open and the player can try again.
        if (state != LOGIN_OK || dataManager->getUserEmail() != address) return;
        auto self = std::static_pointer_cast<EmailForSocialOverlay>(weak.lock());
        if (self && !self->isDestroyed()) self->close();
    });
}

// --- Resend activation -------------------------------------------------------

void ResendActivationOverlay::init(const OverlayParams& params) {
    // With no input fields there is no followKeyboard() here; the frame copes with a missing
    // follower. The empty close event means that closing is not tracked.
    BaseOverlay::init(params);
    present();
    buildFrame("", 0);
    auto header = glowHeader("login.new_registration_header3", 24, "FF00DB");
    header->group()->setY(-55);
    addToContent(header->group());
    auto line1 = kit::Utils::createDropShadowText(
        {.text = kit::S_("login.new_registration_desc3", {{"email", dataManager->getUserEmail()}}), .size = 14,
         .font = FNT->bold(), .maxAreaWidth = 420},
        "000000");
    line1->field()->setFill(kit::Utils::toPaint(kit::ColorSpec("FFBFF6")));
    line1->group()->setY(-15);
    addToContent(line1->group());
    auto line2 = kit::Utils::createDropShadowText(
        {.text = kit::S_("login.new_registration_desc4"), .size = 14, .font = FNT->bold(), .maxAreaWidth = 420},
        "000000");
    line2->field()->setFill(kit::Utils::toPaint(kit::ColorSpec("FFBFF6")));
    line2->group()->setY(20);
    addToContent(line2->group());
    addMainButton("login.new_registration_button3", 18, [this] {
        track("overlay_email_resend_press");
        // The reply is not used: the overlay closes at once.
        connectionManager->resendNewsletterActivation([](const nlohmann::json&) {}, [](const nlohmann::json&) {});
        // Closing comes last because the handler works on this overlay; nothing here should use
        // its members afterwards.
        close();
    });
    // Three lines only: the button follows them instead of waiting at the
    // bottom edge, where the long form needs it.
    mainButton().view->setY(kResendButtonY);
}

// Each request gets a new overlay. It has to be owned by a shared_ptr, as make_shared does here,
// or weak_from_this() in the commit handlers would yield an empty pointer and a successful reply
// could not close it.
void registerEmailRegistrationOverlays(OverlayRegistry& registry) {
    registry.add(EmailRegistrationOverlay::kName, [] { return std::make_shared<EmailRegistrationOverlay>(); });
    registry.add(EmailForSocialOverlay::kName, [] { return std::make_shared<EmailForSocialOverlay>(); });
    registry.add(ResendActivationOverlay::kName, [] { return std::make_shared<ResendActivationOverlay>(); });
}
