/*
 * Drives the login views on the splash screen, namely the fallback with its e-mail form and its
 * row of other sign-ins, and the banned view. Tests script server and Facebook replies, type and
 * tap like a player, and then read the view state, the error line, the requests sent and the state
 * of loginProcess. Control runs in a circle: a button hands over to loginProcess, which hides the
 * fallback, and a failed login shows it again with the typed e-mail but no password. Replies must
 * be scripted before the action that uses them, and the form's cross-fade must have run out before
 * the next view is used.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/signin/Facebook.h"
#include "src/init/appLoginStates.h"
#include "src/init/loginProcess.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/scenes/splash/components/loginAlternative.h"
#include "src/view/scenes/splash/components/loginEmail.h"
#include "src/view/scenes/splash/loginBanned.h"
#include "src/view/scenes/splash/loginFallback.h"
#include "tests/src/screens/ScreensTest.h"
#include "utils/kit/NativeField.h"
#include "utils/kit/TextKit.h"
#include "tests/support/TreePaths.h"

namespace {

using nlohmann::json;
using C = LoginEmailComponent;

// Parses with exceptions switched off: a file that is missing or not valid JSON gives a discarded
// value instead of a throw, so the trouble shows up later, in the test that uses the reply.
json scenarioFile(const std::string& path) {
    std::ifstream in(testpaths::sourceDir() / "tools/testserver/scenario/login-fails" / path);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

class LoginViewsTest : public ScreensTest {
protected:
    // Goes through fallback() on every call rather than holding a form from before the fallback
    // was shown again.
    LoginEmailComponent& form() { return *fallback().email(); }
    void showFallback(const json& params) {
        uiManager->showSplash();
        uiManager->showFallbackLogin(params);
        frames();
    }
    // A line that does not exist and one that is invisible both read "<hidden>". A visible line
    // without text gives "", which the password mail test tells apart from a hidden one.
    std::string errorLine() {
        const auto& line = fallback().errorLine();
        return line && line->group()->isVisible() ? line->text() : "<hidden>";
    }
};

TEST_F(LoginViewsTest, TheFallbackOffersTheGivenEmailNeverAPasswordAndKeepsWhatWasTyped) {
    showFallback({{"email", "player@example.com"}});
    EXPECT_EQ(form().getCurrentViewState(), C::VIEW_LOGIN);
    EXPECT_EQ(form().getEmailInput(), "player@example.com");
    EXPECT_EQ(form().getPasswordInput(), "");
    EXPECT_TRUE(form().passwordField()->field()->isSecure());
    EXPECT_FALSE(form().forgetField()->field()->isVisible());

    type(form().emailField(), ".uk");
    type(form().passwordField(), "secret");
    // The forgotten-password view takes the typed address.
    tap(form().forgetButton());
    advance(C::kFadeMs + 20);
    frames();
    EXPECT_EQ(form().getCurrentViewState(), C::VIEW_FORGET);
    EXPECT_EQ(form().forgetField()->text(), "player@example.com.uk");
    EXPECT_TRUE(form().forgetField()->field()->isVisible());
    EXPECT_FALSE(form().emailField()->field()->isVisible());

    // Shown again with its record: the typed e-mail, no password.
    uiManager->hideFallbackLogin();
    // Hiding writes the typed address back into the fallback's own record. Comparing the whole
    // object also shows that the typed password was not put into it.
    EXPECT_EQ(fallback().params(), json({{"email", "player@example.com.uk"}}));
    uiManager->showFallbackLogin(fallback().params());
    frames();
    EXPECT_EQ(form().getEmailInput(), "player@example.com.uk");
    EXPECT_EQ(form().getPasswordInput(), "");

    // A fallback still shown: its typed e-mail replaces the new record's.
    type(form().emailField(), "x");
    uiManager->showFallbackLogin({{"email", "other@example.com"}});
    EXPECT_EQ(form().getEmailInput(), "player@example.com.ukx");
}

// A code may come as a number, as a numeric string or inside an errors array, and gives the same
// text in each form. An unknown code, an empty array and a word that is no number fall back to the
// connection error; null gives an empty text.
TEST_F(LoginViewsTest, ErrorTexts) {
    struct Row {
        json error;
        std::string slug;  // "" for an empty text
    };
    const std::vector<Row> rows = {
        {223, "login.alert_forgot_email_not_known"},
        {"222", "login.alert_forgot_email_not_valid"},
        {212, "login.alert_reg_invalid_name"},
        {100, "login.alert_login_failed"},
        {LOGIN_ERROR, "login.alert_login_failed"},
        {{{"errors", {{{"code", 223}}}}}, "login.alert_forgot_email_not_known"},
        {{{"errors", {{{"code", "100"}}}}}, "login.alert_login_failed"},
        {1, "profile.alert_title_conn_error"},
        {{{"errors", json::array()}}, "profile.alert_title_conn_error"},
        {"abc", "profile.alert_title_conn_error"},
        {nullptr, ""},
    };
    for (const auto& row : rows) {
        // The dumped error in the message tells which row failed.
        EXPECT_EQ(C::errorText(row.error), row.slug.empty() ? "" : kit::S_(row.slug)) << row.error.dump();
    }
}

TEST_F(LoginViewsTest, PasswordMailRepliesShowTheirTextOrTheMailSentView) {
    struct Row {
        const char* name;
        json rule;
        std::string errorLine;  // "<sent>" for the mail-sent view
    };
    const std::vector<Row> rows = {
        {"notKnown", errorStep(400, 223), kit::S_("login.alert_forgot_email_not_known")},
        {"notValid", errorStep(400, 222), kit::S_("login.alert_forgot_email_not_valid")},
        {"otherCode", errorStep(400, 1), kit::S_("profile.alert_title_conn_error")},
        {"noBody", {{"empty", true}}, ""},
        {"sent", {{"status", 200}}, "<sent>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts the request count anew, without which the wait for exactly one forgotPassword
        // request below would fail from the second row on.
        server().reset();
        reply("forgotPassword", {{"@replies", {row.rule}}});
        showFallback(nullptr);
        tap(form().forgetButton());
        advance(C::kFadeMs + 20);
        type(form().forgetField(), "lost@example.com");
        tap(form().sendButton());
        EXPECT_EQ(errorLine(), "<hidden>");  // every press clears it first
        // Waits for the request to arrive and for the reply to be read. The count alone could be
        // reached while the answer is still on its way.
        ASSERT_TRUE(runUntil([&] { return requests("forgotPassword") == 1 && !engine::runtime().ioPending(); }));
        // A condition that is never true lets the loop run for the whole limit of 200, so late
        // effects of the reply land before the checks. The false result is expected and ignored.
        runUntil([] { return false; }, 200);
        EXPECT_EQ(bodyOf("forgotPassword").value("email", ""), "lost@example.com");
        if (row.errorLine == "<sent>") {
            EXPECT_EQ(form().getCurrentViewState(), C::VIEW_FORGET_SUCCESS);
            EXPECT_EQ(errorLine(), "<hidden>");
            // Back on the login view the empty e-mail field took the address.
            tap(form().successBackButton());
            advance(C::kFadeMs + 20);
            EXPECT_EQ(form().getEmailInput(), "lost@example.com");
        } else {
            EXPECT_EQ(form().getCurrentViewState(), C::VIEW_FORGET);
            // For "noBody" the expected text is "", meaning the line is visible but blank; a
            // hidden line would read "<hidden>" and fail.
            EXPECT_EQ(errorLine(), row.errorLine);
        }
    }
}

TEST_F(LoginViewsTest, EmptyInputsSendNothing) {
    showFallback(nullptr);
    type(form().emailField(), "a@b.cd");
    tap(form().signInButton());  // no password
    tap(form().forgetButton());
    advance(C::kFadeMs + 20);
    engine::platform::textInput().setFocus(nullptr);
    form().forgetField()->field()->setText("");
    tap(form().sendButton());
    // Gives a request sent by mistake time to reach the server; counting at once could find zero
    // too early.
    runUntil([] { return false; }, 100);
    EXPECT_EQ(requests("login"), 0u);
    EXPECT_EQ(requests("forgotPassword"), 0u);
    EXPECT_EQ(errorLine(), "<hidden>");
}

TEST_F(LoginViewsTest, TheLoginFailsScenarioEndsInTheFallbackAndAFailedEmailLoginComesBackToIt) {
    // The second test-server scenario: its sign-up and its e-mail login fail.
    reply("quickSignup", scenarioFile("quickSignup.json"));
    // Both failing replies are in place before autoLogin() starts the sign-up that runs into the
    // first of them.
    reply("login", scenarioFile("login.json"));
    loginProcess->autoLogin();
    ASSERT_TRUE(runUntil([] { return splashShowsFallback(); }));
    EXPECT_TRUE(loginProcess->casinoStartsAsked.empty());
    frames();

    type(form().emailField(), "player@example.com");
    type(form().passwordField(), "wrong-password");
    tap(form().signInButton());
    // This has to be false before the next wait, which would otherwise be met at once by the
    // fallback still on screen and prove nothing about the failed login.
    EXPECT_FALSE(splashShowsFallback());  // the login took over
    ASSERT_TRUE(runUntil([] { return splashShowsFallback(); }));
    EXPECT_EQ(bodyOf("login").value("email", ""), "player@example.com");
    frames();
    EXPECT_EQ(form().getEmailInput(), "player@example.com");
    EXPECT_EQ(form().getPasswordInput(), "");
    EXPECT_EQ(errorLine(), "<hidden>");
}

TEST_F(LoginViewsTest, TheAlternativeRowFollowsTheGoogleFlag) {
    for (bool google : {false, true}) {
        // The flag is set before the fallback is shown. The second round shows it again with the
        // flag changed, and the new row has to follow.
        dataManager->setConfig({{"config", {{"featureEnabled", {{"google_sign_in", google}}}}}});
        showFallback(nullptr);
        const auto& row = *fallback().alternative();
        EXPECT_TRUE(row.facebookButton().view);
        EXPECT_TRUE(row.guestButton().view);
        // With the flag off the button has no view at all rather than a hidden one, so the row has
        // 2 children instead of 3.
        EXPECT_EQ(row.googleButton().view != nullptr, google);
        EXPECT_EQ(row.getView()->numChildren(), google ? 3u : 2u);
    }
}

TEST_F(LoginViewsTest, TheGuestButtonStartsAFreshGuest) {
    showFallback(nullptr);
    tap(fallback().alternative()->guestButton());
    EXPECT_FALSE(splashShowsFallback());
    // A casino start being asked for marks the sign-up as successful; the failing scenario above
    // ends with that list empty.
    ASSERT_TRUE(runUntil([] { return !loginProcess->casinoStartsAsked.empty(); }));
    EXPECT_EQ(requests("quickSignup"), 1u);
}

TEST_F(LoginViewsTest, ARefusedFacebookTokenEndsInTheFallbackWithoutAnotherAttempt) {
    // The provider drops a refused token itself, so the retry with a held
    // token has nothing left to retry with.
    reply("facebookLogin", {{"@replies", {errorStep(400, 1)}}, {"@after", "last"}});
    auto facebook = engine::platform::ScriptedFacebook::install();
    dataManager->setFacebookToken("held-token");
    showFallback(nullptr);
    tap(fallback().alternative()->facebookButton());
    ASSERT_TRUE(runUntil([] { return requests("facebookLogin") == 1 && !loginProcess->isLoginRunning(); }));
    // Leaves room for a second attempt to show itself before the requests are counted.
    runUntil([] { return false; }, 200);
    EXPECT_EQ(bodyOf("facebookLogin").value("accessToken", ""), "held-token");
    EXPECT_EQ(requests("facebookLogin"), 1u);
    // No sign-in was asked of the provider: the held token went straight to the server.
    EXPECT_TRUE(facebook->logins().empty());
    EXPECT_TRUE(dataManager->getFacebookToken().empty());
    EXPECT_TRUE(splashShowsFallback());
}

TEST_F(LoginViewsTest, AFailedFacebookSignInWithATokenHeldDropsItAndTriesOnceMore) {
    // A cancelled sign-in clears nothing, so a token held by then (one that
    // came meanwhile) is still there when the failure arrives. A device has
    // the sign-in plug-in.
    engine::platform::FakeNativePlugin::install()->useDeviceProfile("android");
    auto facebook = engine::platform::ScriptedFacebook::install();
    // The first cancellation comes 100 late, which leaves a gap between the sign-in being asked
    // for and its failure. The test stores a token in that gap; the second cancellation needs no
    // delay.
    facebook->scriptLogin({.phase = "loginCancelled"}, engine::platform::Timing::after(100));
    facebook->scriptLogin({.phase = "loginCancelled"});
    showFallback(nullptr);
    tap(fallback().alternative()->facebookButton());
    ASSERT_TRUE(runUntil([&] { return facebook->logins().size() == 1; }));
    // Stored after the sign-in began and before its failure arrives. Set earlier, it would be sent
    // to the server as a held token, as in the test above, and no sign-in would be asked for.
    dataManager->setFacebookToken("token-from-elsewhere");
    // The first failure finds the token, drops it and asks for sign-in number 2. That one fails
    // with no token left, so the login ends there.
    ASSERT_TRUE(runUntil([&] { return facebook->logins().size() == 2 && !loginProcess->isLoginRunning(); }));
    runUntil([] { return false; }, 200);
    // One more attempt only: its failure goes to the plain handler.
    EXPECT_EQ(facebook->logins().size(), 2u);
    EXPECT_FALSE(loginProcess->isLoginRunning());
    EXPECT_TRUE(dataManager->getFacebookToken().empty());
}

TEST_F(LoginViewsTest, TheFocusedFieldStaysTwoPointsAboveTheKeyboard) {
    showFallback(nullptr);
    const auto& field = form().passwordField()->field();
    engine::platform::textInput().setFocus(field);
    engine::platform::textInput().setKeyboardHeight(300);
    // The keyboard height is divided by contentScaleY to bring it into the units of the layout,
    // then taken off the lower screen edge. At a scale of 2, a height of 300 would cover 150
    // units.
    const double keyboardTop = layoutManager->getTop() + layoutManager->getActualSize().second -
                               300 / engine::displayMetrics().contentScaleY;
    frames();
    EXPECT_NEAR(field->y() + field->height(), keyboardTop - 2, 1e-6);
    // Shows that the field got its place by moving the stage and was not above the keyboard to
    // begin with.
    EXPECT_NE(engine::stage().verticalOffset(), 0);
    engine::platform::textInput().setKeyboardHeight(0);
    EXPECT_EQ(engine::stage().verticalOffset(), 0);
    // The return key drops the focus: the keyboard no longer moves the stage.
    engine::platform::textInput().setFocus(field);
    // Submitting stands for the return key. With the focus gone, the same keyboard height of 300
    // has to leave the stage where it is.
    engine::platform::submitField(field);
    engine::platform::textInput().setKeyboardHeight(300);
    EXPECT_EQ(engine::stage().verticalOffset(), 0);
}

TEST_F(LoginViewsTest, ATapFocusesTheEmailFieldsOnly) {
    showFallback(nullptr);
    const auto& email = form().emailField();
    const auto& password = form().passwordField();
    // After the return key no field is focused; a tap on the e-mail field brings it back.
    engine::platform::textInput().setFocus(email->field());
    engine::platform::submitField(email->field());
    // Fatal on purpose of the check that follows: if the field still had the focus, the tap would
    // seem to work without doing anything.
    ASSERT_EQ(form().keyboard()->focused(), nullptr);
    engine::platform::tapField(email->field());
    EXPECT_EQ(form().keyboard()->focused(), email);

    // The tap alone (a field that kept the keyboard brings no "began").
    engine::platform::textInput().setFocus(password->field());
    ASSERT_EQ(form().keyboard()->focused(), password);
    email->field()->tap();
    EXPECT_EQ(form().keyboard()->focused(), email);
    password->field()->tap();
    EXPECT_EQ(form().keyboard()->focused(), email);  // the password field is focused by editing only

    tap(form().forgetButton());
    advance(C::kFadeMs + 20);
    frames();
    // The address field of the forgotten-password view takes the focus by a tap as well, once the
    // fade has made it the visible one.
    form().forgetField()->field()->tap();
    EXPECT_EQ(form().keyboard()->focused(), form().forgetField());
}

TEST_F(LoginViewsTest, TheBannedViewRetriesAfterOneSecondOrOpensTheFallback) {
    uiManager->showSplash();
    uiManager->showBannedLogin();
    ASSERT_TRUE(splashShowsBanned());
    EXPECT_FALSE(connectionManager->isUserLoggedIn());

    // Counted from the present value, so automatic logins made earlier do not matter.
    const int before = loginProcess->autoLogins;
    tap(banned().retryButton());
    EXPECT_FALSE(splashShowsBanned());
    // Stops 1 ms short of the delay, where nothing may have started, and then takes the last
    // millisecond. Together the two steps pin the retry to exactly kRetryDelayMs.
    advance(LoginBanned::kRetryDelayMs - 1);
    EXPECT_EQ(loginProcess->autoLogins, before);
    advance(1);
    EXPECT_EQ(loginProcess->autoLogins, before + 1);
    // The retried login has to finish before the second half shows the splash again, or its
    // outcome could change the views under test.
    ASSERT_TRUE(runUntil([] { return !loginProcess->isLoginRunning(); }));

    uiManager->showSplash();
    dataManager->setUserField("email", "player@example.com");
    uiManager->showBannedLogin();
    tap(banned().loginButton());
    // The login button replaces the banned view with the fallback right away, without the delay of
    // the retry button.
    ASSERT_TRUE(splashShowsFallback());
    EXPECT_FALSE(splashShowsBanned());
}

TEST_F(LoginViewsTest, Screenshots) {
    showFallback({{"email", "player@example.com"}});
    // Words on buttons are expected in capitals, while titles are expected as the mapping gives
    // them.
    screenshot(*fallback().getView(), "fallback_login",
               {kit::S_("login.error_title_top"), kit::S_("login.error_title_bottom"), kit::S_("login.error_alternative"),
                kit::Utils::toUpper(kit::S_("login.label_signin")), kit::Utils::toUpper(kit::S_("login.label_login_facebook")),
                kit::Utils::toUpper(kit::S_("login.login_guest"))});
    tap(form().forgetButton());
    // The fade has to be over before the picture is taken, or the login view could still show
    // through.
    advance(C::kFadeMs + 20);
    screenshot(*fallback().getView(), "fallback_forgot", {kit::Utils::toUpper(kit::S_("login.label_sendmail")),
                                                          kit::Utils::toUpper(kit::S_("login.back_button"))});
    uiManager->showBannedLogin();
    screenshot(*banned().getView(), "banned_login",
               {kit::S_("login.error_banned_title"), kit::S_("login.error_banned_desc"),
                kit::S_("storemanager.bt_retry_now"), kit::S_("login.label_login")});
}

}  // namespace
