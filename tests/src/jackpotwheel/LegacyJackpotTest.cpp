/*
 * Drives the jackpot overlays and the locked-game overlay through the shared overlay manager, from
 * the json they are shown with to the tap that closes them. Each test shows an overlay by name,
 * gets it back as its concrete type, lets time pass with settle or runUntil, and then reads texts,
 * found elements and the managers' counters. Those managers are shared objects, so the fixture
 * zeroes the claim counter before each test, while notifications are compared with a number read
 * just before the action.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/manager/achievementManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/particleManager.h"
#include "src/view/jackpot-v2/unlock-overlay.h"
#include "src/view/jackpot/info.h"
#include "src/view/jackpot/jackpot.h"
#include "tests/src/jackpotwheel/JackpotWheelTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

class LegacyJackpotTest : public JackpotWheelTest {
protected:
    void SetUp() override {
        JackpotWheelTest::SetUp();
        registerLegacyJackpotLayers(uiManager->overlays());
        achievementManager->claims = 0;
    }
    template <class T>
    static std::shared_ptr<T> current() {
        // The cast gives null for a null pointer and also for an overlay of another type, so a
        // false result only says that T is not the current overlay.
        return std::dynamic_pointer_cast<T>(uiManager->getCurrentOverlay());
    }
};

TEST_F(LegacyJackpotTest, InfoLayerAmountsRiseButAPrizeDoesNotCount) {
    uiManager->showOverlay(LegacyJackpotInfo::kName, json{{"game", "slot-a"}, {"amount", 5000}, {"minbet", 200}});
    auto info = current<LegacyJackpotInfo>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(shows(info->content(), kit::Utils::formatNumber(200) + " CHIPS"));
    settle(3300);
    // Only a change from the starting 5000 is checked, as the amount keeps rising and its value at
    // this moment is no fixed number.
    EXPECT_NE(info->amount()->text(), kit::Utils::formatNumber(5000)) << "risen at once and again";
    tap("jackpot.playnow");
    EXPECT_FALSE(current<LegacyJackpotInfo>());

    uiManager->showOverlay(LegacyJackpotInfo::kName,
                           json{{"game", "slot-a"}, {"prize", "car"}, {"title", "A car"}, {"style", "prizepot"}});
    info = current<LegacyJackpotInfo>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(find("jackpot.prize"));
    settle(3300);
    // The title stands where the amount would be. After the same 3300 wait that moved the number
    // above it must be unchanged, so nothing tried to count it up.
    EXPECT_EQ(info->amount()->text(), "A car");
    EXPECT_FALSE(shows(info->content(), " CHIPS")) << "prizepot shows no minimum bet";
    uiManager->hideOverlay();
}

TEST_F(LegacyJackpotTest, TripleLayerShowsThreeRisingAmounts) {
    uiManager->showOverlay(LegacyJackpotInfoTriple::kName,
                           json{{"game", "slot-a"}, {"amount1", 5000000}, {"amount2", 2000000}, {"amount3", 300000},
                                {"minbet1", 1000}, {"minbet2", 500}, {"minbet3", 100}});
    auto triple = current<LegacyJackpotInfoTriple>();
    ASSERT_TRUE(triple);
    // The index starts at 0, so amount(2) shows "amount3". It is read before any time passes and
    // therefore still has the starting value.
    EXPECT_EQ(triple->amount(2)->text(), kit::Utils::formatNumber(300000));
    settle(3300);
    EXPECT_NE(triple->amount(0)->text(), kit::Utils::formatNumber(5000000));
    uiManager->hideOverlay();
}

TEST_F(LegacyJackpotTest, WinLayerButtonAfterOneSecondClaimsAndNotifiesAgainOnTheAnswer) {
    uiManager->showOverlay(LegacyJackpotWin::kName, json{{"slug", "jackpot-gold"}, {"game", "slot-a"}, {"amount", 9000},
                                                         {"isLegacyJackpot", true}, {"achievementId", 77}});
    auto win = current<LegacyJackpotWin>();
    ASSERT_TRUE(win);
    ASSERT_TRUE(win->picture());
    // The slug chooses the picture: "jackpot-gold" gives "jackpot/jp_gold". The next test passes
    // no slug and gets no picture.
    EXPECT_EQ(win->picture()->name(), "jackpot/jp_gold");
    EXPECT_EQ(particleManager->registrants(), std::vector<std::string>{LegacyJackpotWin::kParticles});
    // The two waits stand on either side of the limit: 50 ms before it there is no button, and 100
    // ms later, 50 ms past it, there is one.
    settle(LegacyJackpotWin::kButtonAfterMs - 50);
    EXPECT_FALSE(find("jackpot.collect")) << "no button during the first second";
    settle(100);
    ASSERT_TRUE(find("jackpot.collect"));
    settle(LegacyJackpotWin::kCountMs);
    EXPECT_EQ(win->amount()->text(), kit::Utils::formatNumber(9000));
    // Read after the waiting and right before the tap, so that only the notifications caused by
    // collecting are counted: one with the tap itself, one more when the claim is answered.
    const int notified = connectionManager->changeEvents;
    tap("jackpot.collect");
    EXPECT_FALSE(current<LegacyJackpotWin>());
    EXPECT_TRUE(particleManager->registrants().empty());
    EXPECT_EQ(achievementManager->claims, 1);
    EXPECT_EQ(connectionManager->changeEvents, notified + 1);
    EXPECT_TRUE(runUntil([notified] { return connectionManager->changeEvents == notified + 2; }))
        << "the claim's answer set the wallet";
    EXPECT_EQ(bodies("achievements/claim").size(), 1u);
}

TEST_F(LegacyJackpotTest, WinLayerWithoutAchievementStillNotifies) {
    uiManager->showOverlay(LegacyJackpotWin::kName, json{{"game", "no-such-game"}, {"amount", 10}});
    auto win = current<LegacyJackpotWin>();
    ASSERT_TRUE(win);
    EXPECT_FALSE(win->picture()) << "the generic thumbnail instead";
    settle(LegacyJackpotWin::kButtonAfterMs + 10);
    const int notified = connectionManager->changeEvents;
    // With no achievementId there is nothing to claim, so the claim counter stays at 0, but the
    // single notification must still go out.
    win->collect();
    EXPECT_EQ(achievementManager->claims, 0);
    EXPECT_EQ(connectionManager->changeEvents, notified + 1);
}

TEST_F(LegacyJackpotTest, LockedGameClosesByItsCloseOrItsThumbnailEvenWhenThePictureFails) {
    // The fixed game is static and so outlives each overlay. It is set before the first overlay is
    // shown and changed again at the end, or later tests would find "slot-missing".
    UnlockOverlay::setFixedGame("slot-missing");
    for (const char* way : {"unlock-overlay.close", "unlock-overlay.thumbnail"}) {
        SCOPED_TRACE(way);
        uiManager->showOverlay(UnlockOverlay::kName);
        auto lock = current<UnlockOverlay>();
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->thumbnail()->url(), "games-live/slot-missing/thumbnail.png") << "no locale part outside the list";
        // The tap has to come after the picture has failed, otherwise closing would only be tested
        // while it is still loading.
        ASSERT_TRUE(runUntil([&] { return lock->thumbnail()->hasFailed(); }));
        EXPECT_TRUE(shows(lock->content(), kit::Utils::toUpper(kit::S_("zado2vizov.locked"))));
        tap(way);
        EXPECT_FALSE(current<UnlockOverlay>());
    }
    UnlockOverlay::setFixedGame("lucky-sevens");
}

}  // namespace
