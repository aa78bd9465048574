// Both layouts of the daily challenges overview over the lobby, drawn with
// the app's artwork: what they show of the held compilation, the game tap,
// the countdown's end and the offer block of the grid.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/dailyChallengesManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/gameManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/view/dailychallenges/overlay.h"
#include "src/view/dailychallenges/overlayV2.h"
#include "tests/src/lobby/LobbyBarsTest.h"
#include "tests/support/RecordedLaunch.h"

namespace {

using nlohmann::json;

json challenge(const json& title, const std::string& game, double progress, int status) {
    json c = {{"type", "spins"}, {"game", game}, {"progress", progress}, {"status", status}};
    if (!title.is_null()) c["title"] = title;
    return c;
}

class DailyOverviewTest : public LobbyBarsTest {
protected:
    void SetUp() override {
        LobbyBarsTest::SetUp();
        registerDailyChallengesOverlays(uiManager->overlays());
        gameManager->linkLaunch(&launch);
        dataManager->setServerTime(100000);
    }
    void TearDown() override {
        gameManager->linkLaunch(nullptr);
        dailyChallengesManager->reset();
        LobbyBarsTest::TearDown();
    }
    static void hold(json list, int completed = 1, std::int64_t end = 100000 + 3600) {
        auto& state = dailyChallengesManager->stateForTest();
        state.challenges = std::move(list);
        state.compilationId = 501;
        state.status = 0;
        state.end = end;
        state.challengesCompleted = completed;
    }
    static bool shown(const char* path) { return uiManager->getCurrentOverlayName() == path; }

    RecordedLaunch launch;
};

TEST_F(DailyOverviewTest, WithoutAListEitherLayoutClosesAtOnce) {
    for (const char* path : {DailyChallengesManager::kOverlay, DailyChallengesManager::kOverlayV2}) {
        SCOPED_TRACE(path);
        uiManager->showOverlay(path);
        EXPECT_FALSE(uiManager->isAnyOverlayShown());
    }
}

TEST_F(DailyOverviewTest, TheListShowsTitlesChecksAndPerCentAndItsThumbnailStartsTheGame) {
    hold(json::array({challenge("Spin 50 times", "book-of-glimmer", 0.5, 0), challenge(nullptr, "", 0.333, 0),
                      challenge("Win big", "", 1, 1)}));
    uiManager->showOverlay(DailyChallengesManager::kOverlay);
    ASSERT_TRUE(shown(DailyChallengesManager::kOverlay));
    settle(1200);
    EXPECT_TRUE(shows(find(std::string(DailyChallengesOverlay::kRow) + "0"), "50%"));
    EXPECT_TRUE(shows(find(std::string(DailyChallengesOverlay::kRow) + "1"), "?")) << "a missing title";
    EXPECT_TRUE(shows(find(std::string(DailyChallengesOverlay::kRow) + "1"), "33.3%"));
    EXPECT_TRUE(find(find(std::string(DailyChallengesOverlay::kRow) + "2"), DailyChallengesOverlay::kCheck));
    EXPECT_FALSE(find(find(std::string(DailyChallengesOverlay::kRow) + "2"), DailyChallengesOverlay::kProgress));
    EXPECT_EQ(dailyChallengesManager->getChallenges()[1]["title"], "?") << "written into the held record";
    EXPECT_TRUE(runUntil([] { return find(DailyChallengesOverlay::kThumbnail) != nullptr; }));
    EXPECT_TRUE(screenshot("daily-overview-list"));

    tap(DailyChallengesOverlay::kThumbnail);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    ASSERT_EQ(launch.starts.size(), 1u);
    EXPECT_EQ(launch.starts[0], "book-of-glimmer");
}

TEST_F(DailyOverviewTest, AnEndAlreadyPassedClosesAtTheFirstTick) {
    hold(json::array({challenge("Spin", "", 0.5, 0)}), 0, 100000 - 1);
    uiManager->showOverlay(DailyChallengesManager::kOverlay);
    ASSERT_TRUE(shown(DailyChallengesManager::kOverlay));
    engine::runtime().advance(999);
    EXPECT_TRUE(shown(DailyChallengesManager::kOverlay));
    engine::runtime().advance(1);
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
}

TEST_F(DailyOverviewTest, TheGridLeadsWithTheLoginEntryAndBlocksOffersWhileOpen) {
    json five = json::array();
    for (int i = 0; i < 5; ++i) five.push_back(challenge("Task " + std::to_string(i), "", i == 0 ? 1 : 0.5, i == 0));
    five[4]["game"] = "book-of-glimmer";
    five[4]["status"] = 1;
    hold(five, 2);
    uiManager->showOverlay(DailyChallengesManager::kOverlayV2);
    ASSERT_TRUE(shown(DailyChallengesManager::kOverlayV2));
    EXPECT_EQ(offerManager->hardBlocks.count(DailyChallengesOverlayV2::kOfferBlock), 1u);
    settle(1200);
    const std::string box = DailyChallengesOverlayV2::kBox;
    EXPECT_TRUE(find(box + "6"));
    EXPECT_FALSE(find(box + "7"));
    EXPECT_TRUE(find(find(box + "1"), DailyChallengesOverlayV2::kCheckmark)) << "the login entry is done";
    EXPECT_TRUE(shows(find(box + "1"), "100%"));
    EXPECT_TRUE(shows(find(box + "3"), "50%"));
    EXPECT_FALSE(find(find(box + "3"), DailyChallengesOverlayV2::kCheckmark));
    EXPECT_TRUE(shows(find(DailyChallengesOverlayV2::kLeft), "Only one more challenge to your reward!"));
    EXPECT_TRUE(screenshot("daily-overview-grid"));

    // A done challenge with a game still starts it.
    tap(box + "6");
    ASSERT_EQ(launch.starts.size(), 1u);
    EXPECT_EQ(launch.starts[0], "book-of-glimmer");
    EXPECT_FALSE(uiManager->isAnyOverlayShown());
    EXPECT_EQ(offerManager->hardBlocks.count(DailyChallengesOverlayV2::kOfferBlock), 0u)
        << "the block goes with the overview";
}

TEST_F(DailyOverviewTest, TheGridCountsTheChallengesStillNeeded) {
    hold(json::array({challenge("Spin", "", 0.1, 0)}), 0);
    uiManager->showOverlay(DailyChallengesManager::kOverlayV2);
    EXPECT_TRUE(shows(find(DailyChallengesOverlayV2::kLeft), "3 more challenges to your reward"));
}

}  // namespace
