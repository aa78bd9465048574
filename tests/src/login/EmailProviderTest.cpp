/*
 * Exercises registration, address change and login by email, and the quick signup, against
 * scripted server answers. Each test starts as a guest with a session, makes one or more provider
 * calls, and runs the loop until an answer, an alert or a finished request shows that the call is
 * over. It then compares the answered state with the side effects: the request body, the autologin
 * record, the stored password, the user's address and the alerts. Failures are checked for what
 * they must leave untouched as much as for what they report.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/init/appLoginStates.h"
#include "src/init/login/loginEmail.h"
#include "src/init/login/loginQuick.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "tests/src/login/LoginTest.h"

namespace {

using nlohmann::json;

// Puts a guest in place before each test, so that a later check can tell whether a call kept or
// replaced the session and the address.
class EmailProviderTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        dataManager->setSession({{"id", "guest-session"}});
        dataManager->setUser({{"id", "guest"}, {"email", "guest-1@guest.invalid"}});
    }
    // Each answer is appended, not overwritten, so a test can also prove that a callback ran just
    // once. The callback holds the fixture's pointer and must not outlive the test.
    LoginAnswer record() {
        return [this](int state, const json& reply) { answers.push_back({state, reply}); };
    }
    // Reduces the alerts to title and message in the order shown, so that one comparison covers
    // their number, order and text.
    static std::vector<std::pair<std::string, std::string>> alertsShown() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& a : engine::platform::alerts().shown()) out.emplace_back(a.title, a.message);
        return out;
    }
    std::vector<std::pair<int, json>> answers;
};

struct RegistrationFailure {
    const char* name;
    json step;  // the server's answer to "signup"
    const char* title;
    const char* text;
};

// Inherits the guest setup and helpers and adds the parameter, so every failure row starts from
// the same guest state.
class RegistrationFailureTest : public EmailProviderTest,
                                public ::testing::WithParamInterface<RegistrationFailure> {};

TEST_P(RegistrationFailureTest, ShowsTheAlertOfItsCodeAndAnswersLoginError) {
    const auto& c = GetParam();
    reply("signup", {{"@replies", {c.step}}, {"@after", "last"}});
    loginEmail->registerQuickPlayWithEmail("new@example.com", "Newbie", "pw-1", record(), true);
    ASSERT_TRUE(runUntil([this] { return !answers.empty(); }));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, LOGIN_ERROR);
    // Texts are expected as their keys between bars, so the "taken" row must show
    // "|profile.alert_register_username_not|" as its title. Comparing the whole list also fails if
    // a second alert appears.
    EXPECT_EQ(alertsShown(), (std::vector<std::pair<std::string, std::string>>{
                                 {"|" + std::string(c.title) + "|", "|" + std::string(c.text) + "|"}}));
    EXPECT_EQ(engine::platform::alerts().shown()[0].buttons, std::vector<std::string>({"|div.label_ok|"}));
    // A refused registration must leave the guest as it was: no autologin record and the old
    // address.
    EXPECT_TRUE(fileTable("autologin").is_null());
    EXPECT_EQ(dataManager->getUserEmail(), "guest-1@guest.invalid");
}

// Codes 222 and 221 differ in title but share their text. A code without an alert of its own, like
// 999, and a reply that is not JSON both end at the general error. The row's name becomes part of
// the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Codes, RegistrationFailureTest,
    ::testing::Values(
        RegistrationFailure{"incorrect", LoginTest::errorStep(400, 222), "profile.alert_register_email_incorrect",
                            "profile.alert_register_email_incorrect_text"},
        RegistrationFailure{"already", LoginTest::errorStep(400, 221), "profile.alert_register_email_already",
                            "profile.alert_register_email_incorrect_text"},
        RegistrationFailure{"short", LoginTest::errorStep(400, 211), "profile.alert_register_username_short",
                            "profile.alert_register_username_another"},
        RegistrationFailure{"taken", LoginTest::errorStep(400, 212), "profile.alert_register_username_not",
                            "profile.alert_username_not_another"},
        RegistrationFailure{"unknown", LoginTest::errorStep(400, 999), "profile.alert_register_error",
                            "profile.alert_register_error_text"},
        RegistrationFailure{"noReply", {{"text", "not json"}}, "profile.alert_register_error",
                            "profile.alert_register_error_text"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(EmailProviderTest, ARegistrationKeepsTheSessionAndStoresTheEmailRecord) {
    const int changesBefore = connectionManager->changeEvents;
    loginEmail->registerQuickPlayWithEmail("new@example.com", "Newbie", "pw-1", record(), false);
    ASSERT_TRUE(runUntil([this] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].first, LOGIN_OK);
    // The body carries the guest's session id, which ties the new address to the account already
    // being played. The final false of the call arrives as the newsletter choice.
    EXPECT_EQ(bodyOf("signup"), json({{"sessionId", "guest-session"}, {"deviceId", "dev-1"}, {"email", "new@example.com"},
                                      {"username", "Newbie"}, {"password", "pw-1"}, {"age", true}, {"newsletter", false}}));
    // The whole table is compared, so this also proves that the password is not in it; the
    // password goes to the credential store instead.
    EXPECT_EQ(fileTable("autologin"), json({{"lastLoginType", "email"}, {"email", "new@example.com"}}));
    EXPECT_EQ(credential("autologin.password"), "pw-1");
    EXPECT_EQ(dataManager->getUserEmail(), "new@example.com");
    EXPECT_EQ(dataManager->userField("name"), "Newbie");
    EXPECT_EQ(dataManager->getSessionID(), "guest-session");
    EXPECT_GT(connectionManager->changeEvents, changesBefore);
}

TEST_F(EmailProviderTest, AnEmailChangeAlertsOnlyForItsTwoCodesAndAnswersOnlySuccess) {
    // Two refusals are scripted and three calls follow, so the third goes past the script and
    // succeeds. The first code has an alert of its own, the second has none.
    reply("user/updateEmail", {{"@replies", {errorStep(400, 221), errorStep(400, 100)}}, {"@after", "fallback"}});
    loginEmail->updateEmail("taken@example.com", record());
    // A refused change does not call back, so the alert is the only sign that the first call has
    // ended.
    ASSERT_TRUE(runUntil([] { return !engine::platform::alerts().shown().empty(); }));
    EXPECT_EQ(alertsShown(), (std::vector<std::pair<std::string, std::string>>{
                                 {"|profile.alert_register_email_already|", "|profile.alert_register_email_try_another|"}}));
    loginEmail->updateEmail("odd@example.com", record());
    // This refusal gives neither an answer nor an alert. The wait therefore counts both requests
    // so far and asks that no input or output is pending, or the next call could start too early.
    ASSERT_TRUE(runUntil([] { return requests("user/updateEmail") == 2 && !engine::runtime().ioPending(); }));
    loginEmail->updateEmail("fine@example.com", record());
    ASSERT_TRUE(runUntil([this] { return !answers.empty(); }));
    // Still the one alert from the first call, and below it one answer from the third: the middle
    // refusal passed silently on both sides.
    EXPECT_EQ(engine::platform::alerts().shown().size(), 1u);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, LOGIN_OK);
    EXPECT_EQ(dataManager->getUserEmail(), "fine@example.com");
    EXPECT_TRUE(fileTable("autologin").is_null());
}

TEST_F(EmailProviderTest, AQuickSignupOnAndroidCarriesTheInstantAppLevelItIsGiven) {
    plugin->useDeviceProfile("android");
    // The level is the first element of the plugin's result; the 4 has to turn up as
    // "instantAppLevel" in the signup body.
    plugin->setResult("getInstantAppCookie", json::array({4, nullptr}));
    loginQuick->signup(record());
    ASSERT_TRUE(runUntil([this] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].first, FIRST_START);
    EXPECT_EQ(bodyOf("quickSignup"), json({{"password", LoginQuick::quickPlayPassword()}, {"deviceId", "dev-1"},
                                           {"age", true}, {"instantAppLevel", 4}}));
    // The guest's placeholder address does not count as registered.
    EXPECT_FALSE(dataManager->isUserEmailSet());
}

TEST_F(EmailProviderTest, AFailedEmailLoginAnswersTheReplyAndStoresNothing) {
    reply("login", {{"@replies", {errorStep(401, 3)}}, {"@after", "last"}});
    loginEmail->login("wrong", "player@example.com", record());
    ASSERT_TRUE(runUntil([this] { return !answers.empty(); }));
    EXPECT_EQ(answers[0].first, LOGIN_ERROR);
    // The default of 0 makes a reply without a status fail the check and not throw.
    EXPECT_EQ(answers[0].second.value("status", 0), 401);
    EXPECT_TRUE(fileTable("autologin").is_null());
    EXPECT_FALSE(credential("autologin.password"));
    // Unlike a refused registration, a refused login shows nothing by itself; the caller gets the
    // reply and decides what to tell the player.
    EXPECT_TRUE(engine::platform::alerts().shown().empty());
}

}  // namespace
