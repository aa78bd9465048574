// The login session against the test server: the update reminder of the
// login heartbeat, a new login after a logout with the old login's delayed
// steps silent, and the screen reset's first step.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "src/init/initAppLogin.h"
#include "src/init/loginProcess.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "src/view/updatereminder/updateReminder.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/src/login/LoginTest.h"

namespace {

using nlohmann::json;

class SessionTest : public LoginTest {};

// The overlays' trace lines ("show <path>", "refused <path>", ...), while a test observes them.
std::vector<std::string> gOverlays;

void observeOverlays(const std::string& line) {
    auto parsed = json::parse(line, nullptr, false);
    if (parsed.is_object() && parsed.value("kind", "") == "overlay") {
        gOverlays.push_back(parsed.value("action", "") + " " + parsed.value("name", ""));
    }
}

bool traced(const std::string& entry) { return std::find(gOverlays.begin(), gOverlays.end(), entry) != gOverlays.end(); }

struct UpdateRow {
    const char* name;
    bool force;
};

class LoginUpdateTest : public SessionTest, public ::testing::WithParamInterface<UpdateRow> {};

// The login heartbeat comes while the splash's opening still blocks scene
// changes: the reminder opens when the block ends, never refused; a forced
// one holds the login on screen, the other lets it go on.
TEST_P(LoginUpdateTest, TheLoginHeartbeatsReminderOpensAfterTheSplashsBlock) {
    const bool force = GetParam().force;
    initAppLogin->setHeartbeatSender({});  // the real login heartbeat
    json heartbeat = LoopbackServer::scenarioCopy("heartbeat");
    heartbeat["update"] = {{"currentVersion", "4_7_1"}, {"force", force}};
    reply("heartbeat", heartbeat);
    storeSession("old-session", kPlayer);
    gOverlays.clear();
    engine::trace::setObserver(&observeOverlays);

    loginProcess->autoLogin();
    ASSERT_TRUE(runUntil([] { return uiManager->getCurrentOverlayName() == UpdateReminder::kName; }));
    EXPECT_TRUE(traced(std::string("show ") + UpdateReminder::kName));
    EXPECT_FALSE(traced(std::string("refused ") + UpdateReminder::kName));

    engine::runtime().runUntil([] { return false; }, 300);
    engine::runtime().advance(10000);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), UpdateReminder::kName) << "the reminder stays until the player leaves it";
    EXPECT_TRUE(loginProcess->casinoStartsAsked.empty());
    uiManager->hideOverlay();
    engine::runtime().advance(1000);
    if (force) {
        EXPECT_TRUE(loginProcess->casinoStartsAsked.empty());
    } else {
        EXPECT_EQ(loginProcess->casinoStartsAsked.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Login, LoginUpdateTest,
                         ::testing::Values(UpdateRow{"Forced", true}, UpdateRow{"Optional", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The first login's heartbeat fails and its retry is due a second later;
// the player plays as a new guest before it: the retry belongs to the ended
// session and never runs into the new login.
TEST_F(SessionTest, ALogoutThenANewLoginLeavesTheOldLoginsDelayedStepsSilent) {
    storeSession("old-session", kPlayer);
    reply("heartbeat", steps({{{"http", 500}, {"empty", true}}}));
    loginProcess->autoLogin();
    ASSERT_TRUE(runUntil([] { return loginSession->pendingSteps() == 1; }));
    const auto firstSession = loginSession->generation();

    loginProcess->cleanDirectPlay();
    EXPECT_EQ(loginSession->generation(), firstSession + 1);
    ASSERT_TRUE(waitForCasinoStarts(1));
    engine::runtime().advance(2000);
    EXPECT_FALSE(hasEvent("splash:fallback"));
    EXPECT_EQ(requests("heartbeat"), 2u);
    EXPECT_EQ(loginProcess->casinoStartsAsked, std::vector<bool>({true}));
}

TEST_F(SessionTest, TheScreenResetHidesTheSplashsLoginViewsFirst) {
    uiManager->showSplash();
    uiManager->showBannedLogin();
    events.clear();
    uiManager->reset(false);
    EXPECT_EQ(events, std::vector<std::string>({"splash:hideFallback"}));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), "src.view.scenes.splash");

    uiManager->showFallbackLogin(nullptr);
    events.clear();
    uiManager->reset();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "splash:hideFallback");
    EXPECT_EQ(events[1], "splash:closed");
}

}  // namespace
