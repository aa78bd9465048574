// The calls that spend: which service paths they are, that neither request
// road posts one a second time after a failed transport, and that the screen
// that made one stays until its answer.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/apiManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/loginSession.h"
#include "src/manager/uiManager.h"
#include "tests/src/manager/connection/ServiceTest.h"

using nlohmann::json;

namespace {

// Every call that buys, books, exchanges, opens a paid door, uses goods,
// risks a win, or collects, claims or pays out a prize or a reward without
// a receipt the server could tell a repeat by.
const std::vector<std::string> kSpendingPaths = {
    "real-money/exchange",
    "premiumshop/bookItem",
    "joker-shop/purchase",
    "boardgames/jokerAddDices",
    "playJokerJackpot",
    "journey2/buyChipsRestart",
    "journey3/journey/expire/unlock",
    "thewall/setRiskBet",
    "treasurepath/unlock",
    "treasurepath/unlockPlus",
    "treasurepath/reset",
    "treasurehunt/rerollTask",
    "treasurehunt/claimChest",
    "daily-bonus-calendar/openCalendarDoor",
    "daily-bonus-calendar/openPlusReward",
    "daily-bonus-calendar/bookNewRaffle",
    "daily-bonus-calendar/bookCompletionRewards",
    "daily-bonus-calendar/donate",
    "daily-bonus-calendar/exchangeJokers",
    "daily-bonus-calendar/buyBooster",
    "daily-bonus-calendar/upgradeSecondaries",
    "prizetool/chips",
    "payment-bar/reward/collect",
    "daily-bonus-calendar/collectSecondaries",
    "daily-bonus-calendar/collectWorldEventReward",
    "daily-bonus-calendar/participateInWorldEvent",
    "my-jackpot/payout/collectChips",
    "my-jackpot/payout/collectSolatium",
    "my-jackpot/payout/prepare",
    "my-jackpot/payout/terminateLoss",
    "bonus",
    "bonuses/triggerDailyShopBonus",
    "bonuses/triggerDailyWelcomeFlowBonus",
    "video/book",
    "video/bookRandom",
    "achievements/claim",
    "bingo/claim",
    "bonus-bazar/claim",
    "briefcase/claimPrize",
    "daily/collect",
    "deal-or-no-deal/claim",
    "deal-or-no-deal/takeOffer",
    "events/claimBiggestWin",
    "events/claimBiggestWin2",
    "gold-rush/claimBucket",
    "jackpot-wheel/collect",
    "journey/claimJackpot",
    "journey/collectStars",
    "journey2/collectRanking",
    "journey2/collectStarGoal",
    "journey2/collectTasks",
    "journey3/node/reward/collect",
    "journey3/node/task/collect",
    "league2/leaderboard/reward/collect",
    "league2/season/reward/collect",
    "loyalty/claimSurprise",
    "match-three/collect",
    "multiplierWheel/claim",
    "penthouse-party/collect",
    "penthouse-party/collectAfter",
    "riskybar/collectReward",
    "scrapbook/groupReward",
    "scrapbook/stageReward",
    "scrapbook2/collectReward",
    "scrapbook2/collectWin",
    "spinrewards/claim",
    "treasure-cards/cardCollect",
    "treasure-cards/collectCompilation",
    "treasurehunt/rewardIncrease",
    "treasurepath/collect",
    "userBank/crack",
    "rewards/redeem",
    "rewards/bookForPush",
    "payment/redeemCoupon",
    "boardgames/roll",
    "inventory/activate",
    "journey3/node/task/finish",
    "multiplierWheel/activate",
    "penthouse-party/playOn",
    "riskybar/triggerRisk",
    "scrapbook/runRiskgame",
    "thewall/play",
    "thewall/playRiskMode",
    "ziverid/reset",
};

std::vector<std::string> sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

class SpendCallsTest : public ServiceTest {};

TEST_F(SpendCallsTest, TheTableHoldsEverySpendAndNoRoadPostsOneTwice) {
    std::vector<std::string> marked(spendcalls::paths().begin(), spendcalls::paths().end());
    EXPECT_EQ(sorted(marked), sorted(kSpendingPaths));
    EXPECT_TRUE(spendcalls::isSpend("/premiumshop/bookItem"));
    for (const char* other : {"heartbeat", "purchase/playstore/close", "payment/playstore", "daily/get"}) {
        EXPECT_FALSE(spendcalls::isSpend(other)) << other;
    }

    // A gateway time-out on the generic road and a dropped connection on
    // connectionManager's: each answers "not known yet" once.
    expectedReply = servicewire::outcomeUnknownReply();
    for (const auto& path : kSpendingPaths) {
        SCOPED_TRACE(path);
        reply(path, steps({{{"http", 504}, {"empty", true}}, {{"drop", true}}}));
        events.clear();
        const auto before = answersOf(path);
        apiManager->request(path, cb(), cb("err"), json::object());
        ASSERT_TRUE(waitForAnswersOf(path, before + 1));
        connectionManager->doRequestService(path, servicewire::idsMessage(), cb(), cb("err"));
        ASSERT_TRUE(waitForAnswersOf(path, before + 2));
        engine::runtime().advance(3000);
        EXPECT_EQ(server().requests(path).size(), 2u) << "one request per road";
        EXPECT_EQ(std::count(events.begin(), events.end(), "err:reply"), 2);
        EXPECT_FALSE(spendCalls->anyInFlight());
    }
    EXPECT_EQ(connectionManager->serviceRetryCount(), 0);
}

// Busy is one question for the whole screen: while a spend is unanswered the
// back key and the close controls leave the screen that made it.
TEST_F(SpendCallsTest, TheScreenOfASpendStaysUntilItsAnswer) {
    addPlainOverlay("test.spender");
    addPlainOverlay("test.linked");
    ASSERT_EQ(uiManager->showOverlay("test.spender"), OverlayResult::Opened);
    reply("premiumshop/bookItem", delayed({{"status", 200}}, 400));
    apiManager->request("premiumshop/bookItem", cb(), cb("err"), {{"itemId", 3}});
    ASSERT_TRUE(spendCalls->anyInFlight());
    EXPECT_TRUE(uiManager->isBusy());
    uiManager->onDevicePressBackButton();
    EXPECT_FALSE(uiManager->closeByPlayer());
    // Another screen asked for meanwhile (a link, a push) waits for the free screen.
    EXPECT_EQ(uiManager->showOverlay("test.linked", {}, {}, {.ignoreBlock = true}), OverlayResult::Queued);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string("test.spender"));
    ASSERT_TRUE(waitForAnswersOf("premiumshop/bookItem", 1));
    EXPECT_FALSE(uiManager->isBusy());
    EXPECT_TRUE(uiManager->closeByPlayer());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string(""));
    engine::runtime().advance(3500);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::string("test.linked"));
    EXPECT_TRUE(uiManager->closeByPlayer());

    // A spend of an ended login holds nothing.
    reply("premiumshop/bookItem", delayed({{"status", 200}}, 400));
    apiManager->request("premiumshop/bookItem", cb(), cb("err"), {{"itemId", 3}});
    ASSERT_TRUE(uiManager->isBusy());
    loginSession->end("logout");
    EXPECT_FALSE(uiManager->isBusy());
    ASSERT_TRUE(waitForAnswersOf("premiumshop/bookItem", 2));
}

// A coupon's answer that comes after a forced logout reaches nothing: its
// message and wallet are not the next player's.
TEST_F(SpendCallsTest, ACouponAnswerOfAnEndedLoginIsDropped) {
    for (const json& answer : {json{{"status", 200}, {"message", "500 chips for you"}},
                               json{{"status", 400}, {"message", "this code was used"}}}) {
        SCOPED_TRACE(answer.dump());
        events.clear();
        reply("payment/redeemCoupon", delayed(answer, 300));
        const auto before = answersOf("payment/redeemCoupon");
        connectionManager->redeemCoupon("CODE-1", cb(), cb("err"));
        ASSERT_TRUE(waitForRequests("payment/redeemCoupon", 1));
        loginSession->end("forced logout");
        ASSERT_TRUE(waitForAnswersOf("payment/redeemCoupon", before + 1));
        engine::runtime().advance(1000);
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const std::string& e) { return e.rfind("cb", 0) == 0 || e.rfind("err", 0) == 0; }),
                  0);
        EXPECT_EQ(std::count(events.begin(), events.end(), "heartbeat"), 0);
        server().clearRequests();
    }
}
