// The loyalty gift overlays: one claim per showing, the rewards rising and
// lining up on their timings, collect with one heartbeat, a failed claim
// that can be tried again, and the monthly gift's order and places.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/layoutManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/giftOverlay.h"
#include "src/view/loyalty/monthlyGiftOverlay.h"
#include "tests/src/loyalty/LoyaltyScreensTest.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

json reward(const char* type, double amount) { return {{"type", type}, {"amount", amount}}; }

// Null items leave the key out of the details altogether, while an empty array would still be
// written. The test of a gift without items relies on that difference.
json surprise(const json& items) {
    json record = {{"level", 4}, {"details", {{"slug", "gift-1"}}}};
    if (!items.is_null()) record["details"]["items"] = items;
    return record;
}

class LoyaltyGiftOverlayTest : public LoyaltyScreensTest {
protected:
    // The 1000 ms spent here count towards every later timing in a test, so changing them shifts
    // the wobble checks. The type is given by the caller and has to fit the path.
    template <class T>
    std::shared_ptr<T> open(const char* path, const json& record) {
        uiManager->showOverlay(path, record);
        engine::runtime().advance(1000);  // the open control has come in
        return screenOf<T>(path);
    }
    std::size_t claims() { return server().requests("loyalty/claimSurprise").size(); }
    // Runs until the claim's answer is handled.
    bool answered(std::size_t before) { return waitForAnswers(before + 1); }
};

TEST_F(LoyaltyGiftOverlayTest, TwoQuickTapsClaimOnceTheRewardsLineUpAndCollectSendsOneHeartbeat) {
    auto gift = open<LoyaltyGiftOverlay>(LoyaltyManager::kGiftOverlay,
                                         surprise(json::array({reward("chips", 1000), reward("premium", 86400)})));
    ASSERT_TRUE(gift);
    auto& rt = engine::runtime();
    // Together with the 1000 ms in open this stands at 3990 ms, 10 ms short of the first wobble.
    // The next 20 ms reach 4010, and 10000 more reach 14010, just past the second one at 14000.
    rt.advance(2990);
    EXPECT_EQ(gift->wobbles(), 0);
    rt.advance(20);
    EXPECT_EQ(gift->wobbles(), 1) << "the first wobble at 4000 ms";
    rt.advance(10000);
    EXPECT_EQ(gift->wobbles(), 2) << "and every 10000 ms";

    // Taken before the taps, because answered waits for one answer more than this count.
    const auto before = answers();
    ASSERT_TRUE(engine::input::tap(*gift->openControl()));
    // Sent before the first claim's answer is waited for. The tap itself is accepted, so it is the
    // overlay that has to keep this from becoming a second request.
    ASSERT_TRUE(engine::input::tap(*gift->openControl()));
    ASSERT_TRUE(answered(before));
    EXPECT_EQ(claims(), 1u);
    ASSERT_TRUE(gift->isOpened());
    EXPECT_FALSE(gift->openControl()->isVisible());
    ASSERT_EQ(gift->rewardViews().size(), 2u);
    // Lined up at 900 + 400 n ms, collect 500 + 400 n ms later.
    rt.advance(900 + 800 - 10);
    // With n = 2 the rewards are lined up 900 + 800 = 1700 ms after the claim. The clock stands at
    // 1690 here and at 1710 for the next check.
    EXPECT_FALSE(gift->isRevealed());
    rt.advance(20);
    EXPECT_TRUE(gift->isRevealed());
    // Collect is due 500 + 800 = 1300 ms after the line-up, at 3000 ms. From 1710 this step leads
    // to 2990, still hidden, and the next 20 ms to 3010.
    rt.advance(500 + 800 - 20);
    EXPECT_FALSE(gift->collectControl()->isVisible());
    rt.advance(20);
    EXPECT_TRUE(gift->collectControl()->isVisible());
    rt.advance(1000);
    // The open control is hidden by now, but its bounds are still measured, so its resting place
    // has to fit the screen too.
    for (const auto& control : {gift->openControl(), gift->collectControl()}) {
        const auto box = control->contentBounds();
        EXPECT_GE(box.yMin, layoutManager->getTop()) << "a button wholly on the screen";
        EXPECT_LE(box.yMax, layoutManager->getBottom()) << "a button wholly on the screen";
    }
    const auto heartbeatsBefore = heartbeats();
    ASSERT_TRUE(engine::input::tap(*gift->collectControl()));
    // The view is gone as soon as the tap returns, before the runtime is advanced and before the
    // heartbeat is waited for.
    EXPECT_FALSE(gift->view());
    EXPECT_TRUE(waitForRequests("heartbeat", heartbeatsBefore + 1));
    // A second heartbeat would need time to show up, so the exact count is compared only after
    // another second.
    rt.advance(1000);
    EXPECT_EQ(heartbeats(), heartbeatsBefore + 1);
}

TEST_F(LoyaltyGiftOverlayTest, AFailedClaimCanBeTriedAgainWithAMessage) {
    // The error has to be set before the tap, since the claim goes out with it. A failed claim
    // leaves the gift unopened and its open control in view, which is what makes the second tap
    // possible.
    reply("loyalty/claimSurprise", {{"status", 500}, {"errors", json::array({json{{"code", 3}}})}});
    auto gift = open<LoyaltyGiftOverlay>(LoyaltyManager::kGiftOverlay, surprise(json::array({reward("chips", 5)})));
    auto before = answers();
    ASSERT_TRUE(engine::input::tap(*gift->openControl()));
    ASSERT_TRUE(answered(before));
    EXPECT_FALSE(gift->isOpened());
    EXPECT_TRUE(gift->message()->group()->isVisible());
    EXPECT_TRUE(gift->openControl()->isVisible());

    server().reset();
    // Counted afresh after the reset, so the wait for the second claim starts from whatever count
    // stands then.
    before = answers();
    ASSERT_TRUE(engine::input::tap(*gift->openControl()));
    ASSERT_TRUE(answered(before));
    EXPECT_TRUE(gift->isOpened()) << "the second try claims the gift";
}

TEST_F(LoyaltyGiftOverlayTest, AGiftWithoutItemsClosesAfterTheClaim) {
    auto gift = open<LoyaltyGiftOverlay>(LoyaltyManager::kGiftOverlay, surprise(nullptr));
    const auto before = answers();
    ASSERT_TRUE(engine::input::tap(*gift->openControl()));
    ASSERT_TRUE(answered(before));
    EXPECT_FALSE(gift->view());
}

TEST_F(LoyaltyGiftOverlayTest, TheGiftRowIsPlacedByTheIconWidths) {
    // Each icon takes its width plus a gap of 20, so the centres before the shift are 50, 120 + 50
    // = 170 and 240 + 40 = 280. Less 140 they become -90, 30 and 140.
    const auto places = LoyaltyGiftOverlay::rowPlaces({100, 100, 80});
    ASSERT_EQ(places.size(), 3u);
    // Row width 240 + 80 = 320: moved by -160 + 20.
    EXPECT_DOUBLE_EQ(places[0].x, 50 - 140);
    EXPECT_DOUBLE_EQ(places[1].x, 170 - 140);
    EXPECT_DOUBLE_EQ(places[2].x, 280 - 140);
    EXPECT_DOUBLE_EQ(places[2].y, -15);
}

TEST_F(LoyaltyGiftOverlayTest, TheMonthlyGiftPutsTheChipsInTheMiddleOfThree) {
    const json three = json::array({reward("chips", 1000), reward("premium", 3600), reward("xpboost", 2)});
    // The chips move from the first place to the second, and the other two keep their order around
    // them: chips, premium, xpboost becomes premium, chips, xpboost.
    auto order = LoyaltyMonthlyGiftOverlay::orderOf(three);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]["type"], "premium");
    EXPECT_EQ(order[1]["type"], "chips");
    EXPECT_EQ(order[2]["type"], "xpboost");
    const auto places = LoyaltyMonthlyGiftOverlay::placesFor(3);
    // The outer places are not symmetric: -100 on the left, 110 on the right.
    EXPECT_DOUBLE_EQ(places[0].x, -100);
    EXPECT_DOUBLE_EQ(places[1].x, 0);
    EXPECT_DOUBLE_EQ(places[2].x, 110);

    // Two: chips first; unsettled gifts keep the record's order on the places, however many.
    EXPECT_EQ(LoyaltyMonthlyGiftOverlay::orderOf(json::array({reward("premium", 1), reward("chips", 2)}))[0]["type"],
              "chips");
    const json twoChips = json::array({reward("premium", 1), reward("chips", 2), reward("chips", 3)});
    EXPECT_EQ(LoyaltyMonthlyGiftOverlay::orderOf(twoChips)[0]["type"], "premium");
    // There is one place for each gift even at seven, so a gift's index always finds a place here.
    EXPECT_EQ(LoyaltyMonthlyGiftOverlay::placesFor(7).size(), 7u);

    auto gift = open<LoyaltyMonthlyGiftOverlay>(LoyaltyManager::kMonthlyGiftOverlay, surprise(three));
    ASSERT_TRUE(gift);
    const auto before = answers();
    ASSERT_TRUE(engine::input::tap(*gift->openControl()));
    ASSERT_TRUE(answered(before));
    ASSERT_EQ(gift->rewardViews().size(), 3u);
    // This adds up to 3900 ms after the claim. By then the second and third rewards have to stand
    // exactly on the x values of placesFor(3), 0 and 110.
    engine::runtime().advance(900 + 1200 + 200 + 800 + 700 + 100);
    EXPECT_DOUBLE_EQ(gift->rewardViews()[1]->x(), 0);
    EXPECT_DOUBLE_EQ(gift->rewardViews()[2]->x(), 110);
    engine::runtime().advance(2000);
    ASSERT_TRUE(gift->collectControl()->isVisible());
    ASSERT_TRUE(engine::input::tap(*gift->collectControl()));
    EXPECT_FALSE(gift->view());
}

}  // namespace
