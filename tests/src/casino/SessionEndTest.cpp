// The end of a login session as a player meets it against the test server:
// a session lost during the casino start leaves the fallback login standing
// (also through a resume after a long absence), and delayed push steps and
// background calls of the ended session stay silent.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/init/initAppLogin.h"
#include "src/init/initAppVuzidiStartup.h"
#include "src/init/loginProcess.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/vuzidiMain.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/casino/CasinoTest.h"

using nlohmann::json;

namespace {

constexpr const char* kSplash = "src.view.scenes.splash";

// The default scenario's reply for path, refused as a lost session.
json sessionLost(const std::string& path) {
    json copy = LoopbackServer::scenarioCopy(path);
    if (!copy.is_object()) copy = json::object();
    copy["status"] = 403;
    copy["errors"] = json::array({{{"code", 6}}});
    return copy;
}

json push(const char* type, json payload) {
    return {{"target", "user"}, {"type", type}, {"payload", std::move(payload)}};
}

}  // namespace

class SessionEndTest : public CasinoTest {};

class LostSessionTest : public SessionEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LostSessionTest, DuringTheCasinoStartLeavesTheFallbackLoginAndNoLobby) {
    reply(GetParam(), sessionLost(GetParam()));
    uiManager->showSplash();
    initAppVuzidiStartup->loadVuzidi();
    ASSERT_TRUE(engine::runtime().runUntil([] { return loginProcess->logoutErrors > 0; }, 10000));
    engine::runtime().runUntil([] { return false; }, 300);
    engine::runtime().advance(10000);

    const auto& run = initAppVuzidiStartup->stepsRun;
    EXPECT_EQ(std::find(run.begin(), run.end(), "startVuzidi"), run.end());
    EXPECT_NE(uiManager->getCurrentSceneName(), kMainLobbyScene);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), kSplash);
    EXPECT_EQ(splashView, "fallback");
    EXPECT_FALSE(connectionManager->isUserLoggedIn());
    // No try-again prompt over the fallback: a retry would be refused too.
    EXPECT_TRUE(engine::platform::alerts().openAlerts().empty());
    EXPECT_EQ(loginSession->pendingSteps(), 0u);

    // Back after a long absence: the fallback login is still what is shown.
    vuzidi->onSuspendApp();
    engine::runtime().advance(Vuzidi::kLongAbsenceSeconds * 1000);
    vuzidi->onResumeApp();
    engine::runtime().advance(1000);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), kSplash);
    EXPECT_EQ(splashView, "fallback");
    EXPECT_NE(uiManager->getCurrentSceneName(), kMainLobbyScene);
}

INSTANTIATE_TEST_SUITE_P(Casino, LostSessionTest, ::testing::Values("games", "prizetool/open"),
                         [](const auto& p) {
                             std::string name = p.param;
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

TEST_F(SessionEndTest, DelayedPushStepsOfALoggedOutPlayerNeverRun) {
    const std::string user = "session-end-player";
    auto plugin = engine::platform::FakeNativePlugin::install();
    dataManager->setUser({{"id", user}});
    setConfig({{"revision", 1}});
    casinoSocket->startWebSocketService({{"casinosocket", {{"host", "127.0.0.1"}, {"port", server().port()}}}});
    auto socket = casinoSocket->getSocketIO();
    ASSERT_TRUE(socket);
    ASSERT_TRUE(pumpIoUntil([&] { return socket->isConnected() && !socket->sid().empty(); }));

    // An offer 3 s later (then a coin reload), free spins 1 s later.
    ASSERT_EQ(server().push(user, "u", push("layer", {{"url", "https://offers.example.net/d"}, {"id", 5},
                                                      {"additionalParams", {{"addMobileDelay", true}}}})),
              1u);
    ASSERT_EQ(server().push(user, "u", push("freespins", json::object())), 1u);
    ASSERT_TRUE(pumpIoUntil([] { return loginSession->pendingSteps() == 2; }));

    initAppLogin->logout(false);
    engine::runtime().advance(5000);
    EXPECT_TRUE(offerManager->urlRequests.empty());
    EXPECT_EQ(plugin->count("callJSReloadCoinsZurivud"), 0);
    EXPECT_EQ(plugin->count("callJSStartVuzidiFreespinsZurivud"), 0);
    EXPECT_EQ(loginSession->pendingSteps(), 0u);
}

// A new login after a logout hears nothing of the old one's casino start:
// only the new start's steps run.
TEST_F(SessionEndTest, ALoginAfterALogoutRunsOnlyItsOwnCasinoStart) {
    initAppVuzidiStartup->loadVuzidi();
    ASSERT_TRUE(runSteps(3));
    initAppLogin->logout(false);

    connectionManager->setLoginStatus(true);
    const auto before = initAppVuzidiStartup->stepsRun.size();
    initAppVuzidiStartup->loadVuzidi();
    ASSERT_TRUE(runSteps(before + 22));
    engine::runtime().advance(21000);
    const auto& run = initAppVuzidiStartup->stepsRun;
    EXPECT_EQ(run.size(), before + 22) << "steps of the ended start ran on";
    EXPECT_EQ(std::count(run.begin(), run.end(), "startAsyncCalls"), 1);
    EXPECT_EQ(server().requests("/games").size(), 2u);
    EXPECT_EQ(uiManager->getCurrentSceneName(), kMainLobbyScene);
}
