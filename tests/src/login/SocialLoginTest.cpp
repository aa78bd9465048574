/*
 * Drives the Facebook, Google and VK sign-ins of a guest who is already playing, from the scripted
 * answer of the platform to the requests the test server receives. A test scripts the sign-in,
 * calls one of the `connect` methods of `loginProcess` and runs the loop until the casino is asked
 * to start or an error state arrives in `failures`. It then compares the request bodies, the
 * auto-login file and the credential entries. The scripts and server replies have to be set before
 * the connect call, as the sign-in uses them up while the loop runs.
 */
#include <gtest/gtest.h>

#include "engine/platform/signin/Facebook.h"
#include "src/init/appLoginStates.h"
#include "src/init/loginProcess.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleManager.h"
#include "src/manager/vkManager.h"
#include "tests/src/login/LoginTest.h"

namespace {

using nlohmann::json;
using engine::platform::FacebookEvent;

// Stored under the session id "guest-session", which the connection requests below must carry.
const json kGuest = {{"id", "testserver-guest-1"}, {"email", "guest-1@guest.invalid"}, {"level", 3}};

// Adds a playing guest to the login fixture, so that a sign-in starts as a connection to an
// existing session and not as a first login.
class SocialLoginTest : public LoginTest {
protected:
    // The base set-up has to come first, because the lines after it use the plug-in and the
    // stores.
    void SetUp() override {
        LoginTest::SetUp();
        plugin->useDeviceProfile("android");
        // A guest who is playing: configuration, session and player held.
        dataManager->setConfig({{"config", {{"revision", 1}}}});
        // The order matters: the next line loads the session table that this one stores and makes
        // it the held player.
        storeSession("guest-session", kGuest);
        dataManager->saveServiceUser(dataManager->loadTable("session"), false);
    }
    // The error states in the order they arrive. The callback from `onError()` holds `this`, so it
    // must not be called after the fixture is gone.
    std::vector<int> failures;
    LoginProcess::ErrorCallback onError() {
        return [this](int state) { failures.push_back(state); };
    }
};

// `phase` is both the scripted result and the test's name. `connects` chooses which half of the
// test runs.
struct FacebookPhase {
    const char* phase;
    bool connects;
    // The file as it lies on disk. The token is kept in a credential entry, so a row with a stored
    // token still expects a file without one.
    json recordAfter;  // the auto-login file afterwards
    std::optional<std::string> tokenEntryAfter;
};

class FacebookPhaseTest : public SocialLoginTest, public ::testing::WithParamInterface<FacebookPhase> {};

// Starts from a record with an older token, so that the three outcomes can be told apart: replaced
// by the new token, removed, or left as it was.
TEST_P(FacebookPhaseTest, TheSignInPhaseDecidesTheOutcome) {
    const auto& c = GetParam();
    storeRecord({{"lastLoginType", "facebook"}, {"token", "old-fb-token"}});
    auto facebook = engine::platform::ScriptedFacebook::install();
    facebook->scriptLogin({"session", c.phase, c.connects ? "fb-token-1" : ""});
    // The counter is not reset for the test, so the growth is what counts.
    const int changesBefore = connectionManager->changeEvents;

    loginProcess->connectFacebook(onError());
    if (c.connects) {
        ASSERT_TRUE(waitForCasinoStarts(1));
        // The guest's session id goes along, which ties the Facebook identity to the player
        // already in the game.
        EXPECT_EQ(bodyOf("facebookConnect"),
                  json({{"accessToken", "fb-token-1"}, {"deviceId", "dev-1"}, {"sessionId", "guest-session"}}));
        EXPECT_GT(connectionManager->changeEvents, changesBefore);
        // The connection runs the whole automatic login again.
        EXPECT_EQ(loginProcess->autoLogins, 1);
        EXPECT_EQ(requests("heartbeat"), 1u);
        EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({false}));
        EXPECT_TRUE(failures.empty());
    } else {
        // No casino start will come here, so the error callback is the signal that the attempt has
        // ended.
        ASSERT_TRUE(runUntil([this] { return !failures.empty(); }));
        EXPECT_EQ(failures, std::vector<int>({LOGIN_ERROR}));
        EXPECT_EQ(requests("facebookConnect"), 0u);
        EXPECT_FALSE(loginProcess->isLoginRunning());
        EXPECT_TRUE(loginProcess->casinoStartsAsked.empty());
    }
    // Exactly one sign-in call with these two permissions, whatever the outcome.
    EXPECT_EQ(facebook->logins(), std::vector<std::vector<std::string>>({{"public_profile", "email"}}));
    EXPECT_EQ(fileTable("autologin"), c.recordAfter);
    EXPECT_EQ(credential("autologin.token"), c.tokenEntryAfter);
}

// A failed sign-in empties the token in the file and drops the credential entry; a cancelled one
// leaves the record and "old-fb-token" alone.
INSTANTIATE_TEST_SUITE_P(
    Phases, FacebookPhaseTest,
    ::testing::Values(FacebookPhase{"login", true, {{"lastLoginType", "facebook"}}, "fb-token-1"},
                      FacebookPhase{"loginFailed", false, {{"lastLoginType", "facebook"}, {"token", ""}}, std::nullopt},
                      FacebookPhase{"loginCancelled", false, {{"lastLoginType", "facebook"}}, "old-fb-token"}),
    [](const auto& param) { return std::string(param.param.phase); });

// The connection is refused with 400/111, and the same token is then sent to the login request.
// The player leaves the guest session for the account that owns the identity.
TEST_F(SocialLoginTest, AFacebookIdentityOfAnotherAccountLogsIntoThatAccount) {
    auto facebook = engine::platform::ScriptedFacebook::install();
    facebook->scriptLogin({"session", "login", "fb-token-2"});
    reply("facebookConnect", {{"@replies", {errorStep(400, 111)}}, {"@after", "last"}});

    loginProcess->connectFacebook(onError());
    ASSERT_TRUE(waitForCasinoStarts(1));
    // Unlike the connection's body this one has no session id, since it opens a new session.
    EXPECT_EQ(bodyOf("facebookLogin"), json({{"accessToken", "fb-token-2"}, {"age", true}, {"deviceId", "dev-1"}}));
    EXPECT_EQ(credential("session.id"), "testserver-facebook-session-1");
    // The heartbeat must already use the new session; the guest's id here would keep the old
    // player alive.
    EXPECT_EQ(bodyOf("heartbeat").value("sessionId", ""), "testserver-facebook-session-1");
    EXPECT_EQ(credential("autologin.token"), "fb-token-2");
    EXPECT_EQ(dataManager->getFacebookToken(), "fb-token-2");
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({false}));
    EXPECT_TRUE(failures.empty());
}

TEST_F(SocialLoginTest, AGoogleSignInAnswersOnceAndASecondTokenIsIgnored) {
    // On Android the sign-in asks for a refreshed token 1000 ms later: two token events.
    plugin->scriptGoogleToken("google-token-1");
    // Comes after the first token, when the login with that one is already under way.
    plugin->scriptGoogleToken("google-token-2", engine::platform::Timing::after(5));

    loginProcess->connectGoogle(onError());
    ASSERT_TRUE(waitForCasinoStarts(1));
    // Waits for the second token to arrive and be counted. Without this the single request below
    // would prove nothing, as the second event might still be on its way.
    ASSERT_TRUE(runUntil([] { return googleManager->ignoredTokens == 1; }));
    EXPECT_EQ(requests("sso/google"), 1u);
    EXPECT_EQ(bodyOf("sso/google").value("idToken", ""), "google-token-1");
    // The Google record names just the type; no token is written to the file.
    EXPECT_EQ(fileTable("autologin"), json({{"lastLoginType", "google"}}));
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({false}));
}

// The same failure is run over two records. The Google one is removed, while the email one belongs
// to another way of logging in and must survive.
TEST_F(SocialLoginTest, AFailedGoogleSignInRemovesOnlyAGoogleRecord) {
    reply("sso/google", {{"@replies", {errorStep(400, 1)}}, {"@after", "last"}});
    storeRecord({{"lastLoginType", "google"}});
    plugin->scriptGoogleToken("google-token-1");
    loginProcess->connectGoogle(onError());
    ASSERT_TRUE(runUntil([this] { return !failures.empty(); }));
    // A null table means that the file is gone.
    EXPECT_TRUE(fileTable("autologin").is_null());

    storeRecord({{"lastLoginType", "email"}, {"email", "player@example.com"}, {"password", "pw"}});
    plugin->scriptGoogleToken("google-token-2");
    loginProcess->connectGoogle(onError());
    // `failures` still holds the first error, so the second attempt is over at a size of 2.
    ASSERT_TRUE(runUntil([this] { return failures.size() == 2; }));
    EXPECT_EQ(fileTable("autologin").value("lastLoginType", ""), "email");
    EXPECT_EQ(failures, std::vector<int>({LOGIN_ERROR, LOGIN_ERROR}));
    EXPECT_TRUE(loginProcess->casinoStartsAsked.empty());
}

TEST_F(SocialLoginTest, OnAndroidTheVkSignInIsAskedTwiceAndOnlyTheFirstAnswerCounts) {
    // The first call stays silent; the second, 500 ms later, answers; a
    // late answer to the first would not count again.
    plugin->scriptVkAnswer({}, engine::platform::Timing::neverAnswer());
    // The first value is the error flag, then come token, user id and email.
    plugin->scriptVkAnswer({false, "vk-token", "vk-user", "vk@example.com"});
    reply("vkLogin", {{"@replies", {errorStep(403, 6)}}, {"@after", "fallback"}});

    loginProcess->connectVK(onError());
    ASSERT_TRUE(waitForCasinoStarts(1));
    const auto calls = plugin->argsOf("vkLogin");
    ASSERT_EQ(calls.size(), 2u);
    // The argument differs between the two calls: true first, then false.
    EXPECT_EQ(calls[0], json::array({true}));
    EXPECT_EQ(calls[1], json::array({false}));
    // The connection form was refused (403/6): the login form follows with the same identity.
    ASSERT_EQ(requests("vkLogin"), 2u);
    EXPECT_EQ(bodyOf("vkLogin", 0),
              json({{"vkAccessToken", "vk-token"}, {"vkUserId", "vk-user"}, {"age", true}, {"deviceId", "dev-1"},
                    {"sessionId", "guest-session"}, {"vkEmail", "vk@example.com"}}));
    // The second form drops the session id and adds the plain `id` and `email` next to the VK
    // ones. The comparison ignores the order of the keys.
    EXPECT_EQ(bodyOf("vkLogin", 1),
              json({{"vkAccessToken", "vk-token"}, {"id", "vk-user"}, {"vkUserId", "vk-user"}, {"age", true},
                    {"deviceId", "dev-1"}, {"email", "vk@example.com"}, {"vkEmail", "vk@example.com"}}));
    EXPECT_EQ(credential("autologin.token"), "vk-token");
    EXPECT_EQ(vkManager->getVkUserId(), "vk-user");
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({false}));
    EXPECT_TRUE(failures.empty());
}

// An old email is held beforehand, so the empty one afterwards shows that the error answer cleared
// it. The attempt ends before any request to the server.
TEST_F(SocialLoginTest, AVkErrorAnswerClearsTheHeldValuesAndFails) {
    vkManager->setVkEmail("old@example.com");
    plugin->scriptVkAnswer({true, "", "", ""});
    loginProcess->connectVK(onError());
    ASSERT_TRUE(runUntil([this] { return !failures.empty(); }));
    EXPECT_EQ(failures, std::vector<int>({LOGIN_ERROR}));
    EXPECT_EQ(vkManager->getVkEmail(), "");
    EXPECT_EQ(requests("vkLogin"), 0u);
    EXPECT_FALSE(loginProcess->isLoginRunning());
}

}  // namespace
