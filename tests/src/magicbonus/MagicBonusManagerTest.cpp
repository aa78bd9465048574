/*
 * Tests the magic bonus manager without its buttons: how it reads a record, when it opens the
 * wheel, and what a collect does to wallet, heartbeat and analytics. The usual path is setBonus(),
 * then showWheel(), then the overlay closing, which posts the collect and calls the completion
 * with true or false. The server's answer is set before the wheel closes, and runUntil() waits for
 * the completion. Other tests call collect() and updateWallet() directly to look at the two halves
 * apart. Logouts and blocked scenes cut the path short.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/init/initAppLogin.h"
#include "src/init/vuzidiStartup/startupSteps.h"
#include "tests/support/TutorialStandIn.h"
#include "src/view/revarevs-treasure/revarevsTreasureManager.h"
#include "tests/support/TreasureChest.h"
#include "tests/src/magicbonus/MagicBonusTest.h"

namespace {

using nlohmann::json;

class MagicBonusManagerTest : public MagicBonusTest {};

// Due time and the bookable flag are separate until a check joins them. The due time is the server
// clock plus nextBook: record(10) gives 1700000010 and is not due, and a missing nextBook counts
// as 0 and is due at once. The server's flag can be true before that time without making the check
// succeed.
TEST_F(MagicBonusManagerTest, TheRecordsDueTimeFlagAndWinnerField) {
    struct Case {
        const char* name;
        json record;
        bool due, bookableBefore;
        std::optional<double> winAmount;
    };
    json noNextBook = record(0);
    noNextBook.erase("nextBook");
    // The winner field is looked up by name among fields 1 to 20, so the text "3" finds 3000 like
    // a number would, while 21 finds nothing and gives no amount.
    const std::vector<Case> cases = {
        {"nextBook missing: due at once", noNextBook, true, false, 20000},
        {"due in 10 s", record(10), false, false, 20000},
        {"the server's flag with a future due time", record(10, {{"bookable", true}}), false, true, 20000},
        {"winner field as text", record(0, {{"winnerField", "3"}}), true, false, 3000},
        {"winner field naming no field", record(0, {{"winnerField", 21}}), true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int heard = 0;
        magicBonusManager->addListener("test", [&heard](const json&) { ++heard; });
        heard = 0;  // a held record is told at once
        magicBonusManager->setBonus(c.record);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(magicBonusManager->getBonus()["nextBookIn"], kNow + c.record.value("nextBook", 0.0));
        EXPECT_EQ(magicBonusManager->isBookable(), c.bookableBefore);
        EXPECT_EQ(magicBonusManager->checkNextBookable(), c.due);
        EXPECT_EQ(magicBonusManager->checkNextBookable(), c.due);
        // Three calls are one from setBonus() plus one from each of the two checks; a repeated
        // check is not silent. When not due, the first call stays the only one.
        EXPECT_EQ(heard, c.due ? 3 : 1) << "every check that finds it due tells the listeners";
        EXPECT_EQ(magicBonusManager->isBookable(), c.due || c.bookableBefore);
        EXPECT_EQ(magicBonusManager->getWinnerFieldData().amount, c.winAmount);
        magicBonusManager->removeListener("test");
    }
    magicBonusManager->setBonus(nullptr);
    EXPECT_EQ(magicBonusManager->getFullAmount(), 26000) << "a heartbeat without the key keeps the record";
}

TEST_F(MagicBonusManagerTest, WithoutARecordNothingIsDueAndTheButtonsReadNothing) {
    EXPECT_FALSE(magicBonusManager->hasBonus());
    EXPECT_FALSE(magicBonusManager->checkNextBookable());
    EXPECT_FALSE(magicBonusManager->isBookable());
    EXPECT_EQ(magicBonusManager->getFullAmount(), 0);
    EXPECT_TRUE(magicBonusManager->getFields().is_null());
    EXPECT_FALSE(magicBonusManager->getWinnerFieldData().amount);
    int completions = 0;
    // The sum tells number and result apart: 1 can only mean a single call with false, as a true
    // would add 10. It is read right after the call, so the completion has to run before
    // showWheel() returns.
    magicBonusManager->showWheel([&completions](bool collected) { completions += collected ? 10 : 1; });
    EXPECT_EQ(completions, 1);
}

// Whatever keeps the wheel shut, the completion runs once with false and at once, so a caller
// waiting on it is never stuck. The first case has the server's flag set, which shows that the due
// time decides and not the flag.
TEST_F(MagicBonusManagerTest, NoWheelOpensWhenNotDueWithoutFieldsOrRefusedAndTheCallerGoesOnAtOnce) {
    json noFields = record(0);
    noFields.erase("allFields");
    struct Case {
        const char* name;
        json record;
        bool blocked;
    };
    const std::vector<Case> cases = {
        {"not due", record(10, {{"bookable", true}}), false},
        {"no fields", noFields, false},
        {"inside the scene-change block", record(0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        magicBonusManager->setBonus(c.record);
        if (c.blocked) blockScenes();
        std::vector<bool> completions;
        magicBonusManager->showWheel([&completions](bool collected) { completions.push_back(collected); });
        EXPECT_EQ(completions, std::vector<bool>{false});
        EXPECT_FALSE(uiManager->isOverlayOnTop());
        // Leaves 6 s for a late wheel or collect to turn up before the posts are checked.
        settle(6000);
        EXPECT_TRUE(bodies("bonus").empty());
        // The block is shared state that would otherwise outlive the round; in the two rounds
        // without a block there is nothing to lift.
        uiManager->unblockSceneChanges();
    }
}

// The start-up chain hangs on the wheel's completion. With scenes blocked no overlay opens, yet
// the chain must reach the treasure chest within the same call.
TEST_F(MagicBonusManagerTest, TheStartUpStepGoesOnWhenTheWheelCannotOpen) {
    magicBonusManager->setBonus(record(0, {{"bookable", true}}));
    dataManager->setConfig({{"config", {{"featureEnabled", {{"magicbonuswheelv3", true}}}}}});
    blockScenes();
    const int chests = treasurechest::count("autoShow");
    vuzidistartup::checkMagicBonusWheel([] {});
    // The counter goes up for a wheel that was asked for, even though the block kept it from
    // opening.
    EXPECT_EQ(magicBonusManager->wheelsShown, 1);
    EXPECT_EQ(treasurechest::count("autoShow"), chests + 1) << "on to the treasure chest at once";
    EXPECT_FALSE(uiManager->isOverlayOnTop());
}

TEST_F(MagicBonusManagerTest, TheWheelCollectsWhenItClosesAndTheHeartbeatComesBack) {
    magicBonusManager->setBonus(record(0));
    answerBonus(99000);
    // Started beforehand, so that finding it stopped after the close proves that the collect
    // stopped it. The count below is taken after this start and so leaves its requests out.
    connectionManager->startHeartbeat();
    std::vector<bool> completions;
    magicBonusManager->showWheel([&completions](bool collected) { completions.push_back(collected); });
    ASSERT_TRUE(uiManager->isOverlayOnTop());
    EXPECT_TRUE(completions.empty());
    const int before = heartbeats();
    uiManager->hideOverlay();
    EXPECT_FALSE(connectionManager->isHeartbeatRunning()) << "stopped while the collect is in flight";
    ASSERT_TRUE(runUntil([&] { return !completions.empty(); }));
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(bodies("bonus").back()["type"], "magicwheel");
    // Through showWheel() the new wallet is in place by the time the completion runs; no separate
    // updateWallet() is needed, unlike after a direct collect().
    EXPECT_EQ(dataManager->getWallet(), 99000);
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    EXPECT_EQ(heartbeats(), before + 1) << "one heartbeat at once";
    EXPECT_EQ(collectedEvents(), 1);
}

TEST_F(MagicBonusManagerTest, AFailedCollectReportsFalseAppliesNothingAndRestartsTheHeartbeat) {
    magicBonusManager->setBonus(record(0));
    refuseBonus();
    std::vector<bool> results;
    magicBonusManager->collect([&results](bool collected) { results.push_back(collected); });
    EXPECT_FALSE(connectionManager->isHeartbeatRunning());
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    // Called on purpose after the refusal: with no collected wallet to apply, it must leave 12345
    // as it is.
    magicBonusManager->updateWallet();
    EXPECT_EQ(dataManager->getWallet(), 12345);
    EXPECT_EQ(collectedEvents(), 0);
}

// A direct collect() leaves the new wallet to updateWallet(), and this gap is where a push can
// land. The 50000 that came meanwhile is newer than the answer's 99000 and must stay.
TEST_F(MagicBonusManagerTest, TheCollectedWalletGivesWayToAWalletThatChangedMeanwhile) {
    magicBonusManager->setBonus(record(0));
    answerBonus(99000);
    bool done = false;
    magicBonusManager->collect([&done](bool) { done = true; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    changeWallet(50000);  // a push inside the wait
    magicBonusManager->updateWallet();
    EXPECT_EQ(dataManager->getWallet(), 50000);
}

TEST_F(MagicBonusManagerTest, TheRateBoxFollowsTheWheelOnlyWhenDueAndNotInTheTutorial) {
    uiManager->overlays().add(MagicBonusManager::kRateBox, [] { return std::make_shared<PlainOverlay>(); });
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "plain");
        tutorialStandIn().active = tutorial;
        // Start 5 is past the 3 from which a review may be asked for, so the tutorial is the one
        // thing that differs between the rounds.
        dataManager->setLocalConfigValue("appStartCounter", 5);
        dataManager->setLocalConfigValue("nextAppStartCountForReview", 3);
        magicBonusManager->setBonus(record(0));
        answerBonus(99000);
        bool done = false;
        magicBonusManager->showWheel([&done](bool) { done = true; });
        uiManager->hideOverlay();
        ASSERT_TRUE(runUntil([&] { return done; }));
        settle(3500);
        EXPECT_EQ(uiManager->isOverlayInQueueOrShow(MagicBonusManager::kRateBox), !tutorial);
        // Takes the rate box down after the plain round, and the wait lets the overlays come to
        // rest.
        uiManager->hideOverlay();
        settle(3500);
    }
    tutorialStandIn().active = false;
}

TEST_F(MagicBonusManagerTest, ALogoutForgetsTheDueWheel) {
    magicBonusManager->setBonus(record(0, {{"bookable", true}}));
    ASSERT_TRUE(magicBonusManager->checkNextBookable());
    initAppLogin->logout(false);
    EXPECT_FALSE(magicBonusManager->hasBonus());
    EXPECT_FALSE(magicBonusManager->isBookable());
    // A null record keeps whatever the manager holds, so it could not hide a record left over from
    // the old login; the check below would then still find it due.
    magicBonusManager->setBonus(nullptr);  // the next login's heartbeat without the key
    EXPECT_FALSE(magicBonusManager->checkNextBookable());
}

// A logout also closes the wheel, but this close must not start the collect that an ordinary one
// does, and the completion stays uncalled.
TEST_F(MagicBonusManagerTest, AWheelClosedByALogoutCollectsNothing) {
    magicBonusManager->setBonus(record(0));
    answerBonus(99000);
    const auto posts = bodies("bonus").size();
    bool completed = false;
    magicBonusManager->showWheel([&completed](bool) { completed = true; });
    ASSERT_TRUE(uiManager->isOverlayOnTop());
    initAppLogin->logout(false);
    settle(1500);
    EXPECT_EQ(bodies("bonus").size(), posts) << "no collect for the ended login";
    EXPECT_FALSE(completed);
    // Rules out the answer's 99000 and no more, since the logout itself may change the wallet.
    EXPECT_NE(dataManager->getWallet(), 99000);
}

}  // namespace
