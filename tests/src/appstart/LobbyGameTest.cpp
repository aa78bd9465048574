// The lobby milestone through the app's own start against the in-process
// test server: a tap on a game icon of the lobby posts "play", the slot scene
// holds the platform's web view at the session's page, and the top bar's back
// button returns to the lobby.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/uiManager.h"
#include "src/view/webview/webView.h"
#include "tests/src/appstart/InProcessAppTest.h"

namespace {

GameWebViewScene* slot() {
    return uiManager->isGameWebViewOnTop() ? dynamic_cast<GameWebViewScene*>(uiManager->getCurrentScene()) : nullptr;
}

class LobbyGameTest : public InProcessAppTest {};

TEST_F(LobbyGameTest, AGameIconOfTheLobbyOpensTheGameAndTheBackButtonReturns) {
    ASSERT_TRUE(startToLobby()) << "the casino start did not end in the lobby";
    engine::runtime().advance(1500);  // the icons are set up and past the start's scene block

    auto icon = named(engine::stage().root(), "lobby.gameIcon.book-of-glimmer");
    ASSERT_TRUE(icon);
    ASSERT_TRUE(engine::input::tap(*icon));
    ASSERT_TRUE(runUntil([] { return slot() != nullptr; })) << "the slot scene did not open";
    const auto plays = server().requests("/play");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(nlohmann::json::parse(plays.back().body, nullptr, false).value("gameId", 0), 1) << "the tapped game's id";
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
