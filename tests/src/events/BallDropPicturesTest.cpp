// The ball-drop board drawn headless from the test server's pack: the start
// screen at two bugs, and the win layer in both looks.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/overlay.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;
using Board = VivudaDarView;

namespace {

class BallDropPicturesTest : public ShellTest {
protected:
    // The overlay classes are registered before any test can show one, and the pack is asserted
    // last. A fatal assertion in SetUp keeps the test body from running, so a failed install does
    // not turn up later as wrong colours.
    void SetUp() override {
        ShellTest::SetUp();
        registerBallDropScreens(uiManager->overlays());
        ASSERT_TRUE(installPacks({"vivudadar"}));
    }
    void TearDown() override {
        uiManager->hideOverlay();
        ShellTest::TearDown();
    }
    // Only the opening result is checked here, and not fatally, so each caller must assert the
    // returned board before using it. The 1500 ms give the opening time to finish before the board
    // is read.
    static std::shared_ptr<Board> open() {
        EXPECT_EQ(uiManager->showOverlay(BallDropOverlay::kModule, json{{"introSound", false}}), OverlayResult::Opened);
        engine::runtime().advance(1500);
        return Board::current();
    }
};

TEST_F(BallDropPicturesTest, TheStartScreenAtTwoBugs) {
    // The count is sent before the board opens, because the start screen is checked as drawn from
    // it. With two bugs the normal start button must not be green and the text asks for one more,
    // while the risk button is green already.
    theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", 2}}}});
    dataManager->setWallet(5000);
    auto board = open();
    ASSERT_TRUE(board);
    EXPECT_TRUE(screenshot("ball-drop-start"));
    EXPECT_TRUE(blueLed(shownAt("vivudadar/start_layer/start_plate_normal", 0.5, 0.3)));
    EXPECT_TRUE(redLed(shownAt("vivudadar/start_layer/start_plate_risk", 0.5, 0.3)));
    EXPECT_FALSE(greenLed(shownAt("vivudadar/start_layer/start_btn_normal", 0.5, 0.85))) << "greyed";
    EXPECT_TRUE(greenLed(shownAt("vivudadar/start_layer/start_btn_risk", 0.5, 0.85)));
    EXPECT_TRUE(shows(board->view(), kit::S_("vivudadarevent.one_more_bug")));
}

TEST_F(BallDropPicturesTest, TheWinLayerInBothLooks) {
    for (const auto mode : {Board::Mode::Normal, Board::Mode::Risk}) {
        const bool risk = mode == Board::Mode::Risk;
        SCOPED_TRACE(risk ? "risk" : "normal");
        dataManager->setWallet(5000);
        // Three bugs, one more than the start screen test has, so the normal mode can be chosen as
        // well as the risk mode.
        theBallManager->handleWebSocketResponse({{"payload", {{"ballsCollected", 3}}}});
        auto board = open();
        ASSERT_TRUE(board);
        board->chooseMode(mode);
        engine::runtime().advance(1200);
        // Straight to the end of a game: no bet chooser under the layer.
        if (auto chooser = board->view()->findByName("balldrop.bet")) chooser->removeSelf();
        board->createWinLayer();
        engine::runtime().advance(3200);
        EXPECT_TRUE(screenshot(risk ? "ball-drop-win-risk" : "ball-drop-win"));
        // The glow frame beside the count.
        const auto frame =
            shownAt(risk ? "vivudadar/winlayer/winframe_risk" : "vivudadar/winlayer/winframe_normal", 0.3, 0.5);
        EXPECT_TRUE(risk ? redLed(frame) : greenLed(frame)) << rgbText(frame);
        // Both looks run in one test, so the first board is closed and given 3500 ms before the
        // next open(), which expects to be answered with Opened.
        uiManager->hideOverlay();
        engine::runtime().advance(3500);
    }
}

}  // namespace
