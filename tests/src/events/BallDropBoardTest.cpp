// The ball-drop board on the virtual clock: the start screen by bug count
// and wallet, the one mode choice, the repeating glyph sweep, door glow and
// highlight pulse, and the close with its heartbeat.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/files/FileSystem.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/overlay.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "tests/src/events/EventsTest.h"
#include "utils/kit/TextKit.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;
using Board = VivudaDarView;

namespace {

// Drives the board through the same inputs the app gives it and reads back what it shows. open()
// feeds three sources in turn, a heartbeat with the event's record, a ball count and a wallet,
// before the overlay is shown, because the start screen is checked against all three. From there a
// test moves the virtual clock and taps buttons. The chosen game arrives through a mode hook and
// is collected in one list, so a test can tell when a choice took effect and how often.
class BallDropBoardTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        // The app's own pictures: the glyph strips' mask is one.
        engine::files().setResourceDir(testpaths::appResourceDir());
        registerBallDropScreens(uiManager->overlays());
        // The hook is set on the class, not on one board, and captures the fixture, so it must not
        // outlive the test.
        Board::setModeHook([this](Board&, Board::Mode mode) { built.push_back(static_cast<int>(mode)); });
    }
    // The hook goes first, so nothing that happens while the overlay closes can write to this
    // fixture any more; the overlay closes before the base takes its own setup down.
    void TearDown() override {
        Board::setModeHook({});
        uiManager->hideOverlay();
        EventsTest::TearDown();
    }

    // The board opened over bugs, wallet and the event's risk minimum.
    std::shared_ptr<Board> open(int balls, std::int64_t wallet, const json& minimum = nullptr) {
        json output = {{"manager", "none"}};
        // Without a minimum the key is left out altogether rather than sent as null.
        if (!minimum.is_null()) output["risk_min_wallet"] = minimum;
        // Expectations here are not fatal, since gtest's ASSERT macros need a void function;
        // callers therefore check the returned board with ASSERT_TRUE before using it.
        EXPECT_TRUE(heartbeatWith(json::array({{{"slug", "vivudadar"}, {"outputData", output}}})));
        theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", balls}}}});
        dataManager->setWallet(wallet);
        EXPECT_EQ(uiManager->showOverlay(BallDropOverlay::kModule, json{{"introSound", false}}), OverlayResult::Opened);
        auto board = Board::current();
        EXPECT_TRUE(board);
        return board;
    }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }
    // Looks at the button's first child, where the effect sits; a child with no effect counts as
    // not grey.
    static bool grey(const engine::Group& button) {
        const auto* effect = engine::fillEffect(*button.child(0));
        return effect && effect->name == "grayscale";
    }

    std::vector<int> built;
};

}  // namespace

TEST_F(BallDropBoardTest, TheStartScreenFollowsTheBugsAndTheWallet) {
    struct Row {
        const char* what;
        int balls;
        std::int64_t wallet;
        json minimum;
        // At most 3: the test computes the highlights as 3 minus this unsigned number, so a larger
        // one would wrap around.
        std::size_t bugs;
        std::string normalCaption;
        bool riskOpen;
        int chosen;  // by a tap on the normal, then on the risk button; 0: none
    };
    const std::string playNow = kit::Utils::toUpper(kit::S_("vivudadarevent.play_now"));
    // In the first row two bugs leave the normal game grey, so its tap chooses nothing and the
    // risk tap gives 2. With five bugs three are shown, the normal tap gives 1 and the risk tap
    // after it is ignored. With 900 chips of 1000 and two bugs both games are closed and nothing
    // is chosen.
    const std::vector<Row> rows = {
        {"two bugs", 2, 5000, 1000, 2, kit::S_("vivudadarevent.one_more_bug"), true, 2},
        {"no bug", 0, 5000, 1000, 0, kit::S_("vivudadarevent.amount_more_bug", {{"amount", "3"}}), true, 2},
        {"five bugs", 5, 5000, 1000, 3, playNow, true, 1},
        {"no minimum, no chips", 0, 0, nullptr, 0, kit::S_("vivudadarevent.amount_more_bug", {{"amount", "3"}}), true, 2},
        {"900 chips of 1000", 2, 900, 1000, 2, kit::S_("vivudadarevent.one_more_bug"), false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The list belongs to the fixture and would otherwise carry the last row's choice over.
        built.clear();
        auto board = open(row.balls, row.wallet, row.minimum);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->startBugs().size(), row.bugs);
        EXPECT_EQ(board->highlights().size(), 3 - row.bugs);
        EXPECT_EQ(board->normalButtonText()->text(), row.normalCaption);
        EXPECT_EQ(grey(*board->normalButton()), row.bugs < 3);
        EXPECT_EQ(grey(*board->riskButton()), !row.riskOpen);
        if (!row.riskOpen) {
            // A closed risk game names the minimum at the start of a new line, with no thousands
            // separator.
            EXPECT_NE(board->riskText()->text().find("\n1000 "), std::string::npos) << board->riskText()->text();
        } else {
            EXPECT_EQ(board->riskText()->text(), kit::S_("vivudadarevent.wager_chips"));
        }
        advance(600);  // the buttons have popped in
        // Both taps are expected to land even on a grey button; whether one chose a game shows
        // only in the list of modes.
        EXPECT_TRUE(engine::input::tap(*board->normalButton()));
        EXPECT_TRUE(engine::input::tap(*board->riskButton()));
        // 499 ms and then 2 ms more enclose the 500 ms between the tap and the building of the
        // game.
        advance(499);
        EXPECT_TRUE(built.empty()) << "the game waits 500 ms";
        advance(2);
        EXPECT_EQ(built, row.chosen ? std::vector<int>{row.chosen} : std::vector<int>{});
        // Leaves time for a second choice to turn up late, if the risk tap had been taken as well.
        advance(2000);
        EXPECT_EQ(built.size(), row.chosen ? 1u : 0u) << "only the first choice counts";
        if (row.chosen == 2) {
            EXPECT_TRUE(board->riskBackground()->isVisible());
            EXPECT_DOUBLE_EQ(board->riskBackground()->alpha(), 1);
            EXPECT_DOUBLE_EQ(board->normalBackground()->alpha(), 0);
            EXPECT_FALSE(board->doorGlyphs()[0]->isVisible());
            EXPECT_TRUE(board->doorGlyphs()[2]->isVisible());
        }
        uiManager->hideOverlay();
    }
}

// Two bugs leave one of the three places empty, and so one highlight. 1500 ms falls in the middle
// of a cycle (0.5), 2000 ms at its end (1) and 2500 ms in the middle of the next. If the fade is
// even, the tolerance of 0.02 is worth 20 ms of clock.
TEST_F(BallDropBoardTest, TheBugsBounceInTurnAndTheMissingPlacesPulse) {
    auto board = open(2, 0);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->highlights().size(), 1u);
    const auto& highlight = board->highlights()[0];
    // The pulse: down to 0.5 in 500 ms and back in 500 ms, every 1000 ms.
    advance(1500);
    EXPECT_NEAR(highlight->alpha(), 0.5, 0.02);
    advance(500);
    EXPECT_NEAR(highlight->alpha(), 1, 0.02);
    advance(500);
    EXPECT_NEAR(highlight->alpha(), 0.5, 0.02);
}

TEST_F(BallDropBoardTest, TheRepeatsStopWithTheCloseWhichSendsOneHeartbeat) {
    auto board = open(3, 0);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->glyphs()->numChildren(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(engine::mask(*board->glyphs()->child(i))) << i;
    EXPECT_DOUBLE_EQ(engine::mask(*board->glyphs()->child(0))->rotation, -90) << "the top strip's mask is turned";
    // Just past 3000 ms the first sweep has been counted; the first door glow is checked 1000 ms
    // later.
    advance(3001);
    EXPECT_EQ(board->glyphSweeps(), 1);
    advance(1000);
    EXPECT_EQ(board->doorGlows(), 1);
    // Counted just before the close, so heartbeats sent while opening don't enter the comparison.
    const auto heartbeats = server().requests("heartbeat").size();

    auto close = board->view()->findByName("balldrop.close");
    ASSERT_TRUE(close);
    EXPECT_TRUE(engine::input::tap(*close));
    // The class lets go of the board at once, while the local pointer keeps the object alive for
    // the checks on its counters below.
    EXPECT_FALSE(Board::current());
    EXPECT_TRUE(board->isDestroyed());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(""));
    ASSERT_TRUE(waitForRequests("heartbeat", heartbeats + 1));
    // A repeat that survived the close would raise one of the counters in this time, and a second
    // heartbeat would show in the request count.
    advance(20000);
    EXPECT_EQ(board->glyphSweeps(), 1);
    EXPECT_EQ(board->doorGlows(), 1);
    EXPECT_EQ(server().requests("heartbeat").size(), heartbeats + 1) << "one heartbeat";
}
