/*
 * Drives the registration, social e-mail and resend overlays by taps and typed text, and checks
 * the messages, events and server requests that follow. Apart from the address rule and the field
 * contract, the cases open their overlay by name through uiManager, so SetUp has to register the
 * account screens first. A failed form check shows directly after the tap and is tested without a
 * wait; what depends on the server's reply needs runUntil or settle to step the runtime. Loops
 * that look at events clear them per row, so one row cannot satisfy the next.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/platform/native/TextInput.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/accountScreens.h"
#include "src/view/email-registration/components/customCheckbox.h"
#include "src/view/email-registration/components/registrationField.h"
#include "src/view/email-registration/overlay.h"
#include "tests/src/screens/ScreensTest.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

class RegistrationTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Overlays are found by name, so without this step `open` would not get Opened for the
        // account screens.
        registerAccountScreens(uiManager->overlays());
    }
    // Opens the overlay and gives it back as its own type. The result is null when no overlay is
    // current or the current one has another type; the failed expectation alone does not end the
    // test, so callers can assert on the pointer.
    template <class T>
    std::shared_ptr<T> open(const char* name) {
        // EXPECT, not ASSERT: gtest's ASSERT macros return without a value, which does not compile
        // in a function that returns one.
        EXPECT_EQ(uiManager->showOverlay(name), OverlayResult::Opened);
        frames();
        return std::dynamic_pointer_cast<T>(uiManager->getCurrentOverlay());
    }
    // What the fields show: "<error: message>" or "".
    static std::vector<std::string> errors(const RegistrationFrame& overlay) {
        std::vector<std::string> out;
        // One entry per field, in the order of fields(). A message that is shown but empty also
        // gives "", so this list cannot tell it from a hidden one.
        for (const auto& f : overlay.fields()) out.push_back(f->isErrorShown() ? f->message()->text() : "");
        return out;
    }
    // Waits until no request is pending, then runs on with a condition that never holds, up to the
    // limit of 100, so work that follows a reply gets its turn too. For cases where no closing
    // overlay marks the end.
    void settle() {
        runUntil([] { return !engine::runtime().ioPending(); });
        runUntil([] { return false; }, 100);
    }
};

TEST_F(RegistrationTest, AddressRule) {
    const std::vector<std::pair<std::string, bool>> rows = {
        {"a@b.cd", true},
        {"a@b.c", false},
        {"a@bcd", false},
        {"@b.cd", false},
        {"write to a@b.cd today", true},
        {"first.last+tag@mail-host.example.co", true},
        {"a@b.cdefg", true},  // not anchored: "a@b.cdef" is inside
        {"a b@c d.ef", false},
        {"", false},
        {"a@.cd", false},
        {"a@@b.cd", false},
        {"a@b@c.de", true},
        // Long input: one pass, no recursion (a regular expression engine overflowed the stack here).
        {std::string(50000, 'a') + "@b.cd", true},
        {"a@" + std::string(50000, 'b') + ".c", false},
        {std::string(25000, 'a') + std::string(25000, '.'), false},
    };
    for (const auto& [text, ok] : rows) EXPECT_EQ(registrationAddressRule(text), ok) << text;
}

TEST_F(RegistrationTest, TheFormIsCheckedInOrderAndShowsTheFirstFailureOnItsField) {
    struct Row {
        const char* name;
        std::string user, mail, pass, again;
        int field;  // the field that shows the message
        const char* slug;
    };
    // Several rows break more than one rule, which fixes the order of the checks. "shortName" also
    // lacks the mail and both passwords, yet only field 0 reports; "noPassword" has a repeat that
    // differs, yet the missing password on field 2 wins over the mismatch on field 3.
    const std::vector<Row> rows = {
        {"noName", "", "a@b.cd", "pw", "pw", 0, "login.new_registration_error_username"},
        {"shortName", "a", "", "", "", 0, "profile.alert_register_username_short"},
        {"noMail", "ab", "", "pw", "pw", 1, "login.new_registration_error_email"},
        {"badMail", "ab", "a@b.c", "pw", "pw", 1, "login.new_registration_error_email"},
        {"noPassword", "ab", "a@b.cd", "", "pw", 2, "login.new_registration_error_password"},
        {"noRepeat", "ab", "a@b.cd", "pw", "", 3, "login.new_registration_error_password"},
        {"differ", "ab", "a@b.cd", "secret1", "secret2", 3, "login.new_registration_error_password_no_match"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto overlay = open<EmailRegistrationOverlay>(EmailRegistrationOverlay::kName);
        ASSERT_TRUE(overlay);
        // Same order as fields(): 0 user name, 1 mail, 2 password, 3 repeat. Row::field and the
        // loops below index by it.
        const std::vector<std::string> typed = {row.user, row.mail, row.pass, row.again};
        for (std::size_t i = 0; i < typed.size(); ++i) {
            if (!typed[i].empty()) type(overlay->fields()[i]->input(), typed[i]);
        }
        // Drops what opening and typing recorded, so the commit event found below comes from this
        // tap.
        events.clear();
        tap(overlay->mainButton());
        EXPECT_TRUE(hasEvent("firebase:email_reg_overlay_commit "));  // also for a form that fails
        std::vector<std::string> want(4, "");
        // Exactly one field may speak: the other three entries stay "", so a second message would
        // fail the comparison.
        want[static_cast<std::size_t>(row.field)] = kit::S_(row.slug);
        EXPECT_EQ(errors(*overlay), want);
        // The field with the message is emptied; the others keep their text.
        for (std::size_t i = 0; i < typed.size(); ++i) {
            // In the row "differ" the repeat is emptied while the password field still holds
            // "secret1".
            EXPECT_EQ(overlay->fields()[i]->text(), static_cast<int>(i) == row.field ? "" : typed[i]);
        }
        EXPECT_TRUE(overlay->fields()[static_cast<std::size_t>(row.field)]->input()->field()->placeholder.empty());
        // Typing in any field hides every message.
        type(overlay->userName()->input(), "z");
        EXPECT_EQ(errors(*overlay), std::vector<std::string>(4, ""));
        uiManager->hideOverlay();
    }
    // Checked once after the seven rows: a form that fails its own check never reaches the server.
    EXPECT_EQ(requests("signup"), 0u);
}

TEST_F(RegistrationTest, APassingFormSignsUpWithTheNewsletterBoxAndCloses) {
    // An even number of taps leaves the box as it started, unticked: 0, 1 and 2 taps must send 0,
    // 1 and 0.
    for (int taps : {0, 1, 2}) {
        SCOPED_TRACE(taps);
        // Without this the heartbeat of the previous round would end the wait for this round's
        // heartbeat at once.
        server().clearRequests();
        auto overlay = open<EmailRegistrationOverlay>(EmailRegistrationOverlay::kName);
        type(overlay->userName()->input(), "Ä");  // one two-byte letter passes the length check
        type(overlay->email()->input(), "new@example.com");
        type(overlay->password()->input(), "secret");
        type(overlay->passwordAgain()->input(), "secret");
        for (int i = 0; i < taps; ++i) tap(*overlay->checkbox()->view());
        tap(overlay->mainButton());
        ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlay() == nullptr; }));
        const json body = bodyOf("signup");
        EXPECT_EQ(body.value("username", ""), "Ä");
        EXPECT_EQ(body.value("email", ""), "new@example.com");
        // The default of -1 makes a missing key fail; a default of 0 would pass for an unticked
        // box.
        EXPECT_EQ(body.value("newsletter", -1), taps % 2);
        EXPECT_TRUE(hasEvent("alert:" + kit::S_("profile.alert_register_complete")));
        EXPECT_TRUE(runUntil([] { return requests("heartbeat") > 0; }));
        events.clear();
    }
}

TEST_F(RegistrationTest, ARefusedSignUpAlertsByCodeAndKeepsTheForm) {
    // The last row has a code that the other rows do not name, and it ends in the general error
    // text.
    const std::vector<std::pair<int, const char*>> rows = {
        {221, "profile.alert_register_email_already"},   {222, "profile.alert_register_email_incorrect"},
        {211, "profile.alert_register_username_short"},  {212, "profile.alert_register_username_not"},
        {7, "profile.alert_register_error"},
    };
    for (const auto& [code, title] : rows) {
        SCOPED_TRACE(code);
        server().reset();
        events.clear();
        // Scripted after the reset, which starts the row afresh, and before the tap that sends the
        // request.
        reply("signup", {{"@replies", {errorStep(400, code)}}});
        auto overlay = open<EmailRegistrationOverlay>(EmailRegistrationOverlay::kName);
        type(overlay->userName()->input(), "Player");
        type(overlay->email()->input(), "new@example.com");
        type(overlay->password()->input(), "secret");
        type(overlay->passwordAgain()->input(), "secret");
        tap(overlay->mainButton());
        // A refusal leaves the overlay open, so there is no closing to wait for as in the passing
        // case.
        settle();
        EXPECT_TRUE(hasEvent(std::string("alert:") + kit::S_(title)));
        // The same object, not merely an overlay of the same type: the form was not closed and
        // opened again, so the typed text survives for another try.
        EXPECT_EQ(uiManager->getCurrentOverlay(), overlay);
        EXPECT_EQ(overlay->email()->text(), "new@example.com");
        EXPECT_EQ(overlay->password()->text(), "secret");
        // The alert is answered before the form is hidden, so that it is not left standing for the
        // next row.
        answerAlert();
        uiManager->hideOverlay();
    }
}

TEST_F(RegistrationTest, TheBonusBadge) {
    // Three cases: no "registration" entry gives 0, an entry without an amount gives the default,
    // and an amount is taken as it is. The badge text is set for 0 too, as "+0".
    const std::vector<std::pair<json, double>> rows = {
        {json::object(), 0},
        {{{"registration", json::object()}}, EmailRegistrationOverlay::kDefaultBonus},
        {{{"registration", {{"bonus_chips", 25000}}}}, 25000},
    };
    for (const auto& [config, amount] : rows) {
        dataManager->setConfig({{"config", config}});
        auto overlay = open<EmailRegistrationOverlay>(EmailRegistrationOverlay::kName);
        EXPECT_EQ(overlay->bonusText()->text(), "+" + kit::Utils::formatNumber(amount)) << config.dump();
        uiManager->hideOverlay();
    }
}

TEST_F(RegistrationTest, FieldContract) {
    // Built without an overlay around it, so the checks below depend on the field alone.
    auto field = registrationField::create(registrationField::createComponentVo("placeholder", true));
    field->input()->field()->setText("typed");
    // An empty message is still an error: the badge appears, and the typed text and the
    // placeholder go, just as with a text.
    field->showErrorMessage("");
    EXPECT_TRUE(field->isErrorShown());
    EXPECT_TRUE(field->badge()->isVisible());
    EXPECT_EQ(field->message()->text(), "");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->input()->field()->placeholder, "");
    field->showErrorMessage("bad");
    field->showErrorMessage("");  // keeps the earlier text
    EXPECT_EQ(field->message()->text(), "bad");
    // Text set while the message is up must outlive the hiding, which puts back the placeholder
    // but leaves the content alone.
    field->input()->field()->setText("kept");
    field->hideErrorMessage();
    EXPECT_FALSE(field->isErrorShown());
    EXPECT_EQ(field->input()->field()->placeholder, "placeholder");
    EXPECT_EQ(field->text(), "kept");
    // Makes sure that timers are still running when destroy is called, so the field is torn down
    // in the middle of its animation.
    EXPECT_GT(field->tweenGroup()->timerCount(), 0u);
    field->destroy();
    // The wrapper can still be read after destroy; it is the native field beneath it that has been
    // removed.
    EXPECT_TRUE(field->input()->field()->isRemoved());
}

TEST_F(RegistrationTest, TheSocialPlayersEmailIsCheckedThenUpdated) {
    dataManager->setUser({{"id", "fb-player"}, {"isFBUser", true}});
    auto overlay = open<EmailForSocialOverlay>(EmailForSocialOverlay::kName);
    ASSERT_TRUE(overlay);
    // Stopped by the form's own check, so the message is there without a wait and no request goes
    // out.
    type(overlay->email()->input(), "not an address");
    tap(overlay->mainButton());
    EXPECT_EQ(overlay->email()->message()->text(), kit::S_("login.new_registration_error_email"));
    EXPECT_EQ(requests("user/updateEmail"), 0u);

    // The failed check emptied the field, so what is typed now is the whole address.
    type(overlay->email()->input(), "fb@example.com");
    tap(overlay->mainButton());
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlay() == nullptr; }));
    EXPECT_EQ(bodyOf("user/updateEmail").value("email", ""), "fb@example.com");
    // The new address must reach the local user data as well as the server.
    EXPECT_EQ(dataManager->getUserEmail(), "fb@example.com");
    EXPECT_TRUE(hasEvent("firebase:overlay_email_fb_send"));
}

TEST_F(RegistrationTest, ResendClosesAtOnceAndAsksForTheMail) {
    // Set before the opening, because the description shown on the overlay contains this address.
    dataManager->setUserField("email", "me@example.com");
    auto overlay = open<ResendActivationOverlay>(ResendActivationOverlay::kName);
    ASSERT_TRUE(overlay);
    EXPECT_NE(std::find(shownTexts(*overlay->view()).begin(), shownTexts(*overlay->view()).end(),
                        kit::S_("login.new_registration_desc3", {{"email", "me@example.com"}})),
              shownTexts(*overlay->view()).end());
    tap(overlay->mainButton());
    EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
    EXPECT_TRUE(hasEvent("firebase:overlay_email_resend_press "));
    // The request is still under way when the overlay is gone, so sending it must not depend on
    // the overlay staying open.
    ASSERT_TRUE(runUntil([] { return requests("user/resendActivation") == 1; }));
}

TEST_F(RegistrationTest, TheCloseButtonClosesWithTheOverlaysCloseEvent) {
    // A null event means that closing this overlay records nothing at all.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {EmailRegistrationOverlay::kName, "overlay_email_reg_close"},
        {EmailForSocialOverlay::kName, "overlay_email_fb_close"},
        {ResendActivationOverlay::kName, nullptr},
    };
    for (const auto& [name, event] : rows) {
        SCOPED_TRACE(name);
        // Opened as the shared base type, which is enough to reach the close button of each of the
        // three.
        auto overlay = open<RegistrationFrame>(name);
        ASSERT_TRUE(overlay);
        events.clear();
        tap(overlay->closeButton());
        EXPECT_EQ(uiManager->getCurrentOverlay(), nullptr);
        // Compares the whole list, so a second event fails as well. In the other branch
        // events.front() is only evaluated when the check fails, that is when the list is not
        // empty.
        if (event) EXPECT_EQ(events, std::vector<std::string>{"firebase:" + std::string(event) + " {}"});
        else EXPECT_TRUE(events.empty()) << events.front();
    }
}

TEST_F(RegistrationTest, Screenshots) {
    // A fixed amount, so that the text expected on the badge is known.
    dataManager->setConfig({{"config", {{"registration", {{"bonus_chips", 5000}}}}}});
    auto reg = open<EmailRegistrationOverlay>(EmailRegistrationOverlay::kName);
    // The button texts are expected in upper case because the comparison is with the exact text of
    // the object, not with its translation.
    screenshot(*reg->view(), "email_registration",
               {kit::S_("login.new_registration_header"), kit::S_("login.new_registration_checkbox_desc"),
                kit::Utils::toUpper(kit::S_("login.new_registration_button1")), "+" + kit::Utils::formatNumber(5000)});
    uiManager->hideOverlay();
    auto social = open<EmailForSocialOverlay>(EmailForSocialOverlay::kName);
    screenshot(*social->view(), "email_social", {kit::S_("login.alert_reg_verify_title")});
    uiManager->hideOverlay();
    auto resend = open<ResendActivationOverlay>(ResendActivationOverlay::kName);
    screenshot(*resend->view(), "email_resend",
               {kit::S_("login.new_registration_header3"), kit::S_("login.new_registration_desc4"),
                kit::Utils::toUpper(kit::S_("login.new_registration_button3"))});
}

}  // namespace
