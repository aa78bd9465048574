/*
 * Drives the bottom bar's magic bonus entry in its V2 and V3 variants against scripted server
 * answers and a clock moved by hand. A test sets the record, and the feature flag where it
 * matters, while the bar is hidden, then shows the bar through button() and reads the entry's
 * looks, texts and taps. V2 collects straight from the tap and leaves the wallet and the heartbeat
 * to two later steps. V3 opens the wheel and collects once that closes. Record, config, session
 * fields and wallet sit in shared managers, so loops hide the bar between rounds to get an entry
 * that matches the new state.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/platform/ads/ScriptedAds.h"
#include "src/init/initAppLogin.h"
#include "src/manager/adManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/view/ui/bottombar-v2/BottomBarClass.h"
#include "src/view/ui/bottombar-v2/components/MagicBonusV2ComponentClass.h"
#include "src/view/ui/bottombar-v2/components/MagicBonusV3ComponentClass.h"
#include "tests/src/magicbonus/MagicBonusTest.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;

class MagicBonusButtonsTest : public MagicBonusTest {
protected:
    // The bar goes down first, while the record and the lobby it was built on still stand; the
    // base class then clears both.
    void TearDown() override {
        if (bottomBar.exists()) bottomBar->hide();
        MagicBonusTest::TearDown();
    }
    static void useV3(bool on) { dataManager->setConfig({{"config", {{"featureEnabled", {{"magicbonuswheelv3", on}}}}}}); }
    // Shows the bar as a side effect, so flag, record and bundle id have to be set before the
    // call. The cast to the common base lets one test body serve both variants.
    static MagicBonusComponent& button() {
        bottomBar->show();
        auto* entry = dynamic_cast<MagicBonusComponent*>(bottomBar->magicbonus.get());
        EXPECT_TRUE(entry);
        return *entry;
    }
    static std::string buttonName(bool v3) {
        return std::string(v3 ? MagicBonusV3ComponentClass::kModule : MagicBonusV2ComponentClass::kModule) + ".button";
    }
    static int coins() { return count(engine::stage().root(), "magicbonus.coin"); }
    // Taps the due V2 button and runs until the collect's answer filed the two later steps.
    void collectV2() {
        // The count is compared with its value before the tap, because other steps may already be
        // pending. A refused collect files the same two steps, so this wait serves the failure
        // test too. A failed ASSERT here leaves this helper only, and the calling test runs on.
        const auto before = loginSession->pendingSteps();
        // A finger finds the coin; the sweeping gloss stretches the button's
        // box far beside it, where the coin's mask lets nothing through.
        tap("magicbonus.coin.due");
        ASSERT_TRUE(runUntil([before] { return loginSession->pendingSteps() >= before + 2; }));
    }
};

// Walks both variants from no record through a 5 s wait to due: the clock reads 00:00:05, after
// 4000 ms 00:00:01, and 1000 ms later the waiting look has given way to the due one.
TEST_F(MagicBonusButtonsTest, EachVariantWaitsWithTheClockAndTurnsDueWithinOneTick) {
    for (bool v3 : {false, true}) {
        SCOPED_TRACE(v3 ? "V3" : "V2");
        useV3(v3);
        magicBonusManager->clear();
        auto& empty = button();
        EXPECT_TRUE(empty.waitingLook()) << "no record: waiting";
        EXPECT_EQ(empty.clock()->text(), "");
        bottomBar->hide();

        magicBonusManager->setBonus(record(5));
        auto& b = button();
        EXPECT_EQ(b.content()->name(), v3 ? MagicBonusV3ComponentClass::kModule : MagicBonusV2ComponentClass::kModule);
        EXPECT_TRUE(b.waitingLook());
        EXPECT_FALSE(b.dueLook());
        EXPECT_EQ(b.clock()->text(), "00:00:05");
        if (v3) {
            // The y axis grows downwards, so standing under the wheel means that the clock's top
            // is not less than the wheel's bottom. Half a unit is allowed for rounding.
            EXPECT_GE(b.clock()->group()->contentBounds().yMin, b.waitingLook()->contentBounds().yMax - 0.5)
                << "the clock stands under the wheel";
        }
        EXPECT_FALSE(b.label()->group()->isVisible());
        engine::runtime().advance(4000);
        EXPECT_EQ(b.clock()->text(), "00:00:01");
        engine::runtime().advance(1000);
        EXPECT_FALSE(b.waitingLook());
        ASSERT_TRUE(b.dueLook());
        EXPECT_TRUE(b.label()->group()->isVisible());
        EXPECT_FALSE(b.clock()->group()->isVisible());
        EXPECT_EQ(b.label()->text(), kit::S_("magicbonus.collectnow"));
        // A language change makes the entry read its label again. V3 then uses another key than at
        // first, magicbonus.collect_now instead of magicbonus.collectnow, while V2 keeps its key,
        // so both texts have to exist.
        localizationManager->dispatchLanguageChangeEvent();
        EXPECT_EQ(b.label()->text(), kit::S_(v3 ? "magicbonus.collect_now" : "magicbonus.collectnow"));
        bottomBar->hide();
    }
}

TEST_F(MagicBonusButtonsTest, V2WaitsBehindItsEditionsClockMask) {
    useV3(false);
    magicBonusManager->setBonus(record(5));
    // The bundle id is shared state that outlives the bar; it is kept here and put back at the end
    // for the tests that follow.
    const std::string edition = dataManager->getBundleId();
    constexpr const char* kPlain = "assets/masks/bottombar-v3/mb_clock_mask.png";
    constexpr const char* kPennacor = "assets/masks/bottombar-v3/pennacor_mb_clock_mask.png";
    struct Case {
        const char* bundle;
        const char* mask;
    };
    for (const auto& c : {Case{"com.vantrel.glimmora", kPlain}, Case{"com.vantrel.pennacor", kPennacor},
                          Case{"net.blumvale.vuzidi", kPennacor}}) {
        SCOPED_TRACE(c.bundle);
        // Changed while the bar is hidden, so that the bar shown next picks its mask by the new
        // id.
        dataManager->setDefaultBundleId(c.bundle);
        auto& b = button();
        ASSERT_TRUE(b.waitingLook());
        // Guards the child(0) below, which needs at least one child; the masked coin is expected
        // to be the first.
        ASSERT_GT(b.waitingLook()->numChildren(), 0u);
        const auto* mask = engine::mask(*b.waitingLook()->child(0));
        ASSERT_TRUE(mask) << "the coin sits behind the clock mask";
        EXPECT_EQ(mask->file, c.mask);
        EXPECT_DOUBLE_EQ(mask->scaleX, 0.25);
        EXPECT_DOUBLE_EQ(mask->scaleY, 0.25);
        bottomBar->hide();
    }
    dataManager->setDefaultBundleId(edition);
}

// Follows a successful collect along its timeline, counted from the server's answer. At 300 ms
// coins fly and the wallet is still 12345; at 1000 ms it is 99000 with no heartbeat sent yet; at
// 2000 ms one heartbeat has gone out and the entry takes taps again.
TEST_F(MagicBonusButtonsTest, V2CollectsFliesTheChipsAndFollowsWithTheWalletAndTheHeartbeat) {
    magicBonusManager->setBonus(record(0));
    answerBonus(99000);
    auto& b = button();
    const int sent = heartbeats();
    collectV2();
    EXPECT_TRUE(b.magicBonusTapBlocked());
    engine::runtime().advance(300);
    EXPECT_GT(coins(), 0);
    EXPECT_EQ(dataManager->getWallet(), 12345);
    engine::runtime().advance(700);
    EXPECT_EQ(dataManager->getWallet(), 99000);
    // The order matters: the wallet step comes before the heartbeat step, so this count must not
    // have moved when the new wallet already shows.
    EXPECT_EQ(heartbeats(), sent);
    engine::runtime().advance(1000);
    EXPECT_EQ(heartbeats(), sent + 1);
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    EXPECT_FALSE(b.magicBonusTapBlocked());
    EXPECT_EQ(collectedEvents(), 1);
}

TEST_F(MagicBonusButtonsTest, V2AWalletPushInsideTheSecondWins) {
    magicBonusManager->setBonus(record(0));
    answerBonus(99000);
    button();
    collectV2();
    // Arrives after the collect's answer but before the wallet step. That step must then leave
    // 40000 alone instead of writing the older 99000 over it; the 2000 ms below cover both steps.
    changeWallet(40000);
    engine::runtime().advance(2000);
    EXPECT_EQ(dataManager->getWallet(), 40000);
}

// A refusal goes through the same two steps as a success, so the heartbeat returns and the tap
// block ends, but no coins fly, the wallet stays at 12345 and no analytics event is sent.
TEST_F(MagicBonusButtonsTest, V2AFailedCollectShowsNoWinAndRestartsTheHeartbeat) {
    magicBonusManager->setBonus(record(0));
    refuseBonus();
    auto& b = button();
    const int sent = heartbeats();
    collectV2();
    engine::runtime().advance(500);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(b.label()->text(), kit::S_("magicbonus.collectnow"));
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    engine::runtime().advance(1500);
    EXPECT_EQ(heartbeats(), sent + 1);
    EXPECT_FALSE(b.magicBonusTapBlocked());
    EXPECT_EQ(dataManager->getWallet(), 12345);
    EXPECT_EQ(collectedEvents(), 0);
}

// The two later steps belong to the login, not to the entry that filed them: hiding the bar leaves
// them running, a logout drops them.
TEST_F(MagicBonusButtonsTest, V2StepsOutliveTheButtonButNotTheSession) {
    for (bool logout : {false, true}) {
        SCOPED_TRACE(logout ? "logout" : "bar rebuilt");
        connectionManager->setLoginStatus(true);
        magicBonusManager->setBonus(record(0));
        answerBonus(99000);
        button();
        collectV2();
        // Places the interruption between the answer and the wallet step, with both steps still
        // pending and the heartbeat not yet sent.
        engine::runtime().advance(500);
        const int sent = heartbeats();
        if (logout) {
            initAppLogin->logout(false);
        } else {
            bottomBar->hide();
        }
        engine::runtime().advance(5000);
        // After a hidden bar exactly one heartbeat is due, so the 5 s must not bring a second;
        // after a logout the count must not move at all.
        EXPECT_EQ(heartbeats(), logout ? sent : sent + 1);
        EXPECT_EQ(connectionManager->isHeartbeatRunning(), !logout);
        // The first round leaves the heartbeat running; stopped here, it cannot add to the count
        // of the next round.
        connectionManager->stopHeartbeat();
        bottomBar->hide();
    }
}

TEST_F(MagicBonusButtonsTest, ATapWhileWaitingOpensABubbleTheNextClosesItAndOneVideoPerBubble) {
    auto ads = engine::platform::ScriptedAds::install();
    // Ten minutes keep the entry waiting throughout: the four rounds advance the clock by about
    // 12.4 s in all (four times 3000 ms, twice 200 ms).
    magicBonusManager->setBonus(record(600));
    // A finger finds the V2 button's coin: its sweeping gloss stretches the
    // button's box far beside it, where the coin's mask lets nothing through.
    const auto buttonFace = [](bool v3) { return v3 ? buttonName(true) : std::string("bottombar-v3/mb_coin"); };
    for (bool v3 : {false, true}) {
        SCOPED_TRACE(v3 ? "V3" : "V2");
        useV3(v3);
        for (bool reduction : {false, true}) {
            dataManager->setSessionField("advertisements", {{"magicWheelRefreshReduce", reduction}});
            auto& b = button();
            tap(buttonFace(v3));
            ASSERT_TRUE(b.hasBubble());
            // V2 names the record's full amount, 26000 written as 26,000, whether or not the wait
            // can be shortened. V3's text depends on that setting instead.
            const std::string text = v3 ? kit::S_(reduction ? "magicbonus.reduce_time" : "magicbonus.wait_time")
                                        : kit::S_("topbar.label_magic_wheel_info", {{"chipvalue", "26,000"}});
            // The bubble stands over the bar and the lobby, not inside the entry.
            const auto& over = engine::stage().topLayer();
            EXPECT_TRUE(shows(over, text)) << text;
            EXPECT_FALSE(shows(b.content(), text)) << "inside the entry";
            EXPECT_EQ(static_cast<bool>(find(over, MagicBonusComponent::kReduceButton)), reduction);
            // The entry stands at the screen's edge; its bubble stays on the screen.
            if (const auto bubble = find(over, "infoBubble")) {
                const auto box = bubble->contentBounds();
                EXPECT_GE(box.xMin, layoutManager->getLeft());
                EXPECT_LE(box.xMax, layoutManager->getRight());
            } else {
                ADD_FAILURE() << "no bubble on the screen";
            }
            if (reduction) {
                const auto before = ads->received().size();
                engine::runtime().advance(200);  // the bubble fades in before a finger can find its button
                tap(MagicBonusComponent::kReduceButton);
                tap(MagicBonusComponent::kReduceButton);
                // Two taps may ask for one video only. The count is a difference because the same
                // scripted ads serve the V2 and the V3 round.
                EXPECT_EQ(ads->received().size(), before + 1);
            }
            // The video's wait blocker stays up while the scripted ad never
            // answers; it goes as the ad's end would take it down.
            if (reduction) uiManager->hideWaitBlocker();
            // Taps toggle: this one closes the bubble opened above and the next opens a new one,
            // whose full time then runs out without a tap.
            tap(buttonFace(v3));
            EXPECT_FALSE(b.hasBubble());
            tap(buttonFace(v3));
            EXPECT_TRUE(b.hasBubble());
            engine::runtime().advance(MagicBonusComponent::kBubbleMs);
            EXPECT_FALSE(b.hasBubble()) << "gone after 3 s";
            bottomBar->hide();
        }
    }
}

// Time reduction events concern the waiting look: V3 swaps its clock picture for the boost one,
// while a due entry of either variant ignores the event.
TEST_F(MagicBonusButtonsTest, TheReductionStatesRebuildOnlyTheWaitingLook) {
    magicBonusManager->setBonus(record(600));
    useV3(true);
    auto& b = button();
    auto* v3 = dynamic_cast<MagicBonusV3ComponentClass*>(&b);
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->previousTimeReductionState(), AdManager::MAGIC_BONUS_CHANGE);
    EXPECT_TRUE(find(b.content(), "bottombar-v3/mb_clock"));
    // The session field is in place before the event goes out, so a listener that reads it finds
    // the reduction already allowed.
    dataManager->setSessionField("advertisements", {{"magicWheelRefreshReduce", true}});
    adManager->callEventListener(AdManager::MAGIC_BONUS_REDUCE_TIME);
    EXPECT_TRUE(find(b.content(), "common/mb_boost"));
    bottomBar->hide();

    magicBonusManager->setBonus(record(0));
    for (bool isV3 : {false, true}) {
        useV3(isV3);
        auto& due = button();
        // Kept to compare identity: the same look must still be there after the event, not an
        // equal one built anew.
        const auto look = due.dueLook();
        ASSERT_TRUE(look);
        adManager->callEventListener(AdManager::MAGIC_BONUS_CHANGE);
        EXPECT_EQ(due.dueLook(), look) << "the due look stays";
        EXPECT_FALSE(due.waitingLook());
        bottomBar->hide();
    }
}

// For V3 the wheel stands between tap and collect, and closing it starts the collect. The wallet
// is already 99000 when the chips fly, unlike V2, where it follows later.
TEST_F(MagicBonusButtonsTest, V3OpensTheWheelAndFliesChipsOnlyForACollectedBonus) {
    useV3(true);
    for (bool collected : {true, false}) {
        SCOPED_TRACE(collected ? "collected" : "refused");
        magicBonusManager->setBonus(record(0));
        if (collected) {
            answerBonus(99000);
        } else {
            refuseBonus();
        }
        auto& b = button();
        EXPECT_EQ(coins(), 0);
        tap(buttonName(true));
        ASSERT_TRUE(uiManager->isOverlayOnTop());
        EXPECT_EQ(*uiManager->getCurrentOverlayName(), MagicBonusManager::kWheelOverlay);
        const int sent = heartbeats();
        uiManager->hideOverlay();
        // The heartbeat marks the end of the collect in both rounds, since it comes back after a
        // refusal as well.
        ASSERT_TRUE(runUntil([&] { return heartbeats() > sent; }));
        engine::runtime().advance(300);
        EXPECT_EQ(coins() > 0, collected);
        EXPECT_EQ(dataManager->getWallet(), collected ? 99000 : 12345);
        EXPECT_TRUE(connectionManager->isHeartbeatRunning());
        (void)b;
        // Lets the chips of the first round land, as the next round begins by expecting no coins;
        // the wallet is then put back to the 12345 which the refused round expects.
        engine::runtime().advance(3000);
        dataManager->setWallet(12345);
        bottomBar->hide();
    }
}

}  // namespace
