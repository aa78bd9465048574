// The lobby milestone through the app's own start against the in-process
// test server: a tap on a game icon of the lobby posts "play", the slot scene
// holds the platform's web view at the session's page, and the top bar's back
// button returns to the lobby.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/net/NetSettings.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/WebView.h"
#include "main.h"
#include "src/init/initAppEnvironment.h"
#include "src/manager/uiManager.h"
#include "src/view/webview/webView.h"
#include "testserver/server.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/AppTest.h"

namespace {

bool gInLobby = false;

void watchCasinoStart(const std::string& line) {
    if (line.find("\"kind\":\"casinoStart\"") == std::string::npos) return;
    auto step = nlohmann::json::parse(line, nullptr, false);
    if (step.is_object() && step.value("step", 0) == 22) gInLobby = true;
}

std::shared_ptr<engine::DisplayObject> named(const std::shared_ptr<engine::DisplayObject>& root,
                                             const std::string& name) {
    if (!root) return nullptr;
    if (root->name() == name) return root;
    if (auto group = std::dynamic_pointer_cast<engine::Group>(root))
        for (const auto& child : group->children())
            if (auto hit = named(child, name)) return hit;
    return nullptr;
}

class LobbyGameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::files().setResourceDir(APP_RESOURCE_DIR);
        server().reset();
        ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
        alerts = engine::platform::ScriptedAlerts::install();
        gInLobby = false;
        engine::trace::setObserver(&watchCasinoStart);
        initAppEnvironment->serverOverride = server().url("/");
    }
    void TearDown() override {
        engine::trace::setObserver(nullptr);
        engine::platform::alerts().setBackend(nullptr);
        (void)engine::net::setExtraCaFile({});
        AppTest::TearDown();
    }
    static testserver::Server& server() { return LoopbackServer::get(); }
    static bool runUntil(const std::function<bool()>& done) { return engine::runtime().runUntil(done, 15000); }
    static GameWebViewScene* slot() {
        return uiManager->isGameWebViewOnTop() ? dynamic_cast<GameWebViewScene*>(uiManager->getCurrentScene())
                                               : nullptr;
    }

    std::shared_ptr<engine::platform::ScriptedAlerts> alerts;
};

TEST_F(LobbyGameTest, AGameIconOfTheLobbyOpensTheGameAndTheBackButtonReturns) {
    entry::main();
    engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    ASSERT_TRUE(runUntil([] { return gInLobby; })) << "the casino start did not end in the lobby";
    engine::runtime().advance(1500);  // the icons are set up and past the start's scene block

    auto icon = named(engine::stage().root(), "lobby.gameIcon.book-of-glimmer");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(engine::input::tap(*icon));
    ASSERT_TRUE(runUntil([] { return slot() != nullptr; })) << "the slot scene did not open";
    ASSERT_EQ(server().requests("/play").size(), 1u);
    EXPECT_EQ(slot()->gameSlug(), "book-of-glimmer");
    EXPECT_EQ(uiManager->getCurrentSceneName(), GameWebViewScene::kModule);
    ASSERT_EQ(engine::platform::webViews().all().size(), 1u);
    EXPECT_EQ(engine::platform::webViews().all()[0]->url(), slot()->link());
    EXPECT_EQ(slot()->link().rfind(server().url("/games/demo.html"), 0), 0u) << slot()->link();

    engine::platform::webViews().all()[0]->pageLoaded();
    engine::runtime().advance(5500);  // past the game start's block of scene changes
    auto back = named(engine::stage().root(), "mainbar.back");
    ASSERT_TRUE(back);
    ASSERT_TRUE(engine::input::tap(*back));
    ASSERT_TRUE(runUntil([] { return uiManager->isInLobby(); })) << "the back button did not return";
    engine::runtime().advance(1000);
    EXPECT_TRUE(named(engine::stage().root(), "lobby.gameIcon.book-of-glimmer"));
    EXPECT_TRUE(engine::platform::webViews().all().empty());
    EXPECT_TRUE(engine::platform::alerts().shown().empty());
}

}  // namespace
