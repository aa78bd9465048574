// The vault's panel beside the slot, driven by the manager's progress
// pushes, over a file cache on the virtual clock.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/GameViewTeaserClass.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "tests/src/events/RemotePicturesTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

// Drives the vault's ingame panel by handing progress payloads straight to the global manager and
// reading back what the panel shows. Each test starts with show, which sends a heartbeat naming
// the teaser, builds the panel, puts it on the stage and marks it in view. Pushes then go from the
// manager to the panel, while the virtual clock moves its level, its wobble and its play mode.
class VaultIngameTeaserTest : public RemotePicturesTest {
protected:
    // The panel goes first, while the base fixture still stands. A test that has destroyed its own
    // panel resets the pointer, and the null check then skips this.
    void TearDown() override {
        if (panel) panel->destroy();
        RemotePicturesTest::TearDown();
    }
    void show() {
        ASSERT_TRUE(heartbeatWith(json::array(
            {{{"slug", "bank-vault"}, {"mobileTeasers", {{"gameviewteaser", {{"slug", "vault"}, {"source", "bank-vault"}}}}}}})));
        panel = std::make_shared<GameViewTeaserBankVault>("vault", nullptr);
        engine::stage().root()->insert(panel->view());
        panel->inView(true);
        engine::runtime().advance(1000);
        ASSERT_TRUE(panel->countText());
    }
    // A progress push as the casino socket hands it to the manager.
    static void push(json data) {
        bankVaultManager->handleWebSocketResponse(
            {{"target", "user"}, {"s", "scrapbook2"}, {"payload", {{"data", std::move(data)}}}});
    }
    std::shared_ptr<GameViewTeaserBankVault> panel;
};

TEST_F(VaultIngameTeaserTest, TheTaskStateBelowTheLimitAndThePlayModeAtIt) {
    show();
    EXPECT_EQ(panel->countText()->text(), "0/0");
    EXPECT_TRUE(panel->taskText()->group()->isVisible()) << "an unknown limit shows the task";
    EXPECT_FALSE(panel->playButton()->isVisible());
    push({{"collectableItems", 20}, {"collectableAmount", 12}, {"percent", 0.6}});
    EXPECT_EQ(panel->countText()->text(), "12/20");
    EXPECT_TRUE(panel->taskText()->group()->isVisible());
    EXPECT_FALSE(panel->playButton()->isVisible());
    // The count is rewritten at once, but the level is measured after 600 ms of virtual time.
    engine::runtime().advance(600);
    // The fake cache's mask files are no pictures; where one is set it marks the level.
    if (const auto* mask = engine::mask(*panel->flask()->liquid())) {
        EXPECT_DOUBLE_EQ(mask->y, IngameFlask::liquidY(0.6));
    }
    // The surface sits 14 below the liquid's own y, so one liquidY value places both.
    EXPECT_DOUBLE_EQ(panel->flask()->surface()->y(), IngameFlask::liquidY(0.6) + 14);

    // The limit is left out and the text still reads 20/20: a push is merged into the progress
    // already held.
    push({{"collectableAmount", 20}, {"percent", 1}});
    EXPECT_EQ(panel->countText()->text(), "20/20");
    EXPECT_FALSE(panel->taskText()->group()->isVisible());
    EXPECT_TRUE(panel->playButton()->isVisible());
    const int runs = panel->playModeRuns();
    // Runs fall at 2000 and 4000 ms, so 4100 ms takes in two of them with 100 ms to spare.
    engine::runtime().advance(4100);
    EXPECT_EQ(panel->playModeRuns(), runs + 2) << "every 2000 ms";
}

// Stands in for the vault's help.
class HelpStandIn : public Overlay {
public:
    void init(const OverlayParams&) override {}
    void destroy() override {}
};

TEST_F(VaultIngameTeaserTest, TheInfoButtonWaitsForThePackBeforeTheHelp) {
    // With the overlay registered, a missing help says something about the pack and not about an
    // unknown screen name.
    uiManager->overlays().add(BankVaultManager::kHelpOverlay, [] { return std::make_shared<HelpStandIn>(); });
    show();
    const auto info = panel->view()->findByName("bankvault.ingame.info");
    ASSERT_TRUE(info);
    ASSERT_TRUE(engine::input::tap(*info));
    engine::runtime().advance(500);
    EXPECT_NE(uiManager->getCurrentOverlayName().value_or(""), BankVaultManager::kHelpOverlay)
        << "a pack never fetched opens no help over stand-in pictures";
}

TEST_F(VaultIngameTeaserTest, ThePushWithTheSameLevelOnlyRewritesTheCountAndOutOfViewThereIsNoWobble) {
    show();
    push({{"collectableItems", 20}, {"collectableAmount", 5}, {"percent", 0.25}});
    engine::runtime().advance(600);
    const double y = panel->flask()->surface()->y();
    EXPECT_DOUBLE_EQ(y, IngameFlask::liquidY(0.25) + 14);
    // The amount goes from 5 to 6 while percent stays 0.25, so the text must change and the
    // surface must not.
    push({{"collectableAmount", 6}, {"percent", 0.25}});
    engine::runtime().advance(600);
    EXPECT_EQ(panel->countText()->text(), "6/20");
    EXPECT_DOUBLE_EQ(panel->flask()->surface()->y(), y);

    const int turns = panel->wobbles();
    panel->inView(false);
    // At one turn per 4800 ms this would hold two more turns if the wobble ran on out of view.
    engine::runtime().advance(10000);
    EXPECT_EQ(panel->wobbles(), turns);
    panel->inView(true);
    engine::runtime().advance(4900);
    EXPECT_EQ(panel->wobbles(), turns + 2) << "at once and after 4800 ms";
    // Nothing after destroy: the listener is gone with it.
    panel->destroy();
    // The text object is still reachable through the test's pointer, so a listener left behind
    // would show up as 7/20.
    push({{"collectableAmount", 7}});
    EXPECT_EQ(panel->countText()->text(), "6/20");
    // Dropped so that TearDown does not destroy the panel a second time.
    panel.reset();
}

}  // namespace
