/*
 * Checks that a wheel offered during a slot game first brings the player back to the lobby and
 * opens only after a wait, and that a logout during that wait cancels it. SetUp launches a slot
 * and only then turns the feature on; each test hands an offer to multiWheelManager and advances
 * the clock. The manager's processing flag must be down again at the end of both paths.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/init/initAppLogin.h"
#include "src/manager/dataManager.h"
#include "src/manager/multiWheelManager.h"
#include "src/manager/uiManager.h"
#include "src/view/multiwheel/overlay.h"
#include "tests/src/lobby/GameLaunchTest.h"

namespace {

using nlohmann::json;

// Twelve multipliers, six small and two each of med, high and jackpot; the equal values do not
// matter, as no test here spins.
json offer() {
    json multipliers = json::array();
    for (const char* type : {"small", "small", "small", "small", "small", "small", "med", "med", "high", "high",
                             "jackpot", "jackpot"}) {
        multipliers.push_back({{"type", type}, {"value", 5}});
    }
    return {{"id", 9}, {"status", "NEW"}, {"amount", 1000}, {"multipliers", multipliers},
            {"shoppingCartId", "cart-9"}, {"pricePoint", "299"}};
}

// A wheel offered while a slot runs: the screen opens only back in the lobby.
class MultiWheelSlotTest : public GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        dataManager->setGames({game("slot-a"), game("slot-b")});
        registerMultiWheelOverlay(uiManager->overlays());
        multiWheelManager->reset();
        enterLobby();
        launch("slot-a");
        ASSERT_TRUE(slot());
        nextSecond();  // the player has played a while: the start's block is over
        uiManager->unblockSceneChanges();
        dataManager->setConfig({{"config", {{"featureEnabled", {{"upsale-wheel", true}}}}}});
    }
    void TearDown() override {
        multiWheelManager->reset();
        GameLaunchTest::TearDown();
    }
    static bool wheelShown() { return MultiWheelManager::isWheelOnScreen(); }
};

TEST_F(MultiWheelSlotTest, TheWheelLeavesTheSlotAndOpens2500MsLater) {
    multiWheelManager->updateWheelData(offer());
    EXPECT_TRUE(multiWheelManager->isOverlayProcessing());
    // Stops 100 ms short of the wait: the slot must be gone already, the wheel not yet open.
    engine::runtime().advance(MultiWheelManager::kOutOfSlotMs - 100);
    EXPECT_FALSE(slot()) << "back to the lobby first";
    EXPECT_FALSE(wheelShown());
    engine::runtime().advance(100);
    settle();
    EXPECT_TRUE(wheelShown());
    EXPECT_FALSE(multiWheelManager->isOverlayProcessing());
}

TEST_F(MultiWheelSlotTest, ALogoutInTheWaitOpensNothing) {
    multiWheelManager->updateWheelData(offer());
    engine::runtime().advance(1000);
    // Falls 1000 ms into the 2500 ms wait, and the 5000 ms that follow run well past its end.
    initAppLogin->logout(false);
    engine::runtime().advance(5000);
    settle();
    EXPECT_FALSE(wheelShown());
    // A flag left up would show an opening still under way although nothing is going to open.
    EXPECT_FALSE(multiWheelManager->isOverlayProcessing()) << "the next player's wheel may open";
}

}  // namespace
