/*
 * Runs the bank vault manager against canned server replies and compares its getters, its
 * callbacks and the requests it sends with expected values. A test sets the replies per path,
 * calls the manager, waits until the answers have come in and then reads the state, so a reply has
 * to be set before the call that asks for it. Time moves by hand through engine::runtime().advance
 * in milliseconds, which makes the collect block and the delayed answers exact. Request and answer
 * counts add up over a whole test, so later expectations include the loads made earlier in the
 * same test.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/platform/native/WebView.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "src/manager/storehelper/productIds.h"
#include "src/manager/uiManager.h"
#include "src/view/factory/base-overlay.h"
#include "tests/src/bankvault/BankVaultTest.h"

namespace bankvaulttest {
namespace {

// The three values fit together, 10 of 20 items being 0.5, yet they differ from one another, so a
// getter that reads the wrong field fails its check.
const json kProgressData = {{"collectableItems", 20}, {"percent", 0.5}, {"collectableAmount", 10}};
// offerIdForPrice turns the price text into the store's product id, while the slug travels
// unchanged into the purchase call, where it is expected as "vault-plus".
const json kPlusItem = {{"price", "499"}, {"slug", "vault-plus"}};

// Adds two probes to the base fixture: the product ids asked from the store, and a count of update
// notifications. Both keep adding up until the test ends.
class BankVaultManagerTest : public BankVaultTest {
protected:
    // The hooks go in after the base's SetUp, so nothing done there can overwrite them.
    void SetUp() override {
        BankVaultTest::SetUp();
        // Ids are appended rather than replaced, so a second load of the same product would show
        // as a duplicate. The callback runs at once, and it is checked first because calling an
        // empty std::function throws.
        storeLinks->loadProductsThen = [this](const std::vector<std::string>& ids, std::function<void()> then) {
            loaded.insert(loaded.end(), ids.begin(), ids.end());
            if (then) then();
        };
        // The key "test" matters: adding another listener under it replaces this counter, which
        // the push test uses.
        bankVaultManager->addUpdateListener("test", [this] { ++notified; });
    }

    std::vector<std::string> loaded;
    int notified = 0;
};

// The first init asks for the record and the progress. A later init still takes its settings, here
// prizeVersion, but sends no further request.
TEST_F(BankVaultManagerTest, TheFirstInitLoadsRecordPlusAndProgressLaterOnesOnlyKeepTheSettings) {
    reply(kData, answer({{"plusShopItem", kPlusItem}, {"hasPlus", true}, {"tiles", {{"rewards", {tile(0, 5, 1)}}}}}));
    reply(kProgress, answer(kProgressData));
    bankVaultManager->init({{"manager", "bankVaultManager"}});
    ASSERT_TRUE(waitForAnswersOf(kData, 1));
    ASSERT_TRUE(waitForAnswersOf(kProgress, 1));
    // Exactly one id shows that the Plus product was asked for once, with the price from the
    // record that had just arrived.
    EXPECT_EQ(loaded, std::vector<std::string>{*productids::offerIdForPrice("499")}) << "after the record";
    EXPECT_EQ(notified, 1) << "the record notifies, the progress does not";
    EXPECT_TRUE(bankVaultManager->isPlusActive());
    EXPECT_EQ(bankVaultManager->getItemLimit(), 20);
    EXPECT_EQ(bankVaultManager->getItemCount(), 10);
    EXPECT_EQ(bankVaultManager->getItemProgress(), 0.5);
    EXPECT_FALSE(bankVaultManager->isPrizeVersion());

    bankVaultManager->init({{"manager", "bankVaultManager"}, {"prizeVersion", true}});
    engine::runtime().advance(100);
    // Advancing 100 ms first gives a request time to go out, so the unchanged counts below do show
    // that none was sent.
    EXPECT_TRUE(bankVaultManager->isPrizeVersion());
    EXPECT_EQ(requestsOf(kData), 1u);
    EXPECT_EQ(requestsOf(kProgress), 1u);

    // The casino socket's raw listener, under the theme's key.
    const json push = {{"target", "user"}, {"s", "scrapbook2"}, {"payload", {{"data", {{"collectableAmount", 11}}}}}};
    // The push goes through the socket rather than straight into the manager, so the count rising
    // from 10 to 11 proves that init registered the listener.
    casinoSocket->handleResonseData(push);
    EXPECT_EQ(bankVaultManager->getItemCount(), 11);
    // Taking over the key silences the manager: the next push carries 12, but the count stays at
    // 11. This pins the exact key the manager registers under.
    casinoSocket->addWebSocketListener("bankVaultwiesnzauber", [](const json&) {});
    casinoSocket->handleResonseData(json{{"target", "user"}, {"s", "scrapbook2"}, {"payload", {{"data", {{"collectableAmount", 12}}}}}});
    EXPECT_EQ(bankVaultManager->getItemCount(), 11) << "a listener under the same key replaced the vault's";
}

// A message counts when its target is "user", its kind is "scrapbook2" and it has a payload. The
// cases run on one manager, so their order matters.
TEST_F(BankVaultManagerTest, ThePushTakesOnlyThisPlayersProgressMessages) {
    const json data = {{"data", {{"collectableAmount", 7}}}};
    struct Case {
        const char* name;
        json message;
        // A running total, not a number per case: three rejected messages leave it at 0, then the
        // accepted ones bring it to 1 and 2.
        int notifies;
        double count;
    } cases[] = {
        {"another kind", {{"target", "user"}, {"s", "scrapbook"}, {"payload", data}}, 0, 0},
        {"no payload", {{"target", "user"}, {"s", "scrapbook2"}}, 0, 0},
        {"another target", {{"target", "casino"}, {"s", "scrapbook2"}, {"payload", data}}, 0, 0},
        {"this player's", {{"target", "user"}, {"s", "scrapbook2"}, {"payload", data}}, 1, 7},
        {"a part only", {{"target", "user"}, {"s", "scrapbook2"}, {"payload", {{"data", {{"percent", 0.2}}}}}}, 2, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bankVaultManager->handleWebSocketResponse(c.message);
        EXPECT_EQ(notified, c.notifies);
        // The last case sends just percent, and the count stays 7 because a push is merged into
        // the held progress instead of replacing it.
        EXPECT_EQ(bankVaultManager->getItemCount(), c.count);
    }
    EXPECT_EQ(bankVaultManager->getItemProgress(), 0.2);
    // The message below is the one accepted as the fourth case, so it is taken again, but the
    // counter is no longer listening and stays at 2.
    bankVaultManager->addUpdateListener("test", [] {});  // replaces the counter
    bankVaultManager->handleWebSocketResponse(cases[3].message);
    EXPECT_EQ(notified, 2);
}

// Turns each answer of a collect into one line of text: "none" for an empty optional, otherwise
// "ok " or "failed " followed by the dumped data. Number, order and content of the answers can
// then be compared in one go.
struct Collected {
    std::vector<std::string> calls;
    // The returned callback holds a pointer to this object, so the object must outlive any collect
    // still on its way. The tests keep it on the stack and wait for the answers.
    BankVaultManager::CollectCallback fn() {
        return [this](std::optional<bool> ok, const json& data) {
            calls.push_back(!ok ? "none" : std::string(*ok ? "ok " : "failed ") + data.dump());
        };
    }
};

// With four full tiles a collect sends all four positions, whichever one was asked for. Asks
// closer together than 500 ms count as one.
TEST_F(BankVaultManagerTest, AllFourFullCollectTogetherAndASecondAskWithin500MsIsDropped) {
    // All four tiles need 5 and hold 5, 6, 5 and 5. Holding more than needed counts as full too.
    ASSERT_TRUE(loadRecord({{"tiles", {{"rewards", {tile(0, 5, 5), tile(1, 5, 6), tile(2, 5, 5), tile(3, 5, 5)}}}}}));
    // The reload after the collect gets an empty record. That leaves the rewards from the
    // collect's answer in place, so the single tile can still be counted below.
    reply(kData, answer(json::object()));
    reply(kProgress, answer(kProgressData));
    reply(kCollect, answer({{"rewards", {tile(0, 8, 0)}}, {"ticketNumber", "12345"}}));
    Collected collected;
    bankVaultManager->callTileCollect(2, collected.fn());
    // At 499 ms the block still holds. The dropped ask does not call its callback either, which is
    // why just one entry is expected in calls.
    engine::runtime().advance(499);
    bankVaultManager->callTileCollect(2, collected.fn());
    ASSERT_TRUE(waitForAnswersOf(kCollect, 1));
    const json collectAnswer = {{"rewards", {tile(0, 8, 0)}}, {"ticketNumber", "12345"}};
    // On success the callback gets the inner data of the answer, without the status around it.
    // Comparing dumps works because json objects dump their keys in sorted order.
    EXPECT_EQ(collected.calls, std::vector<std::string>{"ok " + collectAnswer.dump()});
    // Position 2 was asked for, yet the request names 0 to 3, because the four were full together.
    EXPECT_EQ(bodyOf(kCollect)["ids"], json({0, 1, 2, 3}));
    EXPECT_EQ(bankVaultManager->getTileRewards().size(), 1u) << "the answer's rewards replace the tiles at once";
    ASSERT_TRUE(waitForAnswersOf(kProgress, 1));
    EXPECT_EQ(requestsOf(kCollect), 1u) << "the second ask within 500 ms sent nothing";
    // One request comes from loadRecord at the start, the other from the reload.
    EXPECT_EQ(requestsOf(kData), 2u) << "the record is reloaded after the collect";

    // Now one tile is short: the given position alone, or nothing at all.
    engine::runtime().advance(600);
    // The held list is now the one tile from the answer, with 0 of 8, so the four no longer go
    // together and position 1 is sent by itself.
    bankVaultManager->callTileCollect(1, collected.fn());
    engine::runtime().advance(501);
    // With no position given and no full set of four there is nothing to send. The callback then
    // gets an empty optional right away, before any answer is waited for.
    bankVaultManager->callTileCollect(std::nullopt, collected.fn());
    EXPECT_EQ(collected.calls.back(), "none") << "501 ms later the block is over";
    ASSERT_TRUE(waitForAnswersOf(kCollect, 2));
    EXPECT_EQ(bodyOf(kCollect, 1)["ids"], json({1}));
    EXPECT_EQ(requestsOf(kCollect), 2u);
}

// After a failed collect the callback gets false, the tiles stay as they were, and neither a
// reload nor a notification follows.
TEST_F(BankVaultManagerTest, AFailedCollectAnswersFalseAndChangesNothing) {
    ASSERT_TRUE(loadRecord({{"tiles", {{"rewards", {tile(0, 5, 5)}}}}}));
    struct Case {
        const char* name;
        json rule;
        // An HTTP failure leaves no data, so it dumps as null. An answer whose own status is 400
        // is handed over whole, with status and errors.
        std::string call;
    } cases[] = {
        {"HTTP 500", {{"@replies", json::array({{{"http", 500}}})}}, "failed null"},
        {"an error status", {{"status", 400}, {"errors", {{{"code", 7}}}}}, R"(failed {"errors":[{"code":7}],"status":400})"},
    };
    Collected collected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply(kCollect, c.rule);
        // Moves past the 500 ms block left by the case before. Without it the second collect would
        // be dropped and the wait below would fail.
        engine::runtime().advance(600);
        // Counting the earlier answers lets the wait below stop at exactly the one this case
        // causes.
        const auto before = answersOf(kCollect);
        bankVaultManager->callTileCollect(0, collected.fn());
        ASSERT_TRUE(waitForAnswersOf(kCollect, before + 1));
        EXPECT_EQ(collected.calls.back(), c.call);
        EXPECT_EQ(bankVaultManager->getTileRewards().size(), 1u);
    }
    // The one request and the one notification both belong to the loadRecord at the start.
    EXPECT_EQ(requestsOf(kData), 1u) << "no reload after a failure";
    EXPECT_EQ(notified, 1);
}

// Both calls reload the record after a good answer and do nothing after a refused one. The win
// flag goes away just with an accepted collectWin.
TEST_F(BankVaultManagerTest, TilesSeenAndRaffleWinReloadTheRecordOnlyOnSuccess) {
    ASSERT_TRUE(loadRecord({{"raffleWin", true}}));
    reply(kData, answer(json::object()));  // keeps the win: only the acknowledgement clears it
    const json refused = {{"@replies", json::array({{{"http", 500}}})}};
    struct Case {
        const char* path;
        json rule;
        bool win;
        // Total record loads so far: 1 from the start, still 1 after both refusals, then 2 and 3
        // as the two accepted calls reload.
        std::size_t loads;
    } cases[] = {
        {"scrapbook2/tilesSeen", refused, true, 1},
        {"scrapbook2/collectWin", refused, true, 1},
        {"scrapbook2/tilesSeen", answer(json::object()), true, 2},
        {"scrapbook2/collectWin", answer(json::object()), false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.rule.dump());
        reply(c.path, c.rule);
        const auto before = answersOf(c.path);
        if (std::string(c.path) == "scrapbook2/tilesSeen") {
            bankVaultManager->callBETilesSeen();
        } else {
            bankVaultManager->callBECollectWin();
        }
        ASSERT_TRUE(waitForAnswersOf(c.path, before + 1));
        // A reload starts after the call's own answer, so it has to be waited for before the state
        // is read. Cases without a reload skip this, as their single load is already done.
        if (c.loads > 1) { ASSERT_TRUE(waitForAnswersOf(kData, c.loads)); }
        EXPECT_EQ(bankVaultManager->isRaffleWin(), c.win);
        EXPECT_EQ(requestsOf(kData), c.loads);
    }
}

// Reads tiles by position, then checks that completeness needs both the count and the limit.
TEST_F(BankVaultManagerTest, TilesRewardsAndProgressAnswerFromTheRecord) {
    ASSERT_TRUE(loadRecord({{"tiles", {{"rewards", {tile(0, 10, 10, 3), tile(1, 10, 4), tile(2, 10, 12, 1)}},
                                       {"summary", {tile(0, 1, 1)}}}}}));
    struct Case {
        int position;
        // lockedBefore is the expected lock when the second argument is true, locked when it is
        // false. Position 3 is not in the record and therefore reads as locked and not
        // collectable.
        bool collectable, lockedBefore, locked;
    } cases[] = {{0, true, true, false}, {1, false, true, true}, {2, true, false, false}, {3, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // For example, position 1 holds 4 of 10 and cannot be collected, while position 2 holds 12
        // of 10 and can.
        EXPECT_EQ(bankVaultManager->isRewardCollectable(bankVaultManager->getTileReward(c.position)), c.collectable);
        EXPECT_EQ(bankVaultManager->isTileRewardLocked(c.position, true), c.lockedBefore);
        EXPECT_EQ(bankVaultManager->isTileRewardLocked(c.position, false), c.locked);
    }
    EXPECT_EQ(bankVaultManager->getPlusSummary().size(), 1u);
    // Without progress both numbers read as 0, and 0 of 0 must not pass as complete.
    EXPECT_FALSE(bankVaultManager->isTlleRewardsComplete()) << "unknown progress";
    EXPECT_EQ(bankVaultManager->getItemLimit(), 0);
    // Brings the count to 20 while the limit is still 0. Comparing the two numbers alone would
    // already call this complete.
    bankVaultManager->handleWebSocketResponse(
        {{"target", "user"}, {"s", "scrapbook2"}, {"payload", {{"data", {{"collectableAmount", 20}}}}}});
    EXPECT_FALSE(bankVaultManager->isTlleRewardsComplete()) << "the limit is still unknown";
    // Brings just the limit. The count of 20 from the push before is kept, so 20 of 20 is now
    // complete.
    bankVaultManager->handleWebSocketResponse(
        {{"target", "user"}, {"s", "scrapbook2"}, {"payload", {{"data", {{"collectableItems", 20}}}}}});
    EXPECT_TRUE(bankVaultManager->isTlleRewardsComplete());
}

// Runs odd server values through tileCount, the collect check and the lock, to keep the three in
// agreement.
TEST_F(BankVaultManagerTest, ATileCollectsExactlyWhenItsCountsShowItFull) {
    // The tile shows these counts read as whole numbers in range; its tap and
    // its lock read the same, so only a tile shown full asks to be collected.
    struct Case {
        const char* name;
        // Kept as json, not int, so that text and numbers beyond the int range reach the manager
        // unconverted.
        json items, amount;
        // What tileCount must return. Text and out-of-range numbers such as 1e300 read as 0, and a
        // need of 0 is never full: 5 held of 0 needed is not collectable.
        int shownItems, shownAmount;
        bool collectable;
    } cases[] = {
        {"full", 20, 20, 20, 20, true},
        {"filling", 30, 12, 30, 12, false},
        {"needs nothing", 0, 5, 0, 5, false},
        {"needed as text", "20", 20, 0, 20, false},
        {"needed beyond range", 1e300, 20, 0, 20, false},
        {"held beyond range", 20, 1e300, 20, 0, false},
        {"held below zero", 20, -1e300, 20, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json reward = tile(0, 0, 0);
        // The helper's counts are overwritten with the raw values of the case, leaving the rest of
        // the tile as the helper builds it.
        reward["collectableItems"] = c.items;
        reward["collectableAmount"] = c.amount;
        ASSERT_TRUE(loadRecord({{"tiles", {{"rewards", {reward}}}}}));
        EXPECT_EQ(BankVaultManager::tileCount(reward, "collectableItems"), c.shownItems);
        EXPECT_EQ(BankVaultManager::tileCount(reward, "collectableAmount"), c.shownAmount);
        EXPECT_EQ(bankVaultManager->isRewardCollectable(bankVaultManager->getTileReward(0)), c.collectable);
        // With false as second argument, the lock is the exact opposite of being collectable in
        // these cases.
        EXPECT_EQ(bankVaultManager->isTileRewardLocked(0, false), !c.collectable);
    }
}

// A record whose reward list is absent or not an array leaves the held list alone, while its other
// tile data still replaces the old.
TEST_F(BankVaultManagerTest, AReloadWithoutTileRewardsKeepsTheHeldOnes) {
    ASSERT_TRUE(loadRecord({{"tiles", {{"rewards", {tile(0, 20, 20)}}, {"summary", {tile(0, 1, 1)}}}}}));
    struct Case {
        const char* name;
        json tiles;
        // The summary size expected after the reload. It goes from 1 to 2 and then to 0, so even
        // an empty summary list is taken over, unlike unusable rewards.
        std::size_t summary;
    } cases[] = {
        {"no reward list", {{"summary", {tile(0, 1, 1), tile(1, 1, 1)}}}, 2},
        {"a reward list as text", {{"rewards", "none"}, {"summary", json::array()}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(loadRecord({{"tiles", c.tiles}}));
        EXPECT_TRUE(bankVaultManager->isRewardCollectable(bankVaultManager->getTileReward(0)))
            << "the full tile the open view shows still collects";
        EXPECT_EQ(bankVaultManager->getPlusSummary().size(), c.summary) << "the rest of the record is taken";
    }
    // The fresh tile holds 3 of 20, so the check turns false as soon as a proper list arrives.
    ASSERT_TRUE(loadRecord({{"tiles", {{"rewards", {tile(0, 20, 3)}}}}}));
    EXPECT_FALSE(bankVaultManager->isRewardCollectable(bankVaultManager->getTileReward(0))) << "a fresh list replaces it";
}

// Type and subtype form a key, and the key picks the name, the amount text and the picture.
// Booster amounts are seconds shown as hours, so 4500 / 3600 gives 1,25. Premium amounts are shown
// as days, so 129600 / 86400 gives 1,5.
TEST_F(BankVaultManagerTest, RewardTextsAndImagesFollowTypeAndSubtype) {
    struct Case {
        json reward;
        // The key turns a dot in the subtype into an underscore, while the image keeps it: "1.5"
        // gives XpBooster_1_5 but the picture XpBooster_1.5. An empty subtype adds no underscore.
        std::string key, name, text, image;
    } cases[] = {
        // Built-in fallback texts show between bars in tests; amounts read in
        // the German way, grouped and with a decimal comma.
        {{{"rewardType", "Chips"}, {"amount", 2500}}, "Chips", "|Chips|", "|2.500|", "Chips"},
        {{{"rewardType", "XpBooster"}, {"rewardSubType", "2"}, {"amount", 5400}}, "XpBooster_2", "|Level Turbo|",
         "|1,5 hours|", "XpBooster_2"},
        {{{"rewardType", "XpBooster"}, {"rewardSubType", "2"}, {"amount", 4500}}, "XpBooster_2", "|Level Turbo|",
         "|1,25 hours|", "XpBooster_2"},
        {{{"rewardType", "Premium"}, {"amount", 129600}}, "Premium", "|Premium|", "|1,5 days|", "Premium"},
        {{{"rewardType", "Premium"}, {"rewardSubType", ""}, {"amount", 172800}}, "Premium", "|Premium|", "|2 days|",
         "Premium"},
        {{{"rewardType", "PersonalJackpot"}, {"rewardSubType", "chips"}, {"amount", 300}}, "PersonalJackpot_chips",
         "|VeDezirev Chips|", "|300 chips|", "PersonalJackpot_chips"},
        {{{"rewardType", "XpBooster"}, {"rewardSubType", "1.5"}, {"amount", 5400}}, "XpBooster_1_5",
         "1.5 h turbo", "1,5 hours turbo", "XpBooster_1.5"},
        // A type or subtype the app has no text for stands as a reward in
        // general: never its key, no amount, and the app's surprise picture
        // instead of one the pack does not have.
        {{{"rewardType", "1969-12-31"}, {"amount", 100}}, "1969-12-31", "|Reward|", "", "rewards/reward_mystery"},
        {{{"rewardType", "XpBooster"}, {"rewardSubType", "Ein Name"}, {"amount", 3600}}, "XpBooster_Ein Name",
         "|Reward|", "", "rewards/reward_mystery"},
        {{{"rewardType", "Gift"}, {"rewardSubType", "gold"}, {"amount", 5}}, "Gift_gold", "|Reward|", "",
         "rewards/reward_mystery"},
    };
    // Supplies texts for the one subtype without a built-in fallback among the known rewards here.
    // Mapped texts come back without bars, which shows that they came from this mapping.
    localizationManager->setMapping({{"bankvault",
                                      {{"reward_name_XpBooster_1_5", "1.5 h turbo"},
                                       {"reward_amount_text_XpBooster_1_5", "{hours} hours turbo"}}}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(BankVaultManager::rewardKey(c.reward), c.key);
        EXPECT_EQ(bankVaultManager->getRewardName(c.reward), c.name);
        const auto texts = bankVaultManager->getRewardTexts(c.reward);
        // In these cases the basic and the plus text are the same, so one expected value serves
        // both.
        EXPECT_EQ(texts.basic, c.text);
        EXPECT_EQ(texts.plus, c.text);
        // An image that starts with "rewards/" is the general picture and is used as it stands.
        // The others lie below the theme's own folder.
        EXPECT_EQ(bankVaultManager->getRewardImagePath(c.reward),
                  c.image.starts_with("rewards/") ? c.image : "bankvaultwiesnzauber/rewards/" + c.image);
    }
}

// Takes the Plus purchase through its stages: no product, a product without a price, a purchase
// not booked and a completed one.
TEST_F(BankVaultManagerTest, PlusPriceAndPurchaseGoThroughTheStore) {
    std::string price = "0.00 €";
    std::vector<std::string> bought;
    // Holds the store's answer back, so the test decides when the purchase ends and with what
    // result.
    PurchaseCallback pending;
    // Captures price by reference, so assigning a new text later changes what the store reports.
    storeLinks->productPrice = [&price](const std::string&) { return price; };
    storeLinks->purchaseOwnLayer = [&](const std::string& id, const std::string& slug, PurchaseCallback done) {
        bought.push_back(id + " " + slug);
        pending = std::move(done);
    };
    int done = 0;
    bankVaultManager->buyPlusFeature([&done] { ++done; });
    EXPECT_TRUE(bought.empty()) << "without a Plus product nothing is bought";
    bankVaultManager->loadPlusProduct();
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(bankVaultManager->getPlusPrice());

    ASSERT_TRUE(loadRecord({{"plusShopItem", kPlusItem}}));
    EXPECT_FALSE(bankVaultManager->getPlusPrice()) << "\"0.00 €\" is a product not loaded yet";
    price = "4,99 €";
    EXPECT_EQ(bankVaultManager->getPlusPrice(), "4,99 €");

    const std::string id = *productids::offerIdForPrice("499");
    reply(kData, answer({{"hasPlus", true}}));
    // The unbooked purchase comes first, while the request count is still 1. The 0 merely selects
    // the other branch and is not passed to the store's callback.
    for (int result : {kPurchaseNotBooked, 0}) {
        SCOPED_TRACE(result);
        bankVaultManager->buyPlusFeature([&done] { ++done; });
        ASSERT_TRUE(pending);
        EXPECT_EQ(bought.back(), id + " vault-plus");
        if (result == kPurchaseNotBooked) {
            pending(kPurchaseNotBooked);
            engine::runtime().advance(100);
            // done is still 0 here, which also covers the very first buyPlusFeature call, made
            // without a product.
            EXPECT_EQ(done, 0);
            EXPECT_EQ(requestsOf(kData), 1u);
        } else {
            // An empty result means the purchase went through. The manager then reloads the record
            // and calls back once hasPlus has arrived, so the caller already finds Plus active.
            pending(std::nullopt);
            EXPECT_EQ(done, 0) << "only after the reload";
            ASSERT_TRUE(waitForAnswersOf(kData, 2));
            EXPECT_EQ(done, 1);
            EXPECT_TRUE(bankVaultManager->isPlusActive());
        }
    }
}

// Answers that were asked for before a logout must not end up in the state after it.
TEST_F(BankVaultManagerTest, ALogoutDropsThePlayersRecordAndTheNextLoginLoadsAgain) {
    // The 300 ms delay keeps both answers on their way while the session ends.
    reply(kData, delayed(answer({{"tiles", {{"rewards", {tile(0, 5, 5)}}}}, {"raffles", {raffle(1, 1, 2)}}}), 300));
    reply(kProgress, delayed(answer(kProgressData), 300));
    bankVaultManager->init({{"manager", "bankVaultManager"}});
    // Waits for the request, not the answer, so that the logout falls between the two.
    ASSERT_TRUE(waitForRequests(kData, 1));
    loginSession->end("logout");
    bankVaultManager->reset();
    // The late answers do arrive, and the checks below show that they are dropped: no
    // notification, no tiles, a limit of 0.
    ASSERT_TRUE(waitForAnswersOf(kData, 1));
    ASSERT_TRUE(waitForAnswersOf(kProgress, 1));
    EXPECT_EQ(notified, 0);
    EXPECT_TRUE(bankVaultManager->getTileRewards().is_null());
    EXPECT_EQ(bankVaultManager->getItemLimit(), 0);

    bankVaultManager->init({{"manager", "bankVaultManager"}});
    ASSERT_TRUE(waitForAnswersOf(kData, 2));
    ASSERT_TRUE(waitForAnswersOf(kProgress, 2));
    // The second login's record is the first to notify, so the total is 1 and not 2.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(bankVaultManager->getTileRewards().size(), 1u);
    EXPECT_EQ(bankVaultManager->getRaffles().size(), 1u);
    EXPECT_EQ(bankVaultManager->getItemLimit(), 20);

    // Once loaded, the heartbeat's inits load nothing more.
    bankVaultManager->init({{"manager", "bankVaultManager"}});
    engine::runtime().advance(100);
    // Still the two loads of the two logins.
    EXPECT_EQ(requestsOf(kData), 2u);
}

// Hiding and showing set alpha to 0 and 1 on the registered views and pass over those already
// removed.
TEST_F(BankVaultManagerTest, TheWebViewListSkipsRemovedViews) {
    auto live = engine::platform::WebView::create(0, 0, 10, 10);
    auto gone = engine::platform::WebView::create(0, 0, 10, 10);
    bankVaultManager->registerWebView(live);
    bankVaultManager->registerWebView(gone);
    gone->removeSelf();
    bankVaultManager->hideAllWebViews();
    EXPECT_EQ(live->alpha(), 0);
    EXPECT_EQ(gone->alpha(), 1) << "a removed view is not touched";
    bankVaultManager->showAllWebViews();
    EXPECT_EQ(live->alpha(), 1);
    // Two views were registered, but the removed one no longer counts.
    EXPECT_EQ(bankVaultManager->registeredWebViews(), 1u);
    bankVaultManager->removeAllWebViewsFromList();
    bankVaultManager->hideAllWebViews();
    // The view keeps the alpha of 1 from showAllWebViews, since the emptied list gives
    // hideAllWebViews nothing to work on.
    EXPECT_EQ(live->alpha(), 1);
}

// The vault overlay's stand-in: it keeps what it was opened with.
class RecordingOverlay : public BaseOverlay {
public:
    // Static because the manager opens overlays through a factory and the test never holds the
    // instance. It outlives a test, so each test using it clears it first.
    static inline std::vector<json> opened;
    void init(const OverlayParams& params) override {
        BaseOverlay::init(params);
        opened.push_back(params.data());
        present();
    }
};

// The event's pack as the device holds it once fetched.
bool packOnDevice() {
    // The pack is described by its config entry and its file list, and the listed file is then
    // written to the temporary directory. List and file must name the same path. The result tells
    // whether the write worked.
    dataManager->setAssetConfigValue("assetfeaturebankvaultwiesnzauber", {{"featureName", "bankvaultwiesnzauber"},
                                                                          {"assetScale", ""},
                                                                          {"fileName", "bankvaultwiesnzauber.zip"}});
    dataManager->setAssetConfigValue("assetfeatureassetlistbankvaultwiesnzauber", {"bankvaultwiesnzauber/bg.png"});
    return engine::files().write("bankvaultwiesnzauber/bg.png", "png", engine::BaseDir::Temporary);
}

// Asks for the help twice, once without the pack and once with it, and expects just the second to
// open.
TEST_F(BankVaultManagerTest, TheHelpOpensOnlyOnceThePackIsIn) {
    RecordingOverlay::opened.clear();
    uiManager->overlays().add(BankVaultManager::kHelpOverlay, [] { return std::make_shared<RecordingOverlay>(); });
    bankVaultManager->showHelpOverlay();
    engine::runtime().advance(1000);
    EXPECT_TRUE(RecordingOverlay::opened.empty()) << "no help over stand-ins for the pack's pictures";
    uiManager->hideOverlay();
    ASSERT_TRUE(packOnDevice());
    bankVaultManager->showHelpOverlay();
    engine::runtime().advance(100);
    // A single entry shows that the first ask was not carried out late, once the pack was there.
    // The help gets an empty object as its data.
    EXPECT_EQ(RecordingOverlay::opened, std::vector<json>{json::object()});
    EXPECT_EQ(uiManager->getCurrentOverlayName().value_or(""), BankVaultManager::kHelpOverlay);
}

// The pack comes first, then the record, then the overlay. If either of the first two fails,
// nothing opens.
TEST_F(BankVaultManagerTest, TheOverlayOpensAfterItsPackAndTheRecordOnTheAskedView) {
    RecordingOverlay::opened.clear();
    uiManager->overlays().add(BankVaultManager::kOverlay, [] { return std::make_shared<RecordingOverlay>(); });
    bankVaultManager->showVaultOverlay("raffletoday");
    engine::runtime().advance(1000);
    EXPECT_EQ(requestsOf(kData), 0u) << "without its pack nothing is loaded or opened";

    ASSERT_TRUE(packOnDevice());
    struct Case {
        const char* section;
        json rule;
        // The data of the overlays opened, in order. "raffletoday" becomes the view "raffle",
        // other sections pass an empty object, and the empty list of the last case means that a
        // failed load opens nothing.
        std::vector<json> opened;
    } cases[] = {
        {"raffletoday", answer(json::object()), {{{"view", "raffle"}}}},
        {"", answer(json::object()), {json::object()}},
        {"other", answer(json::object()), {json::object()}},
        {"raffletoday", {{"@replies", json::array({{{"http", 500}}})}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        RecordingOverlay::opened.clear();
        // Takes down the overlay of the case before, so each case starts with none showing.
        uiManager->hideOverlay();
        reply(kData, c.rule);
        const auto before = answersOf(kData);
        bankVaultManager->showVaultOverlay(c.section);
        ASSERT_TRUE(waitForAnswersOf(kData, before + 1));
        // The overlay follows the answer, so it gets another 100 ms to open, or to show that it
        // does not.
        engine::runtime().advance(100);
        EXPECT_EQ(RecordingOverlay::opened, c.opened);
    }
}

}  // namespace
}  // namespace bankvaulttest
