/*
 * Runs whole logins and logouts against the loopback test server and checks the requests sent, the
 * tables and credentials stored, the events noted and the casino starts asked for. A typical test
 * stores a session and a login record, scripts some replies, starts a login and drives the runtime
 * until a condition holds. The login tries a deep link first, then confirms a stored session by
 * heartbeat, and turns to the stored record or a guest sign-up when that session is missing or
 * refused. What cannot be settled that way ends in the splash's fallback login. Each entry of
 * casinoStartsAsked is the new-user flag of one start.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/init/appLoginStates.h"
#include "src/init/initAppLogin.h"
#include "src/init/login/loginQuick.h"
#include "src/manager/apteligentManager.h"
#include "src/init/loginProcess.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/ServiceWire.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/offerParserManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/treasureCardManager.h"
#include "src/manager/tutorialManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/BannerHooks.h"
#include "src/manager/welcomeWheelManager.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "tests/src/login/LoginTest.h"

namespace {

using nlohmann::json;

class LoginFlowTest : public LoginTest {};

TEST_F(LoginFlowTest, AFreshDeviceSignsUpAQuickPlayGuestAndStartsTheCasinoAsNewUser) {
    // Negative means the session id has not been seen yet.
    double signupAnswered = -1;
    loginProcess->autoLogin();
    ASSERT_TRUE(runUntil([&] {
        // The condition doubles as a probe: it notes the timer on the first poll that sees the new
        // session id, and the check for a negative value keeps later polls from moving that time.
        if (signupAnswered < 0 && dataManager->getSessionID() == "testserver-quick-session-1") {
            signupAnswered = engine::runtime().getTimer();
        }
        return !loginProcess->casinoStartsAsked.empty();
    }));

    // The sign-up message: the quick-play password, the device and the age.
    EXPECT_EQ(requests("init"), 1u);
    // SetUp sets the device id to dev-1, yet after the init request the sign-up carries
    // testserver-device-0001. The comparison is exact, so an additional field in the body would
    // fail it too.
    EXPECT_EQ(bodyOf("quickSignup"),
              json({{"password", LoginQuick::quickPlayPassword()}, {"deviceId", "testserver-device-0001"}, {"age", true}}));
    // Secrets only in the credential store.
    const json session = fileTable("session");
    EXPECT_EQ(session["user"]["id"], "testserver-guest-1");
    EXPECT_FALSE(session["session"].contains("id"));
    EXPECT_EQ(credential("session.id"), "testserver-quick-session-1");
    // An exact match again: a password key left in the file would break it, while the next line
    // finds the password in the credential store.
    EXPECT_EQ(fileTable("autologin"), json({{"lastLoginType", "quick"}, {"email", "guest-1@guest.invalid"}}));
    EXPECT_EQ(credential("autologin.password"), LoginQuick::quickPlayPassword());

    // The new session is confirmed by the login heartbeat 50 ms after the sign-up.
    ASSERT_EQ(heartbeatTimes.size(), 1u);
    // The double notes its time just before it posts the heartbeat, so the difference is the pure
    // waiting time, without the round trip.
    EXPECT_DOUBLE_EQ(heartbeatTimes[0] - signupAnswered, InitAppLogin::kFirstStartCheckDelayMs);
    EXPECT_EQ(bodyOf("heartbeat").value("sessionId", ""), "testserver-quick-session-1");
    // The fallback of true makes an unset value fail as well: the login has to have set the flag
    // to false.
    EXPECT_FALSE(connectionManager->hasLoggedOut.value_or(true));

    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({true}));
    EXPECT_EQ(initAppLogin->getLoginStatus(), LOGIN_OK);
    EXPECT_FALSE(loginProcess->isLoginRunning());
    EXPECT_FALSE(hasEvent("splash:fallback"));
    // The progress labels in their order.
    std::vector<std::string> labels;
    for (const auto& e : events) {
        // The prefix with its trailing space is 16 characters long, so substr(16) leaves just the
        // label: "splash:progress 4" gives "4".
        if (e.rfind("splash:progress ", 0) == 0) labels.push_back(e.substr(16));
    }
    // Label 7 is expected twice in a row; the list is compared with repeats and order.
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "4", "5", "6", "7", "7", "8"}));
    // Neither the password nor the session id reaches a log line.
    ASSERT_FALSE(logLines.empty());
    // The fixture collects log lines from Debug level up, so low-level output is searched as well.
    // The assertion before the loop keeps an empty log from passing unnoticed.
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find(LoginQuick::quickPlayPassword()), std::string::npos) << line;
        EXPECT_EQ(line.find("testserver-quick-session-1"), std::string::npos) << line;
    }
}

// A stored session the server refuses (403/6) is replaced by a login from
// the stored record; without a record a new guest is signed up.
struct RefusedCase {
    const char* name;
    json record;         // null: none stored
    const char* path;    // the login call it makes
    json expectedBody;   // fields of that call's body
    // Expected argument of the casino start; true just for the row without a record, which ends in
    // a sign-up.
    bool newUser;
    // Can differ from the type stored before: a quick record is replayed through the e-mail login
    // and is stored as email afterwards.
    const char* recordTypeAfter;
};

class RefusedSessionTest : public LoginTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSessionTest, LogsInAgainFromTheStoredRecord) {
    const auto& c = GetParam();
    storeSession("old-session", kPlayer);
    if (!c.record.is_null()) storeRecord(c.record);
    // One refusal is scripted. The heartbeat after the new login has to succeed, or the casino
    // would not start and the wait below would fail.
    reply("heartbeat", steps({errorStep(403, 6)}));
    // The Google and VK answers are set up for every row, though just the google and vklogin rows
    // expect them in a request body.
    plugin->scriptGoogleToken("google-id-token");
    plugin->scriptVkAnswer({false, "vk-token", "vk-user", "vk@example.com"});

    loginProcess->autoLogin();
    ASSERT_TRUE(waitForCasinoStarts(1));

    EXPECT_EQ(requests(c.path), 1u);
    const json body = bodyOf(c.path);
    // Compares the listed fields alone, so a row need not repeat others, such as the device id. A
    // missing field reads as null and fails against the expected value.
    for (const auto& [key, value] : c.expectedBody.items()) EXPECT_EQ(body.value(key, json()), value) << key;
    // The new session is confirmed by a second login heartbeat.
    EXPECT_EQ(requests("heartbeat"), 2u);
    // Index 1 is the second heartbeat, counted from zero; it must no longer carry the refused id.
    EXPECT_NE(bodyOf("heartbeat", 1).value("sessionId", ""), "old-session");
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({c.newUser}));
    EXPECT_EQ(fileTable("autologin").value("lastLoginType", ""), c.recordTypeAfter);
    EXPECT_FALSE(hasEvent("splash:fallback"));
    // The request core's lost-session call came while the login ran: ignored.
    EXPECT_EQ(loginProcess->logoutErrors, 1);
}

// The rows differ in where the login data comes from. email, quick and facebook send what the
// record holds, so even the password "ignored" goes out unchanged. google has no token in its
// record and takes it from the plugin. vklogin stores stale-vk-token but must send vk-token, the
// one the plugin answers with. The last row has a null record and expects quickSignup.
INSTANTIATE_TEST_SUITE_P(
    RecordTypes, RefusedSessionTest,
    ::testing::Values(
        RefusedCase{"email",
                    {{"lastLoginType", "email"}, {"email", "player@example.com"}, {"password", "secret-pw"}},
                    "login",
                    {{"email", "player@example.com"}, {"password", "secret-pw"}},
                    false,
                    "email"},
        RefusedCase{"quick",
                    {{"lastLoginType", "quick"}, {"email", "guest-9@guest.invalid"}, {"password", "ignored"}},
                    "login",
                    {{"email", "guest-9@guest.invalid"}, {"password", "ignored"}},
                    false,
                    "email"},
        RefusedCase{"facebook",
                    {{"lastLoginType", "facebook"}, {"token", "fb-token"}},
                    "facebookLogin",
                    {{"accessToken", "fb-token"}, {"age", true}},
                    false,
                    "facebook"},
        RefusedCase{"google", {{"lastLoginType", "google"}}, "sso/google", {{"idToken", "google-id-token"}}, false,
                    "google"},
        RefusedCase{"vklogin",
                    {{"lastLoginType", "vklogin"}, {"token", "stale-vk-token"}},
                    "vkLogin",
                    {{"vkAccessToken", "vk-token"}, {"vkUserId", "vk-user"}, {"vkEmail", "vk@example.com"}},
                    false,
                    "vklogin"},
        RefusedCase{"none", nullptr, "quickSignup", {{"age", true}}, true, "quick"}),
    [](const auto& param) { return std::string(param.param.name); });

// Kept outside the test because the observer lambda captures nothing; the test clears it before it
// starts to observe.
std::vector<std::string> gTraceLines;

// A guest's sign-up and login heartbeat as the trace shows them: neither the
// device's id nor the session's nor the player's appears in clear.
TEST_F(LoginFlowTest, TheLoginsTraceMasksTheDeviceTheSessionAndThePlayer) {
    const auto traceFile = std::filesystem::temp_directory_path() / "login-flow-trace.jsonl";
    ASSERT_TRUE(engine::trace::open(traceFile.string()));
    gTraceLines.clear();
    engine::trace::setObserver([](const std::string& line) { gTraceLines.push_back(line); });
    loginProcess->autoLogin();
    ASSERT_TRUE(runUntil([] { return !loginProcess->casinoStartsAsked.empty(); }));
    // The login has already sent one heartbeat. This second one is posted directly, without
    // callbacks, so that a message with the ids of an established session is traced too; hence the
    // wait for a count of 2.
    connectionManager->doRequestService("heartbeat", servicewire::idsMessage(), {}, {});
    ASSERT_TRUE(runUntil([] { return requests("heartbeat") == 2u; }));
    engine::trace::close();
    std::filesystem::remove(traceFile);

    // Makes sure the id searched for below is the one in use. With another device id, not finding
    // it in the trace would prove nothing.
    ASSERT_EQ(dataManager->getDeviceId(), "testserver-device-0001");
    // Set once a masked device id turns up. Without it the absence checks would also pass on a
    // trace that holds no request bodies at all.
    bool bodies = false;
    for (const auto& line : gTraceLines) {
        bodies = bodies || line.find("\"deviceId\":\"***\"") != std::string::npos;
        for (const char* id : {"testserver-device-0001", "testserver-quick-session-1", "testserver-guest-1"}) {
            EXPECT_EQ(line.find(id), std::string::npos) << line;
        }
    }
    EXPECT_TRUE(bodies) << "the request bodies are traced, masked";
}

// The session table and its user are still stored, only the id in the credential store is removed.
// That must count as having no session, but the record still leads back to the same guest, so no
// new one is signed up.
TEST_F(LoginFlowTest, ASessionWhoseIdEntryIsGoneLogsInAgainWithTheQuickRecord) {
    storeSession("lost-session", kPlayer);
    storeRecord({{"lastLoginType", "quick"}, {"email", "guest-9@guest.invalid"}, {"password", LoginQuick::quickPlayPassword()}});
    (void)engine::credentials().remove("session.id");

    loginProcess->autoLogin();
    ASSERT_TRUE(waitForCasinoStarts(1));

    EXPECT_EQ(requests("quickSignup"), 0u);
    EXPECT_EQ(bodyOf("login"), json({{"password", LoginQuick::quickPlayPassword()},
                                     {"email", "guest-9@guest.invalid"},
                                     {"deviceId", "testserver-device-0001"}}));
    // Compare the refused session, which takes two heartbeats: without an id there is nothing to
    // confirm first, so the single heartbeat belongs to the new session.
    EXPECT_EQ(requests("heartbeat"), 1u);
    EXPECT_EQ(credential("session.id"), "testserver-login-session-1");
    // The guest was logged in through the e-mail call, so the record changes from quick to email
    // while the address stays.
    EXPECT_EQ(fileTable("autologin"), json({{"lastLoginType", "email"}, {"email", "guest-9@guest.invalid"}}));
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({false}));
}

TEST_F(LoginFlowTest, AHeartbeatFailingThreeTimesEndsInTheFallbackLoginWithTheRegisteredEmail) {
    storeSession("old-session", kPlayer);
    storeRecord({{"lastLoginType", "email"}, {"email", "player@example.com"}, {"password", "secret-pw"}});
    // With "last" the scripted 404 answers all further heartbeats as well, so each new login fails
    // at its confirmation although the login call itself succeeds.
    reply("heartbeat", {{"@replies", {errorStep(404, 2)}}, {"@after", "last"}});

    loginProcess->autoLogin();
    // Waiting for the io to finish as well makes sure the failed answer has been handled; the
    // retry delay measured next starts from there.
    ASSERT_TRUE(runUntil([] { return requests("heartbeat") == 1 && !engine::runtime().ioPending(); }));
    // First failure: a silent re-login 1000 ms later.
    EXPECT_EQ(requests("login"), 0u);
    // Stops 10 ms short of the delay, at 990 of 1000 ms, to show that the re-login is not sent
    // early. The wait after it lets the remaining time pass.
    engine::runtime().advance(InitAppLogin::kFirstRetryDelayMs - 10);
    EXPECT_EQ(requests("login"), 0u);
    ASSERT_TRUE(runUntil([] { return requests("login") == 1 && requests("heartbeat") == 2; }));
    // Second failure: an alert; its button logs in again.
    ASSERT_TRUE(runUntil([] { return !engine::platform::alerts().openAlerts().empty(); }));
    EXPECT_TRUE(hasEvent("alert:|login.alert_login_failed|")) << ::testing::PrintToString(events);
    EXPECT_FALSE(hasEvent("splash:fallback"));
    ASSERT_TRUE(answerAlert());
    // The heartbeat count alone would be reached before its answer is handled; the open alert
    // shows that the third failure has been processed.
    ASSERT_TRUE(runUntil([] { return requests("heartbeat") == 3 && !engine::platform::alerts().openAlerts().empty(); }));
    EXPECT_FALSE(hasEvent("splash:fallback"));
    // Third failure: after the alert the fallback login with the e-mail and no password.
    ASSERT_TRUE(answerAlert());
    ASSERT_TRUE(runUntil([this] { return hasEvent("splash:fallback"); }));
    EXPECT_TRUE(hasEvent("splash:fallback {\"email\":\"player@example.com\"}"));
    // Two logins for three heartbeats: the first heartbeat tried the stored session, the second
    // followed the silent re-login and the third the alert's button. The last alert leads to the
    // fallback without another login call.
    EXPECT_EQ(requests("login"), 2u);
    EXPECT_EQ(requests("heartbeat"), 3u);
    EXPECT_TRUE(loginProcess->casinoStartsAsked.empty());
    // Showing the fallback login does not end the login: it still counts as running, and no casino
    // start has been asked for.
    EXPECT_TRUE(loginProcess->isLoginRunning());
    EXPECT_TRUE(hasEvent("firebase:login_error_screen"));
    // Looks at every matching event, so a repeated report is checked too. The report may name the
    // login type and whether a password is saved, but not the address.
    for (const auto& e : events) {
        if (e.rfind("firebase:login_error_screen", 0) == 0) {
            EXPECT_EQ(e.find("player@example.com"), std::string::npos) << e;
            EXPECT_NE(e.find("\"login_type\":\"email\""), std::string::npos) << e;
            EXPECT_NE(e.find("\"password_saved\":true"), std::string::npos) << e;
        }
    }
}

}  // namespace

namespace {

TEST_F(LoginFlowTest, ADeepLinkLogsInDirectlyAndItsValueIsNeverSentTwice) {
    storeSession("old-session", kPlayer);
    // Only the first userLogin is answered with the 500; the one for transfer-2 gets the server's
    // normal reply.
    reply("userLogin", {{"@replies", {errorStep(500, 1)}}, {"@after", "fallback"}});
    plugin->setStartingParams({{"dl", "transfer-1"}});

    // The first try fails: the stored session is confirmed instead.
    loginProcess->autoLogin();
    ASSERT_TRUE(waitForCasinoStarts(1));
    // A failed try still counts as sent, which is why the second autoLogin with transfer-1 must
    // not repeat it.
    EXPECT_EQ(bodyOf("userLogin"), json({{"type", "directLogin"}, {"dl", "transfer-1"}, {"deviceId", "testserver-device-0001"}}));
    EXPECT_EQ(bodyOf("heartbeat").value("sessionId", ""), "old-session");

    // The same value again: not sent a second time.
    loginProcess->autoLogin();
    // The count is a running total over the whole test, so 2 means one more start after the first.
    ASSERT_TRUE(waitForCasinoStarts(2));
    EXPECT_EQ(requests("userLogin"), 1u);

    // A new value replaces the stored session before it is confirmed.
    plugin->setStartingParams({{"dl", "transfer-2"}});
    loginProcess->autoLogin();
    ASSERT_TRUE(waitForCasinoStarts(3));
    EXPECT_EQ(requests("userLogin"), 2u);
    EXPECT_EQ(bodyOf("userLogin", 1).value("dl", ""), "transfer-2");
    // Each of the three logins confirms its session once, so index 2 is the heartbeat of the last
    // one. It must already carry the id that came with transfer-2, not old-session.
    EXPECT_EQ(bodyOf("heartbeat", 2).value("sessionId", ""), "testserver-direct-session-1");
    EXPECT_EQ(credential("session.id"), "testserver-direct-session-1");
    EXPECT_EQ(fileTable("session")["user"]["id"], "testserver-direct-1");
    // Neither a stored session nor a transferred one counts as a new user.
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({false, false, false}));
}

TEST_F(LoginFlowTest, ALostSessionIsIgnoredDuringALoginAndOpensTheFallbackLoginAfterTheCasinoStart) {
    storeSession("old-session", kPlayer);
    storeRecord({{"lastLoginType", "email"}, {"email", "player@example.com"}, {"password", "secret-pw"}});
    loginProcess->autoLogin();
    // Called right after autoLogin, before the runtime is driven, so the login is certain to be
    // still under way.
    loginProcess->logoutError();
    EXPECT_FALSE(hasEvent("splash:fallback"));
    ASSERT_TRUE(waitForCasinoStarts(1));
    EXPECT_EQ(loginProcess->casinoStartsAsked.size(), 1u);

    // Cleared so that the splash events checked below can only come from the second call, not from
    // the login before it.
    events.clear();
    loginProcess->logoutError();
    // The counter includes the call that was ignored during the login, so it shows calls received,
    // not logouts made.
    EXPECT_EQ(loginProcess->logoutErrors, 2);
    EXPECT_TRUE(connectionManager->hasLoggedOut.value_or(false));
    // Logged out with the stored tables kept; the fallback offers the registered e-mail.
    EXPECT_TRUE(hasEvent("splash:shown"));
    EXPECT_TRUE(hasEvent("splash:fallback {\"email\":\"player@example.com\"}"));
    // The credentials survive this kind of logout, unlike in cleanDirectPlay, which removes both
    // before it signs up.
    EXPECT_EQ(credential("session.id"), "old-session");
    EXPECT_EQ(credential("autologin.password"), "secret-pw");
    EXPECT_EQ(loginProcess->casinoStartsAsked.size(), 1u);
}

TEST_F(LoginFlowTest, PlayingAsANewGuestForgetsTheStoredLoginAndSignsUp) {
    storeSession("old-session", kPlayer);
    storeRecord({{"lastLoginType", "email"}, {"email", "player@example.com"}, {"password", "secret-pw"}});
    loginProcess->cleanDirectPlay();
    // Checked before the runtime is driven again, so the old credentials must be gone as soon as
    // the call returns. Later the sign-up writes new values under the same names.
    EXPECT_FALSE(credential("autologin.password"));
    EXPECT_FALSE(credential("session.id"));
    ASSERT_TRUE(waitForCasinoStarts(1));
    EXPECT_EQ(requests("quickSignup"), 1u);
    EXPECT_EQ(fileTable("autologin").value("lastLoginType", ""), "quick");
    EXPECT_EQ(credential("autologin.password"), LoginQuick::quickPlayPassword());
    // The start is reported as a new user although this device had a player before.
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({true}));
}

TEST_F(LoginFlowTest, TheEmailLoginOfThePlayerConfirmsItsSessionAndStartsTheCasinoOnce) {
    std::vector<int> failures;
    // An empty address is refused on the spot: the callback gets LOGIN_ERROR before emailLogin
    // returns, and no request goes out.
    loginProcess->emailLogin("", "pw", [&](int state) { failures.push_back(state); });
    EXPECT_EQ(failures, std::vector<int>({LOGIN_ERROR}));
    EXPECT_EQ(requests("login"), 0u);

    loginProcess->emailLogin("player@example.com", "secret-pw", [&](int state) { failures.push_back(state); });
    ASSERT_TRUE(waitForCasinoStarts(1));
    // No autoLogin ran before, so the device id is still the dev-1 from SetUp, not the testserver
    // id seen in the other tests.
    EXPECT_EQ(bodyOf("login"), json({{"password", "secret-pw"}, {"email", "player@example.com"}, {"deviceId", "dev-1"}}));
    EXPECT_EQ(fileTable("autologin"), json({{"lastLoginType", "email"}, {"email", "player@example.com"}}));
    EXPECT_EQ(credential("autologin.password"), "secret-pw");
    EXPECT_EQ(bodyOf("heartbeat").value("sessionId", ""), "testserver-login-session-1");
    // Still the one entry of the first call: a successful login does not call the failure
    // callback.
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({false}));
}

}  // namespace

namespace {

TEST_F(LoginFlowTest, AStoredGoogleLoginWithoutTheNativeSignInEndsInTheFallbackLogin) {
    // Takes away the backend that SetUp installed. The google record holds no token of its own, so
    // without the plugin there is nothing to send to sso/google.
    engine::platform::nativePlugin().setBackend(nullptr);
    storeSession("old-session", kPlayer);
    storeRecord({{"lastLoginType", "google"}});
    reply("heartbeat", steps({errorStep(403, 6)}));
    loginProcess->autoLogin();
    ASSERT_TRUE(runUntil([this] { return hasEvent("splash:fallback"); }));
    EXPECT_EQ(requests("sso/google"), 0u);
    // The refused session must not start the casino either, nor may the login slip into a guest
    // sign-up that would.
    EXPECT_TRUE(loginProcess->casinoStartsAsked.empty());
}

}  // namespace

namespace {

// A banner layer that counts how often it was made to go.
class CountingBannerLayer : public BannerLayerHooks {
public:
    // Empty because the logout test is interested in forceHide alone.
    void show(const notificationDataVO&, std::function<void(const notificationDataVO&)>) override {}
    void forceHide() override { ++hides; }
    void onForceHideNotification() override {}
    int hides = 0;
};

TEST_F(LoginFlowTest, TheLogoutResetsTheFeatureOwnersAndKeepsTheStoredLoginUnlessAskedToClear) {
    // Static: the screen manager keeps only a pointer to it.
    static CountingBannerLayer banner;
    // The object outlives a run of the test, so the count is set back for when the test is
    // repeated in the same process.
    banner.hides = 0;
    uiManager->setBannerLayer(&banner);
    int round = 0;
    // Both kinds of logout run in one test, and everything is filled in again for each round. The
    // counters for banner hides and wheel resets are not cleared in between; they must equal the
    // round number, which shows one call per logout.
    for (bool clearSession : {false, true}) {
        SCOPED_TRACE(clearSession);
        ++round;
        storeSession("old-session", kPlayer);
        storeRecord({{"lastLoginType", "email"}, {"email", "player@example.com"}, {"password", "secret-pw"}});
        dataManager->setFacebookToken("fb-token");
        dataManager->setLocalConfigValue("last-interstitial-shown", 12);
        connectionManager->setLoginStatus(true);
        // What the ending session left with the owners.
        welcomeWheelManager->autoOpenBlocked = false;
        offerParserManager->offerVisible = true;
        // The end lies ahead of the server time, so the starter offer is still running when the
        // logout comes.
        dataManager->setLocalConfigValue(TutorialManager::kOfferEndKey, dataManager->getServerTime() + 3600);
        treasureCardManager->updateData({{"cards", {{{"cardId", 1}}}}});
        eventManager->refreshFromServer(json::parse(R"([{"slug": "summer", "event_type": "competition",
            "mobileTeasers": {"helpteaser": {"slug": "summer-help", "autostart": true}}}])"), true);
        // Confirms that the teaser was really taken in; otherwise the null record expected after
        // the logout would be true from the start.
        ASSERT_EQ(eventManager->getAutoStartInfoTeaser().eventSlug, "summer");
        roadToVegasManager->journeyState = json{{"journey", true}};
        maxBetMania->setBetSize(50);
        maxBetMania->setCount(3);
        maxBetMania->setMaxCount(10);
        maxBetMania->setGameMaxBet(500);
        loyaltyManager->setBlockServerOffers(false);
        loyaltyManager->setLoyaltyLevelUpPoints(250);
        // Leaves a pause behind on purpose: the logout has to lift it.
        connectionManager->pauseHeartbeat();
        // Read just before the logout, so the check below sees this logout's step alone: exactly
        // one, in both rounds.
        const auto generation = loginSession->generation();

        initAppLogin->logout(clearSession);
        EXPECT_TRUE(connectionManager->hasLoggedOut.value_or(false));
        EXPECT_EQ(loginSession->generation(), generation + 1);
        EXPECT_TRUE(dataManager->getLocalConfigValue("last-interstitial-shown").is_null());
        const auto& crumbs = apteligentManager->breadcrumbs;
        EXPECT_NE(std::find(crumbs.begin(), crumbs.end(), "LOGOUT!"), crumbs.end());
        EXPECT_TRUE(welcomeWheelManager->autoOpenBlocked);
        EXPECT_EQ(welcomeWheelManager->resets, round);
        // One sum stands for four checks. The values set above, 50, 3, 10 and 500, come to 563, so
        // a single one left behind keeps the result away from 0.
        EXPECT_EQ(maxBetMania->getBetSize() + maxBetMania->getCurrentSpins() + maxBetMania->getMaxSpins() +
                      maxBetMania->getGameMaxBet(),
                  0);
        EXPECT_FALSE(offerParserManager->isOfferVisible());
        EXPECT_FALSE(tutorialManager->isActive());
        EXPECT_EQ(tutorialManager->getCurrentStep(), 0);
        EXPECT_EQ(tutorialManager->getStartPackOfferCountDown(), 1) << "the starter offer is over";
        EXPECT_FALSE(treasureCardManager->hasData()) << "the player's cards go";
        EXPECT_EQ(eventManager->getAutoStartInfoTeaser().record, nullptr);
        EXPECT_FALSE(roadToVegasManager->hasData());
        EXPECT_EQ(banner.hides, round);
        EXPECT_TRUE(loyaltyManager->serverLayersBlocked());
        EXPECT_EQ(loyaltyManager->getLoyaltyPointsPerLevel(), 0);
        // A pause of the ended session does not drop the next login heartbeat.
        EXPECT_FALSE(connectionManager->isHeartbeatPaused());
        // From here the result depends on the round: with false the session id, password,
        // autologin table and Facebook token all stay, with true all four are gone. The resets
        // above must happen either way.
        EXPECT_EQ(credential("session.id").has_value(), !clearSession);
        EXPECT_EQ(credential("autologin.password").has_value(), !clearSession);
        EXPECT_EQ(fileTable("autologin").is_null(), clearSession);
        EXPECT_EQ(dataManager->getFacebookToken().empty(), clearSession);
    }
    // Detaches the layer so that hides caused by later tests do not reach this counter.
    uiManager->setBannerLayer(nullptr);
}

}  // namespace
