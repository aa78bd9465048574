#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/webViewManager.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "tests/src/lobby/GameLaunchTest.h"

namespace {

using nlohmann::json;

// Keeps the parameters of the selection screen's last showing.
class SelectionCapture : public Overlay {
public:
    void init(const OverlayParams& params) override { last = params; }
    void destroy() override {}
    inline static std::optional<OverlayParams> last;
};

class BetSizeSelectionTest : public GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        SelectionCapture::last.reset();
        uiManager->overlays().add(MBMClass::kSelectionOverlay, [] { return std::make_shared<SelectionCapture>(); });
        dataManager->setConfig({{"config", {{"revision", 1}, {"languages", {"de", "en"}},
                                            {"featureEnabled", {{"maxBetManiaV2", true}}},
                                            {"maxbetmania", {{"minLevel", 5}, {"continueButton", true}}}}}});
        dataManager->setUserField("level", 42);
        // After the configuration, which starts a new games list.
        dataManager->setGames(json::array({game("slot-a", json::object(), {{"jackpots", json::array({{{"minBetAmount", 400}}})}})}));
        maxBetMania->reset();
        maxBetMania->setBetSize(50);
        maxBetMania->setMaxCount(20);
        maxBetMania->setGameMaxBet(1000);
        enterLobby();
    }
    void TearDown() override {
        SelectionCapture::last.reset();
        GameLaunchTest::TearDown();
    }
    static void choose(bool challenge, double bet) {
        ASSERT_TRUE(SelectionCapture::last);
        const auto* onChoose = SelectionCapture::last->get<std::function<void(bool, double)>>("onChooseMaxBetFunc");
        ASSERT_TRUE(onChoose);
        (*onChoose)(challenge, bet);
    }
};

TEST_F(BetSizeSelectionTest, NothingOpensWhileOffOrBeforeAGameWasStarted) {
    maxBetMania->showSelection();
    EXPECT_FALSE(SelectionCapture::last) << "no game started in this run";
    nextSecond();
    launch("slot-a");
    ASSERT_TRUE(slot());
    uiManager->unblockSceneChanges();
    dataManager->setUserField("level", 4);
    maxBetMania->showSelection();
    EXPECT_FALSE(SelectionCapture::last) << "below the minimum level";
}

TEST_F(BetSizeSelectionTest, AChoiceRestartsTheRunningSlotAtTheChosenBet) {
    nextSecond();
    launch("slot-a");
    ASSERT_TRUE(slot());
    uiManager->unblockSceneChanges();
    maxBetMania->showSelection();
    ASSERT_TRUE(SelectionCapture::last);
    const auto& data = SelectionCapture::last->data();
    EXPECT_EQ(data["gameMaxBet"], 1000);
    EXPECT_EQ(data["maxBetMania"], 50);
    EXPECT_EQ(data["maxBetManiaSpins"], 20);
    EXPECT_EQ(data["showContinueButton"], true);
    // The running session's jackpots replace those of the list.
    EXPECT_EQ(data["jackpots"], gameManager->getLastPlayedGame()["jackpots"]);
    EXPECT_FALSE(data["jackpots"].empty());
    EXPECT_TRUE(SelectionCapture::last->get<std::function<void()>>("onCancelFunc"));

    server().setReply("play", {{"status", 200},
                               {"gameSession", {{"id", "session-2"}, {"url", server().url("/games/demo.html?bet=800")}}}});
    choose(false, 800);
    EXPECT_FALSE(maxBetMania->getUserChoosedNewMin());
    EXPECT_EQ(dataManager->lastBetAmount(), 50.0) << "the challenge's bet, whichever panel";
    ASSERT_TRUE(runUntil([] { return slot() && slot()->link().find("bet=800") != std::string::npos; }));
    EXPECT_EQ(bodies("play").back()["defaultBet"], 800);
    EXPECT_EQ(slot()->gameSlug(), "slot-a");

    // Back in the lobby the address comes and is not used.
    uiManager->unblockSceneChanges();
    uiManager->hideWebView();
    settle(1000);
    ASSERT_TRUE(uiManager->isInLobby());
    const auto plays = bodies("play").size();
    choose(true, 400);
    EXPECT_TRUE(maxBetMania->getUserChoosedNewMin());
    ASSERT_TRUE(runUntil([&] { return bodies("play").size() > plays; }));
    settle(1000);
    EXPECT_TRUE(uiManager->isInLobby());
    EXPECT_EQ(liveWebViews(), 0u);
}

TEST_F(BetSizeSelectionTest, TheSelectionScreenRestsFor24HoursFromTheTick) {
    EXPECT_TRUE(maxBetMania->isLayerEnabled()) << "nothing stored";
    engine::runtime().setDeviceTime(1'700'000'000);
    maxBetMania->setEnableLayer(true);
    EXPECT_EQ(dataManager->getLocalConfigValue(MBMClass::kTimerSetting), 1'700'000'000);
    engine::runtime().setDeviceTime(1'700'000'000 + 86400);
    EXPECT_FALSE(maxBetMania->isLayerEnabled()) << "the last second included";
    engine::runtime().setDeviceTime(1'700'000'000 + 86401);
    EXPECT_TRUE(maxBetMania->isLayerEnabled());
    engine::runtime().setDeviceTime(1'700'000'000 + 10);
    EXPECT_FALSE(maxBetMania->isLayerEnabled());
    maxBetMania->setEnableLayer(false);
    EXPECT_EQ(dataManager->getLocalConfigValue(MBMClass::kTimerSetting), 0);
    EXPECT_TRUE(maxBetMania->isLayerEnabled()) << "a stored 0";
}

TEST_F(BetSizeSelectionTest, ListenersAreKeptOverAReset) {
    int calls = 0;
    maxBetMania->addUpdateListener("a", [&] { ++calls; });
    maxBetMania->addUpdateListener("a", [&] { calls += 10; });  // replaces
    maxBetMania->reset();
    maxBetMania->notifyUpdateListener();
    EXPECT_EQ(calls, 10);
    maxBetMania->removeUpdateListener("a");
    maxBetMania->notifyUpdateListener();
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(maxBetMania->getBetSize(), 0);
}

}  // namespace
