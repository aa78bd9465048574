// Start parameters through the scripted plug-in against the test server:
// which case a set takes, what is requested, which welcome message and
// screens show, and when the set is deleted; and the late reward check.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/offerManager.h"
#include "src/manager/rewardManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/welcome_messageBox.h"
#include "tests/src/casino/CasinoTest.h"

using nlohmann::json;
using engine::platform::FakeNativePlugin;

namespace {

// The amount is text here, and the welcome message is expected to carry it unchanged. The
// "rewards" key must stay, because tests read it from this const object, where a missing key is
// not allowed.
const json kChipRewards = {{"status", 200}, {"rewards", {{{"type", "currency"}, {"currency", "chips"}, {"amount", "250"}}}}};

}  // namespace

class RewardTest : public CasinoTest {
protected:
    // One check of the parameters, its requests answered, the welcome delay passed.
    void check(std::size_t requests) {
        // The steps depend on their order: the answers must be in before the clock moves, as the
        // 1100 ms are meant to cover the delay between an answer and its welcome message.
        rewardManager->checkDataParams();
        ASSERT_TRUE(waitForAnswers(requests));
        engine::runtime().advance(1100);
    }
    // Counts the calls recorded by the plug-in, so it stays true for the rest of the test once a
    // set has been deleted.
    static bool deleted() { return plugin().count("deleteStartingParams") > 0; }
    static std::size_t posted(const std::string& path) { return server().requests(path).size(); }
};

// One set of start parameters and everything it may cause. A row that leaves out the last field
// expects no screen.
struct ParamRow {
    const char* name;
    json params;
    std::vector<std::string> paths;  // the reward services requested
    json welcome;                    // the one welcome message shown, or null
    const char* screen = "";         // a screen opened, or ""
};

class StartParamTest : public RewardTest, public ::testing::WithParamInterface<ParamRow> {};

// All three reward services are given a reply in every row, so a wrongly chosen case is answered
// too and shows up as an unexpected request, message or screen.
TEST_P(StartParamTest, TakesTheFirstMatchingCaseAndDeletesTheSet) {
    const auto& row = GetParam();
    reply("rewards/get", kChipRewards);
    reply("rewards/redeem", {{"status", 200}});  // no rewards: no message
    // Mixes a chip item with an offer; the chip item is what makes the booked-rewards screen
    // appear, as a booking of offers alone shows none.
    reply("rewards/bookForPush",
          {{"status", 200},
           {"rewardBooked", true},
           {"rewardData", {{"items", {{{"type", "chips"}, {"amount", 5}}, {{"type", "offer"}}}}}}});
    dataManager->setConfig({{"config", {{"featureEnabled", {{"mobile2web", true}}}}}});
    // Together with the feature flag this enables the mobile-to-web teaser in every row, so that
    // only the row's layerSlug decides whether it opens.
    dataManager->setUserField("mobile2web", 1);
    plugin().setStartingParams(row.params);

    // The number of listed paths is also the number of answers to wait for; with none listed only
    // the delay is passed.
    check(row.paths.size());

    for (const char* path : {"/rewards/get", "/rewards/redeem", "/rewards/bookForPush"}) {
        const bool asked = std::find(row.paths.begin(), row.paths.end(), path) != row.paths.end();
        // Each service is checked both ways: exactly one request if the row lists it, none if it
        // does not.
        EXPECT_EQ(posted(path), asked ? 1u : 0u) << path;
    }
    EXPECT_TRUE(deleted());
    if (row.welcome.is_null()) {
        EXPECT_TRUE(welcomeMessageBox->shown.empty());
    } else {
        ASSERT_EQ(welcomeMessageBox->shown.size(), 1u);
        EXPECT_EQ(welcomeMessageBox->shown[0], row.welcome);
    }
    if (*row.screen) {
        EXPECT_TRUE(isOpen(row.screen));
    } else {
        // Also covers the rows with a welcome message, which is not an overlay.
        EXPECT_FALSE(uiManager->getCurrentOverlay());
    }
    // The next tick finds nothing.
    rewardManager->checkDataParams();
    engine::runtime().advance(1100);
    EXPECT_LE(welcomeMessageBox->shown.size(), 1u);
}

// The rows set competing keys against each other. A reward id wins over a code, so only
// /rewards/get is asked. A push reward id without a history id is not booked and the code is
// redeemed instead. A layerSlug wins over the slug, so the teaser opens and no message is shown.
INSTANTIATE_TEST_SUITE_P(
    Rewards, StartParamTest,
    ::testing::Values(
        ParamRow{"rewardIdBeforeCode",
                 {{"rewardId", "5"}, {"rewardCode", "C-1"}, {"slug", "reward"}},
                 {"/rewards/get"},
                 {{"rewardId", "5"}, {"rewardCode", "C-1"}, {"slug", "reward"}, {"rewards", kChipRewards["rewards"]}}},
        ParamRow{"pushWithoutHistoryRedeemsTheCode",
                 {{"pushRewardId", "9"}, {"rewardCode", "C-1"}, {"slug", "reward"}},
                 {"/rewards/redeem"},
                 nullptr},
        ParamRow{"pushBooking",
                 {{"pushRewardId", "9"}, {"pushHistoryId", "h-1"}},
                 {"/rewards/bookForPush"},
                 nullptr,
                 "src.view.bookedrewards.overlay"},
        ParamRow{"onlySlug", {{"slug", "hello"}, {"other", "x"}}, {}, {{"slug", "hello"}, {"other", "x"}}},
        ParamRow{"mobileToWebTeaser",
                 {{"layerSlug", "mobile2web"}, {"slug", "hello"}},
                 {},
                 nullptr,
                 "src.view.mobileToWeb.teaser"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RewardTest, PushBookingOfOffersOnlyShowsNothing) {
    reply("rewards/bookForPush",
          {{"status", 200}, {"rewardBooked", true}, {"rewardData", {{"items", {{{"type", "offer"}}}}}}});
    plugin().setStartingParams({{"pushRewardId", "9"}, {"pushHistoryId", "h-1"}});
    check(1);
    // The booking was still processed: the offer's hard block is removed once, although no screen
    // appears.
    EXPECT_EQ(offerManager->hardBlockRemovals, 1);
    EXPECT_FALSE(uiManager->getCurrentOverlay());
}

// Covers both passes of a set with a token. The first only hands the token to the login and keeps
// the set; the second, after the login has used that token, treats the rest as ordinary reward
// parameters.
TEST_F(RewardTest, ANewTransferTokenRunsTheLoginRoadFirstAndTheRewardAfterTheDirectLogin) {
    reply("rewards/get", kChipRewards);
    const json params = {{"dl", "tok-1"}, {"slug", "reward"}, {"rewardId", "42"}};
    plugin().setStartingParams(params);

    rewardManager->checkDataParams();
    EXPECT_EQ(rewardManager->lastLoginRoadToken(), "tok-1");
    // The set has to survive the first pass, since the reward id is still needed after the login.
    EXPECT_FALSE(deleted());
    EXPECT_EQ(posted("/rewards/get"), 0u);

    // Stands in for the login itself; the second check compares this value with the token in the
    // set.
    connectionManager->setLastDlLogin("tok-1");  // the direct login used it
    // The direct login's own requests answer meanwhile, so wait for the message itself.
    rewardManager->checkDataParams();
    ASSERT_TRUE(engine::runtime().runUntil([] { return !welcomeMessageBox->shown.empty(); }));
    EXPECT_TRUE(deleted());
    ASSERT_EQ(welcomeMessageBox->shown.size(), 1u);
    EXPECT_EQ(welcomeMessageBox->shown[0]["slug"], "reward");
    EXPECT_EQ(welcomeMessageBox->shown[0]["rewards"], kChipRewards["rewards"]);
}

// Here the second pass finds a token that was already acted on but is not the last one used for a
// login. The reward id is ignored, yet the slug still produces its message and the set is deleted.
TEST_F(RewardTest, ATokenThePollActedOnButNoLoginUsedSkipsTheRewardKeys) {
    plugin().setStartingParams({{"dl", "tok-1"}, {"slug", "reward"}, {"rewardId", "42"}});
    rewardManager->checkDataParams();
    rewardManager->checkDataParams();
    engine::runtime().advance(1100);
    EXPECT_EQ(posted("/rewards/get"), 0u);
    EXPECT_TRUE(deleted());
    ASSERT_EQ(welcomeMessageBox->shown.size(), 1u);
    EXPECT_EQ(welcomeMessageBox->shown[0]["slug"], "reward");
}

// Reads fall at 0 and 10000 ms. The restart comes at 15000 ms, and a restart reads at once as the
// first start does, making 3. The old period's tick at 20000 ms must not come, or the count at
// 24999 ms would be 4; the next read is due at 25000 ms.
TEST_F(RewardTest, PollsEveryTenSecondsAndARestartOnlyRestartsThePeriod) {
    rewardManager->startCheckingDataParams();
    const int reads = plugin().count("getStartingParams");
    EXPECT_EQ(reads, 1);
    engine::runtime().advance(9999);
    EXPECT_EQ(plugin().count("getStartingParams"), 1);
    engine::runtime().advance(1);
    EXPECT_EQ(plugin().count("getStartingParams"), 2);
    engine::runtime().advance(5000);
    rewardManager->startCheckingDataParams();
    engine::runtime().advance(9999);
    EXPECT_EQ(plugin().count("getStartingParams"), 3);
    engine::runtime().advance(1);
    EXPECT_EQ(plugin().count("getStartingParams"), 4);
}

TEST_F(RewardTest, LateCheckRedeemsTheEventCodeAndTakesTheWalletOfAChipReward) {
    // The event supplies both a code and an id, so the late check sends two requests, one to each
    // service.
    eventManager->refreshFromServer(
        json::array({{{"slug", "reward-event"}, {"outputData", {{"rewardCode", "EV-1"}, {"rewardId", "77"}}}}}), true);
    // The second chip entry has an amount that is not a number, which must not keep the wallet
    // from being taken over.
    reply("rewards/get", {{"status", 200},
                          {"rewards", {{{"type", "currency"}, {"currency", "chips"}, {"amount", 500}},
                                       {{"type", "currency"}, {"currency", "chips"}, {"amount", "lots"}}}},
                          {"user", {{"wallet", {{"chips", 12345}, {"real", 7}}}}}});
    rewardManager->checkRewards();
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_EQ(bodyOf("/rewards/redeem")["code"], "EV-1");
    EXPECT_EQ(bodyOf("/rewards/get")["rewardId"], "77");
    // The wallet is the balance from the reply's user record and not a sum: the reward of 500 is
    // not added to 12345.
    EXPECT_EQ(dataManager->getWallet(), 12345);
    EXPECT_EQ(dataManager->getRealWallet(), 7);
}

// Needs no fixture, because both functions are static and work on their argument alone.
TEST(RewardVo, RecordsTakeTheEntryOrTheDefaults) {
    EXPECT_EQ(RewardManager::createRewardVo({{"type", "chips"}, {"amount", 5}}), (json{{"type", "chips"}, {"amount", 5}}));
    // An empty entry is filled with the defaults, "" and -1, whereas null in the next line gives
    // an object without any keys.
    EXPECT_EQ(RewardManager::createRewardVo(json::object()), (json{{"type", ""}, {"amount", -1}}));
    EXPECT_EQ(RewardManager::createRewardVo(nullptr), json::object());
    EXPECT_EQ(RewardManager::createRewardVoTable(nullptr), json::array());
    // The defaults apply to each entry separately: the first lacks an amount and gets -1, the
    // second lacks a type and gets "".
    EXPECT_EQ(RewardManager::createRewardVoTable(json{{{"type", "a"}}, {{"amount", 2}}}),
              (json{{{"type", "a"}, {"amount", -1}}, {{"type", ""}, {"amount", 2}}}));
}
