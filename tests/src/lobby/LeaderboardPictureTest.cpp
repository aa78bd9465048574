#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/teaserManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/events-v2/default/leaderboard-overlay.h"
#include "src/view/events-v2/default/registerDefaultEventScreens.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;

namespace {

// The board of the test server's leaderboard event, drawn headless with the
// app's artwork and its header from the content server's pictures.
class LeaderboardPictureTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        registerDefaultEventScreens(uiManager->overlays(), *teaserClasses);
        dataManager->setUserField("userId", "testserver-guest-1");
        // The heartbeat would bring the server's clock, which the board's times use.
        dataManager->setServerTime(static_cast<std::int64_t>(std::time(nullptr)));
        eventManager->refreshFromServer(
            json::array({{{"slug", "spin-masters"},
                          {"mobileTeasers",
                           {{"leaderboardteaser", {{"slug", "spin-masters-board"}, {"theme", "spin-masters"}}}}}}}),
            true);
    }
};

}  // namespace

TEST_F(LeaderboardPictureTest, TheBoardShowsItsHeaderTheOwnRowAndTheRows) {
    teaserManager->touchOnTeaserSimple("spinpoints-leaderboard", "spin-masters-board::spinpoints::day");
    auto board = std::dynamic_pointer_cast<LeaderboardOverlay>(uiManager->overlays().made(LeaderboardOverlay::kPath));
    ASSERT_TRUE(board);
    ASSERT_TRUE(runUntil([board] { return !board->ranking().empty(); }));
    // The header picture arrives from the content server.
    ASSERT_TRUE(runUntil([] {
        auto header = std::dynamic_pointer_cast<engine::Group>(find("leaderboard.header"));
        return header && header->numChildren() > 0;
    }));
    engine::runtime().advance(600);
    EXPECT_EQ(board->rowsDrawn(), 16u);
    EXPECT_EQ(board->ownRowsDrawn(), 1u);
    ASSERT_FALSE(board->rows().empty());
    EXPECT_EQ(board->rows().front()->name(), "leaderboard.row.own");
    EXPECT_TRUE(shows(board->view(), "Gast"));
    EXPECT_TRUE(shows(board->view(), "Mira"));
    EXPECT_TRUE(shows(board->view(), "500,000") || shows(board->view(), "500.000"));
    // The test server's next update lies 45:25 ahead, by its own clock in
    // whole seconds: a second either way of the app's.
    const std::string next = board->nextUpdateText();
    EXPECT_TRUE(next == "Next update in 00:45:24" || next == "Next update in 00:45:25" ||
                next == "Next update in 00:45:26")
        << next;
    ASSERT_TRUE(screenshot("leaderboard"));
    // The header's purple and the gold coin of the first prize.
    const auto header = shownAt("leaderboard.header", 0.05, 0.3);
    EXPECT_TRUE(blueLed(header)) << rgbText(header);
    const auto coin = shownAt("leaderboard/coin_small");
    EXPECT_TRUE(redLed(coin)) << rgbText(coin);
}
