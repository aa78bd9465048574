// The board's views drawn headless from the test server's board pack: the
// dice at 4600 ms of a roll, and each of the three layers.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/manager/layoutManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boardgame/elements/dices.h"
#include "src/view/boardgame/elements/treasure.h"
#include "src/view/boardgame/overlays/nextRoundLayer.h"
#include "src/view/boardgame/overlays/winDicePrizeLayer.h"
#include "src/view/boardgame/overlays/winTreasurePrizeLayer.h"
#include "tests/src/shell/ShellTest.h"

using nlohmann::json;

namespace {

constexpr const char* kTheme = "treasurehunt";

class BoardPicturesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The board pictures come from this pack, so the set-up stops here if it cannot be
        // installed.
        ASSERT_TRUE(installPacks({"boardgametreasurehunt"}));
    }
    // A view centred on the screen.
    static void centre(const std::shared_ptr<engine::Group>& view) {
        // Inserted first, because the position counts within the parent.
        engine::stage().root()->insert(view);
        view->setPosition(layoutManager->getWidth() / 2, layoutManager->getHeight() / 2);
    }
};

TEST_F(BoardPicturesTest, TheDiceAndTheLayers) {
    auto dices = BoardDices::create(kTheme);
    centre(dices->getView());
    dices->rollDices(json::array({{{"side", {{"type", "number"}, {"amount", 3}}}},
                                  {{"side", {{"type", "treasure-cards"}, {"amount", 2}}}}}));
    // The faces appear at 4500 ms, so this is 100 ms after them and well before the number die
    // starts to vanish at 6500.
    engine::runtime().advance(4600);
    EXPECT_TRUE(screenshot("board-dice"));
    // Now at 6600 ms: the number die is on its way out, while the prize die stays to be handed to
    // the layer below.
    engine::runtime().advance(2000);

    bool closed = false;
    auto prize = WinDicePrizeLayer::create({.theme = kTheme, .dice = dices->dice2(),
                                            .diceWinData = {{"side", {{"type", "treasure-cards"}, {"amount", 2}}}},
                                            .callback = [&] { closed = true; }});
    centre(prize->getView());
    engine::runtime().advance(1200);
    EXPECT_TRUE(screenshot("board-dice-prize"));
    prize->onButtonCollectPress();
    // More than the 500 ms the layer needs after the press when it has a die view.
    engine::runtime().advance(600);
    EXPECT_TRUE(closed);
    // Only destroyed now, because the prize layer was working with the second die.
    dices->destroy();

    // Chips go to the coin stack, so this picture has two reward icons and not three.
    auto treasure = WinTreasurePrizeLayer::create(
        {.theme = kTheme,
         .priceData = json::array({{{"type", "chips"}, {"amount", 25000}}, {{"type", "xp-booster-2x"}, {"amount", 7200}},
                                   {{"type", "treasure-cards"}, {"amount", 3}}})});
    centre(treasure->getView());
    engine::runtime().advance(3500);
    EXPECT_TRUE(screenshot("board-treasure-prize"));
    treasure->destroy();

    // No callback is given: the layer is only drawn and then destroyed, never collected.
    auto next = NextRoundLayer::create({.theme = kTheme, .nextRound = 2});
    centre(next->getView());
    engine::runtime().advance(1800);
    EXPECT_TRUE(screenshot("board-next-round"));
    next->destroy();
}

}  // namespace
