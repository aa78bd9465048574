#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/init/appLoginStates.h"
#include "src/init/initAppLogin.h"
#include "src/init/login/loginQuick.h"
#include "src/init/loginProcess.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/login/LoginTest.h"

namespace {

using nlohmann::json;

const json kPlayer = {{"id", "old-player"}, {"email", "player@example.com"}, {"level", 7}};

class LoginFlowTest : public LoginTest {};

TEST_F(LoginFlowTest, AFreshDeviceSignsUpAQuickPlayGuestAndStartsTheCasinoAsNewUser) {
    double signupAnswered = -1;
    loginProcess->autoLogin();
    ASSERT_TRUE(runUntil([&] {
        if (signupAnswered < 0 && dataManager->getSessionID() == "testserver-quick-session-1") {
            signupAnswered = engine::runtime().getTimer();
        }
        return !loginProcess->casinoStartsAsked.empty();
    }));

    // The sign-up message: the quick-play password, the device and the age.
    EXPECT_EQ(requests("init"), 1u);
    EXPECT_EQ(bodyOf("quickSignup"),
              json({{"password", LoginQuick::quickPlayPassword()}, {"deviceId", "testserver-device-0001"}, {"age", true}}));
    // Secrets only in the credential store.
    const json session = fileTable("session");
    EXPECT_EQ(session["user"]["id"], "testserver-guest-1");
    EXPECT_FALSE(session["session"].contains("id"));
    EXPECT_EQ(credential("session.id"), "testserver-quick-session-1");
    EXPECT_EQ(fileTable("autologin"), json({{"lastLoginType", "quick"}, {"email", "guest-1@guest.invalid"}}));
    EXPECT_EQ(credential("autologin.password"), LoginQuick::quickPlayPassword());

    // The new session is confirmed by the login heartbeat 50 ms after the sign-up.
    ASSERT_EQ(heartbeatTimes.size(), 1u);
    EXPECT_DOUBLE_EQ(heartbeatTimes[0] - signupAnswered, InitAppLogin::kFirstStartCheckDelayMs);
    EXPECT_EQ(bodyOf("heartbeat").value("sessionId", ""), "testserver-quick-session-1");
    EXPECT_FALSE(connectionManager->hasLoggedOut.value_or(true));

    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({true}));
    EXPECT_EQ(initAppLogin->getLoginStatus(), LOGIN_OK);
    EXPECT_FALSE(loginProcess->isLoginRunning());
    EXPECT_FALSE(hasEvent("splash:fallback"));
    // The progress labels in their order.
    std::vector<std::string> labels;
    for (const auto& e : events) {
        if (e.rfind("splash:progress ", 0) == 0) labels.push_back(e.substr(16));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "4", "5", "6", "7", "7", "8"}));
}

}  // namespace
