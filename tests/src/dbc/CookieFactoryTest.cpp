// The cookie factory and its storage upgrade popup on a fixed server clock,
// the factory record installed as the test server's `secondary` sends it.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/StarWalletClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/cookieFactory/CookieFactoryUpgradeOverlay.h"
#include "src/view/premiumshop/manager.h"
#include "tests/src/dbc/CalendarPagesTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using dbc::Operation;

// Each test sets the server time, installs a factory record and opens the page, so the box's
// content follows from arithmetic: elapsed seconds since collectionBaseAt times 0.01, cut to whole
// cookies and capped at the capacity. The record stays in `state`, from which the tests build the
// server's later answers.
class CookieFactoryTest : public CalendarPagesTest {
protected:
    // 0.01 cookies a second from 1000 into a box of `capacity`.
    void installFactory(int capacity = 5, double stars = 10, double cost = 20, bool maxed = false,
                        int nextCapacity = 8) {
        // Kept in the fixture, since tests copy it and change one field to form the next answer.
        // With the defaults, 10 stars against a cost of 20, an upgrade is out of reach, so tests
        // of the popup pass their own stars.
        state = smallState("spring", stars);
        // Both rates describe the same speed: 36 an hour is 0.01 a second, one cookie each 100
        // seconds. A change to one needs the other changed too, as the page shows the hourly
        // figure while the expected counts rest on the rate per second.
        state["secondary"] = {{"amountPerHour", 36},
                              {"amountPerSecond", 0.01},
                              {"collectionBaseAt", 1000},
                              {"slots", {{"count", capacity}, {"countNextLevel", nextCapacity}, {"couldUpgrade", true},
                                         {"isMaxed", maxed}, {"upgradeCost", cost}}}};
        install(state);
    }
    std::shared_ptr<dbc::CookieFactoryOverlay> openFactory() {
        open("cookiefactory");
        return page<dbc::CookieFactoryOverlay>();
    }
    json state;
};

TEST(RobotRule, SleepsWhenFullElseByLevel) {
    EXPECT_EQ(dbc::robotAnimation(false, 3), "sleep");
    // Levels 6 and 7 sit on either side of the first band's edge, 18 and 24 are the last levels of
    // their bands, and 25 is the first beyond the numbered ones.
    for (const auto& [level, name] : std::vector<std::pair<int, std::string>>{
             {6, "animation-1-6"}, {7, "animation-7-12"}, {18, "animation-13-18"}, {24, "animation-19-24"},
             {25, "animation-maxlvl"}}) {
        EXPECT_EQ(dbc::robotAnimation(true, level), name) << level;
    }
}

TEST_F(CookieFactoryTest, AFullBoxSleepsWithAFullBarAndNoWait) {
    // 1000 seconds after the base, 10 cookies would be baked, twice what the box of 5 holds, so
    // this checks the cap and not just an exact fill.
    dataManager->setServerTime(2000);
    installFactory(5);
    auto factory = openFactory();
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->robotAnimationName(), "sleep");
    EXPECT_EQ(factory->timeText()->text(), "00:00");
    EXPECT_EQ(factory->fillText()->text(), "5/5");
    EXPECT_EQ(factory->perHourText()->text(), "36");
    EXPECT_EQ(factory->factoryAnimationName(), "stage-1_idle");
    EXPECT_TRUE(factory->factoryAnimationLoops());
    // The strip gets time to slide before its place is read; x of 0 is where it rests when the box
    // is full.
    engine::runtime().advance(400);
    EXPECT_DOUBLE_EQ(factory->barStrip()->x(), 0) << "full";
}

TEST_F(CookieFactoryTest, ACookieBakedWhileOpenCountsAndPlaysWithinASecond) {
    // 350 seconds give 3.5 cookies: the counter shows the 3 whole ones, and the fourth is due at
    // 1400, hence a wait of 50 seconds.
    dataManager->setServerTime(1350);
    installFactory(5);
    auto factory = openFactory();
    EXPECT_EQ(factory->fillText()->text(), "3/5");
    EXPECT_EQ(factory->robotAnimationName(), "animation-1-6");
    EXPECT_EQ(factory->timeText()->text(), "00:50");
    // One second short of the fourth cookie, so the single second advanced next carries the open
    // page over the edge and its own tick has to notice the new cookie.
    dataManager->setServerTime(1399);
    engine::runtime().advance(1000);  // the server clock follows to 1400
    EXPECT_EQ(factory->fillText()->text(), "4/5");
    EXPECT_EQ(factory->factoryAnimationName(), "stage-1_addpokal");
    EXPECT_FALSE(factory->factoryAnimationLoops());
    engine::runtime().advance(1000);
    EXPECT_EQ(factory->factoryAnimationName(), "stage-1_addpokal") << "no idle after a once-only animation";
}

TEST_F(CookieFactoryTest, CollectSendsNothingForAnEmptyBoxAndAnimatesAfterTheAnswer) {
    dataManager->setServerTime(1000);
    installFactory(5);
    auto factory = openFactory();
    // At the base time the box holds 0 cookies, and the tap must end before a request is made.
    factory->tapCollect();
    EXPECT_EQ(requestsOf(Operation::CollectSecondaries), 0u);

    // 300 seconds after the base make 3 cookies. The advance lets the open page count them, and
    // the one second it adds to the clock does not reach a fourth.
    dataManager->setServerTime(1300);
    engine::runtime().advance(1000);
    ASSERT_EQ(factory->fillText()->text(), "3/5");
    json collected = state;
    // The answer moves the base to 1300, which is how a collect empties the box: hardly a second
    // has passed since then, so the count falls to 0.
    collected["secondary"]["collectionBaseAt"] = 1300;
    server().setReply(dbc::pathOf(Operation::CollectSecondaries), answer(collected));
    // Taken before the tap, so that the later comparison sees just the wallet requests that this
    // collect causes.
    const auto wallets = premiumShopManager->walletRequests;
    factory->tapCollect();
    // The second tap comes while the first request is still under way and must be dropped; the
    // request count of 1 below proves it.
    factory->tapCollect();
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !factory->collecting(); }, 8000));
    EXPECT_EQ(requestsOf(Operation::CollectSecondaries), 1u);
    EXPECT_GT(premiumShopManager->walletRequests, wallets) << "the trophy wallet is asked again";
    EXPECT_EQ(factory->factoryAnimationName(), "stage-1_collect");
    EXPECT_EQ(factory->fillText()->text(), "3/5") << "the counter follows 1000 ms later";
    engine::runtime().advance(1000);
    EXPECT_EQ(factory->fillText()->text(), "0/5");
}

TEST_F(CookieFactoryTest, AFailedTrophyWalletAfterACollectLeavesCollectWorking) {
    dataManager->setServerTime(1300);
    installFactory(5);
    auto factory = openFactory();
    ASSERT_EQ(factory->fillText()->text(), "3/5");
    json collected = state;
    collected["secondary"]["collectionBaseAt"] = 1300;
    server().setReply(dbc::pathOf(Operation::CollectSecondaries), answer(collected));
    // Two ways for the wallet to fail: an error status with a body, and an empty answer. The
    // collect itself succeeds in both passes, so what is tested is that the wallet's failure does
    // not leave the page stuck in its collecting state.
    for (const json& wallet : {json{{"http", 500}, {"body", {{"status", 500}}}}, json{{"empty", true}}}) {
        SCOPED_TRACE(wallet.dump());
        server().setReply(PremiumShopManager::kWalletService, {{"@replies", json::array({wallet})}});
        // The box must hold something in both passes, or the tap would send nothing. In the first,
        // 600 seconds since 1000 fill it to 5; in the second the base has moved to 1300, and 300
        // seconds give 3.
        dataManager->setServerTime(1600);
        engine::runtime().advance(1000);
        const auto collects = requestsOf(Operation::CollectSecondaries);
        factory->tapCollect();
        ASSERT_TRUE(engine::runtime().runUntil([&] { return !factory->collecting(); }, 8000));
        EXPECT_EQ(requestsOf(Operation::CollectSecondaries), collects + 1);
        // Lets the delayed counter and the collect animation run on before the next pass starts
        // from this page.
        engine::runtime().advance(1500);
    }
}

TEST_F(CookieFactoryTest, UpgradeOpensThePopupAtTheCostAndTheNotEnoughLayerBelowIt) {
    dataManager->setServerTime(1000);
    // Stars equal to the cost are enough: 20 against 20 opens the popup, and 19 against 20 further
    // down gives the layer instead.
    installFactory(5, 20, 20);
    auto factory = openFactory();
    EXPECT_FALSE(factory->upgradeGrey());
    factory->tapUpgrade();
    ASSERT_TRUE(factory->upgradePopup());
    EXPECT_FALSE(factory->notEnough());
    factory->closeUpgradePopup();

    // Installed while the page is open, so the tap must judge by the new data and not by what the
    // page was opened with.
    installFactory(5, 19, 20);
    factory->tapUpgrade();
    ASSERT_TRUE(factory->notEnough());
    EXPECT_TRUE(factory->notEnough()->darkener());
    EXPECT_EQ(factory->notEnough()->titleText()->text(), loca("not_enough_stars_title"));
    ASSERT_TRUE(factory->notEnoughWallet());

    // The counter opens the joker exchange as the factory's child; its close
    // leaves the layer and the factory.
    tap(factory->notEnoughWallet()->view());
    auto child = std::dynamic_pointer_cast<dbc::JokerToElixirOverlay>(factory->child());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->params()["day"], 1);
    tap(child->closeButton());
    EXPECT_FALSE(factory->child());
    EXPECT_TRUE(factory->notEnough() && !factory->notEnough()->destroyed());
    // The exchange hangs on the factory and does not take its place as the overlay's sub view,
    // which is why closing it leaves the factory standing.
    EXPECT_EQ(overlay->subView(), factory);

    // Closing the calendar takes the layer and the child with the factory.
    tap(factory->notEnoughWallet()->view());
    child = std::dynamic_pointer_cast<dbc::JokerToElixirOverlay>(factory->child());
    ASSERT_TRUE(child);
    // Showing another page ends the factory. The test's own pointers keep the objects alive, so
    // their state can still be read afterwards.
    overlay->showOverlay("calendar", json::object());
    EXPECT_TRUE(factory->notEnough()->destroyed());
    EXPECT_FALSE(child->view()->parent());
    // The listener has to go with the page, or the next data update would still reach a view that
    // has been closed.
    EXPECT_FALSE(calendar->hasDataUpdateListener(dbc::CookieFactoryOverlay::kListenerTag));
}

TEST_F(CookieFactoryTest, ABoxAtItsLargestIsGreyAndTakesNoUpgrade) {
    dataManager->setServerTime(1000);
    // 100 stars would pay the cost of 20 five times over, so the grey button and the ignored tap
    // come from isMaxed alone.
    installFactory(5, 100, 20, true);
    auto factory = openFactory();
    EXPECT_TRUE(factory->upgradeGrey());
    factory->tapUpgrade();
    EXPECT_FALSE(factory->upgradePopup());
    EXPECT_FALSE(factory->notEnough());
    installFactory(5, 100, 20, false);
    EXPECT_FALSE(factory->upgradeGrey()) << "the data listener sets the look again";
}

TEST_F(CookieFactoryTest, TheUpgradePopupWaitsForTheAnswer) {
    dataManager->setServerTime(1000);
    installFactory(20, 100, 20, false, 30);
    auto factory = openFactory();
    factory->tapUpgrade();
    auto popup = factory->upgradePopup();
    ASSERT_TRUE(popup);
    // The text names the gain and not the new size: 30 slots at the next level less the present 20
    // make 10.
    EXPECT_EQ(popup->sizeText()->text(), loca("make_your_box_bigger", {{"amount", "10"}}));
    tap(popup->closeButton());
    EXPECT_TRUE(popup->destroyed());
    // Each tap on upgrade after a closed popup makes a new one, so the pointer must be fetched
    // again; the old one still refers to the destroyed popup.
    factory->tapUpgrade();
    popup = factory->upgradePopup();
    tap(popup->cancelButton()->view());
    EXPECT_TRUE(popup->destroyed());
    EXPECT_EQ(requestsOf(Operation::UpgradeSecondaries), 0u) << "close and cancel send nothing";

    // A refusal keeps the popup with the server's reason and plays nothing.
    server().setReply(dbc::pathOf(Operation::UpgradeSecondaries), answer(state, false, "too late"));
    factory->tapUpgrade();
    popup = factory->upgradePopup();
    tap(popup->upgradeButton()->view());
    tap(popup->upgradeButton()->view());
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !popup->busy(); }, 8000));
    EXPECT_EQ(requestsOf(Operation::UpgradeSecondaries), 1u) << "the second tap waited";
    EXPECT_FALSE(popup->destroyed());
    ASSERT_TRUE(popup->refusal());
    EXPECT_EQ(popup->refusal()->text(), "too late");
    EXPECT_EQ(factory->factoryAnimationName(), "stage-1_idle");

    json bigger = state;
    bigger["secondary"]["slots"]["count"] = 30;
    install(state);
    server().setReply(dbc::pathOf(Operation::UpgradeSecondaries), answer(bigger));
    // The popup that was refused is tapped again, which shows that a refusal gives its button
    // back.
    tap(popup->upgradeButton()->view());
    ASSERT_TRUE(engine::runtime().runUntil([&] { return popup->destroyed(); }, 8000));
    EXPECT_EQ(factory->factoryAnimationName(), "stage-1_upgrade");
    // The new size is already in the data, but the counter holds the old one while the upgrade
    // animation starts and changes 1000 ms later, as it does after a collect.
    EXPECT_EQ(factory->fillText()->text(), "0/20");
    engine::runtime().advance(1000);
    EXPECT_EQ(factory->fillText()->text(), "0/30");
}

TEST_F(CookieFactoryTest, AnUnansweredUpgradeLeavesThePopupForAnotherTry) {
    dataManager->setServerTime(1000);
    installFactory(20, 100, 20, false, 30);
    auto factory = openFactory();
    // An error status without a body stands for no usable answer, unlike the refusal above, which
    // is a proper answer carrying a reason.
    server().setReply(dbc::pathOf(Operation::UpgradeSecondaries),
                      {{"@replies", json::array({{{"http", 500}, {"empty", true}}})}});
    factory->tapUpgrade();
    auto popup = factory->upgradePopup();
    ASSERT_TRUE(popup);
    tap(popup->upgradeButton()->view());
    EXPECT_TRUE(popup->busy());
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !popup->busy(); }, 8000));
    EXPECT_EQ(requestsOf(Operation::UpgradeSecondaries), 1u);
    EXPECT_FALSE(popup->destroyed()) << "the popup stays for another try";
    EXPECT_FALSE(popup->refusal()) << "no answer gives no reason to show";
    EXPECT_EQ(factory->factoryAnimationName(), "stage-1_idle");
}

}  // namespace
