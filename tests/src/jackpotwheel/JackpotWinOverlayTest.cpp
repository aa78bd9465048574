#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/achievementManager.h"
#include "src/manager/connectionManager.h"
#include "src/view/jackpot-v2/win-overlay.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

using nlohmann::json;

class JackpotWinOverlayTest : public JackpotWheelTest {
protected:
    void SetUp() override {
        JackpotWheelTest::SetUp();
        registerJackpotWinOverlay(uiManager->overlays());
        claimsBefore_ = achievementManager->claims;
    }
    static std::shared_ptr<JackpotWinOverlay> win() {
        return std::dynamic_pointer_cast<JackpotWinOverlay>(uiManager->getCurrentOverlay());
    }
    int claimsSent() const { return achievementManager->claims - claimsBefore_; }

private:
    int claimsBefore_ = 0;
};

TEST_F(JackpotWinOverlayTest, CountsUpAndCollectClaimsAndNotifiesAtOnce) {
    uiManager->showJackpot({{"amount", 5000}, {"achievementId", 77}, {"slug", "jackpot-gold"}});
    auto overlay = win();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->scene().button);
    EXPECT_FALSE(overlay->scene().button->isBlocked()) << "live from the start";
    engine::runtime().advance(1500);
    EXPECT_EQ(overlay->scene().amount->text(), kit::Utils::formatNumber(5000));
    const int notified = connectionManager->changeEvents;
    tap("jackpot-v2.win.collect");
    EXPECT_FALSE(win());
    EXPECT_EQ(connectionManager->changeEvents, notified + 1) << "before any answer";
    EXPECT_EQ(claimsSent(), 1);
}

TEST_F(JackpotWinOverlayTest, WithoutAnAchievementNothingIsClaimed) {
    uiManager->showJackpot({{"amount", 10}});
    ASSERT_TRUE(win());
    const int notified = connectionManager->changeEvents;
    win()->collect();
    EXPECT_FALSE(win());
    EXPECT_EQ(connectionManager->changeEvents, notified + 1);
    EXPECT_EQ(claimsSent(), 0);
}

TEST_F(JackpotWinOverlayTest, AWinDuringTheSceneBlockOpensAfterIt) {
    // An opening blocks scene changes for a while.
    uiManager->showOverlay(JackpotWheelManager::kInfoOverlay);
    ASSERT_TRUE(uiManager->isSceneChangeForbidden());
    uiManager->showJackpot({{"amount", 10}, {"achievementId", 5}});
    EXPECT_FALSE(win());
    uiManager->hideOverlay();
    EXPECT_TRUE(uiManager->isOverlayInQueueOrShow(JackpotWinOverlay::kName));
    ASSERT_TRUE(runUntil([] { return win() != nullptr; }));
    EXPECT_EQ(win()->params().data(), json({{"amount", 10}, {"achievementId", 5}}));
}

}  // namespace
