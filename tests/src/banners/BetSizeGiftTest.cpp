// The bet-size challenge's gift overlay against the test servers: "maxBetMania"
// pushes over the casino socket, the timeline on the virtual clock, the gift
// icon's looks, and payloads the overlay must survive.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/connection/casinoSocket.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/uiManager.h"
#include "src/view/betsize/components/rewardIcon.h"
#include "src/view/betsize/giftOverlay.h"
#include "src/view/betsize/maxBetManiaManager.h"
#include "tests/src/banners/PushedSocket.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
using Gift = BetSizeGiftOverlay;
using engine::runtime;

// Null items leave the key out of the payload. Anything else goes in as it is, an empty list or a
// plain string included, because the overlay treats a missing list and an empty one differently.
json reward(const json& items) {
    json payload = {{"reward", true}, {"maxBet", 50}, {"current", 10}, {"target", 10}};
    if (!items.is_null()) payload["items"] = items;
    return {{"target", "user"}, {"type", "maxBetMania"}, {"payload", payload}};
}

// One item of each main kind. Three is also the most the row shows, so this list fills it without
// dropping any.
const json kThreeItems = json::array({{{"type", "xpboost"}, {"amount", 1}, {"lifetime", 7200}},
                                      {{"type", "premium"}, {"amount", 90000}},
                                      {{"type", "chips"}, {"amount", 25000}}});

class BetSizeGiftTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The tests read logLines for heartbeats and for the note on dropped items, so the lowest
        // level is let through.
        engine::log::setMinimumLevel(engine::log::Level::Debug);
        registerBetSizeOverlays(uiManager->overlays());
        // The overlay's feature is switched on, and the user's level 12 lies above the minimum of
        // 5, so neither setting keeps a pushed gift from opening.
        dataManager->setConfig({{"config", {{"revision", 1}, {"languages", {"de", "en"}},
                                            {"featureEnabled", {{"maxBetManiaV2", true}}},
                                            {"maxbetmania", {{"minLevel", 5}}}}}});
        dataManager->setUser({{"id", user}, {"level", 12}});
        // The manager is shared between tests, so its bet size and spin count are reset before the
        // socket can deliver anything. Pushes need the open connection, hence the wait at the end.
        maxBetMania->reset();
        pushedsocket::start();
        ASSERT_TRUE(pumpIoUntil(pushedsocket::connected));
    }
    void TearDown() override {
        casinoSocket->closeWebSocketService();
        ShellTest::TearDown();
    }

    static testserver::Server& sockets() { return pushedsocket::server(); }
    // Null both when no overlay is up and when the current one is of another type. Each call asks
    // the manager afresh, so a test can use it to see that the gift has closed.
    static std::shared_ptr<Gift> gift() { return std::dynamic_pointer_cast<Gift>(uiManager->getCurrentOverlay()); }
    // The count of 1 makes a push that reached no connection fail here. The assertion leaves only
    // this helper, so the calling test still runs on.
    void push(const json& message) { ASSERT_EQ(sockets().push(user, "u", message), 1u); }
    // Returns null if the overlay does not open before the wait gives up, so callers must assert
    // the result before using it.
    std::shared_ptr<Gift> pushed(const json& items) {
        push(reward(items));
        EXPECT_TRUE(pumpIoUntil([] { return gift() != nullptr; }));
        return gift();
    }
    // Counts from the log of the whole test so far. A test takes the number before an action and
    // compares it afterwards.
    int heartbeats() const {
        int n = 0;
        for (const auto& line : logLines) n += line.find("connectionManager.makeHeartbeat") != std::string::npos;
        return n;
    }
    static bool touch(const std::shared_ptr<engine::DisplayObject>& object) { return engine::input::tap(*object); }

    std::string user = "gift-player";
};

TEST_F(BetSizeGiftTest, TheGiftIconShowsEachKindOfItem) {
    struct Case {
        const char* name;
        json record;
        const char* kind;
        std::string value, multiplier, symbol;
    };
    // The expected labels are looked up in the catalogue, so the cases below check which label is
    // chosen and not its wording.
    const auto hours = kit::S_("div.label_hours"), days = kit::S_("div.label_days"), h = kit::S_("div.label_hoursshort");
    // Worked values: the lifetime of 7200 s wins over the amount 1 and gives 02:00:00, while
    // without a lifetime the amount 60 gives 00:01:00. Premium of 90000 s is still written as 25
    // hours, but 180000 s becomes 2 days 2 hours. An amount that is no number reads as 0, and a
    // missing one leaves the text empty.
    const Case cases[] = {
        {"xp boost by its lifetime", {{"type", "xpboost"}, {"amount", 1}, {"lifetime", 7200}}, "xpboost", "02:00:00", "",
         "rewards/reward_xpboost"},
        {"the digit 3 and hyphens", {{"type", "xp-boost_3"}, {"amount", 60}}, "xpboost", "00:01:00", "x3",
         "rewards/reward_xpboost"},
        {"the digit 2 wins over 3", {{"type", "xpboost_23"}, {"lifetime", 59}}, "xpboost", "00:00:59", "x2",
         "rewards/reward_xpboost"},
        {"the digit 5", {{"type", "xp boost 5"}, {"lifetime", 3600}}, "xpboost", "01:00:00", "x1.5",
         "rewards/reward_xpboost"},
        {"premium of one day and more", {{"type", "premium"}, {"amount", 90000}}, "premium", "25 " + hours, "",
         "rewards/reward_premium"},
        {"premium of two days and two hours", {{"type", "premium"}, {"amount", 2 * 86400 + 7200}}, "premium",
         "2 " + days + " 2 " + h, "", "rewards/reward_premium"},
        {"premium without an amount", {{"type", "premium"}}, "premium", "", "", "rewards/reward_premium"},
        {"an inventory item", {{"type", "inventory"}, {"inventoryItem", "jo-kers"}, {"amount", 3}}, "jokers", "3", "",
         "rewards/reward_jokers"},
        {"chips with grouped digits", {{"type", "chips"}, {"amount", 25000}}, "chips", "25,000", "",
         "rewards/reward_chips"},
        {"a type that is no text", {{"type", 7}, {"amount", "many"}}, "", "0", "", "rewards/reward_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto look = betsizeRewardIcon::lookOf(c.record);
        EXPECT_EQ(look.kind, c.kind);
        EXPECT_EQ(look.value, c.value);
        EXPECT_EQ(look.multiplier, c.multiplier);
        EXPECT_EQ(look.symbol, c.symbol);
        EXPECT_EQ(look.description, kit::S_(std::string("loyalty.gift_reward_") + c.kind));
    }
    // The loop compares one catalogue lookup with another, which would also agree if the key had
    // no text. This literal shows that a real text is found.
    EXPECT_EQ(betsizeRewardIcon::lookOf(cases[0].record).description, "XP booster") << "the catalogue's text";
    EXPECT_EQ(betsizeRewardIcon::lookOf(cases[4].record).label, kit::S_("loyalty.gift_reward_premium"));
    auto icon = betsizeRewardIcon::createItem(cases[0].record);
    EXPECT_EQ(icon->getSlug(), "xpboost");
    EXPECT_TRUE(shows(icon->getView(), "02:00:00"));
    // Hiding the bottom and then asking for the description must make it visible again, starting
    // at alpha 0 and fully faded in by 600 ms.
    icon->visibleBottom(false);
    EXPECT_FALSE(icon->bottom()->isVisible());
    icon->showBottomDesc();
    EXPECT_TRUE(icon->bottom()->isVisible());
    EXPECT_EQ(icon->bottom()->alpha(), 0);
    runtime().advance(600);
    EXPECT_EQ(icon->bottom()->alpha(), 1);
    // This icon belongs to no overlay, so the test has to remove it itself.
    icon->destroy();
}

TEST_F(BetSizeGiftTest, ThreeItemsRiseLineUpAndAreCollectedWithAHeartbeat) {
    auto shown = pushed(kThreeItems);
    ASSERT_TRUE(shown);
    EXPECT_EQ(maxBetMania->getBetSize(), 50);
    runtime().advance(2500);  // the entrance
    ASSERT_TRUE(shown->openLabel()->group()->isVisible());
    EXPECT_GT(shown->openLabel()->group()->alpha(), 0);

    ASSERT_TRUE(touch(shown->box()));
    EXPECT_TRUE(shown->isOpened());
    EXPECT_FALSE(shown->openLabel()->group()->isVisible());
    ASSERT_EQ(shown->icons().size(), 3u);
    // The result is not checked, since the touch may or may not be taken. What matters is that the
    // box does not open again and add a second set of icons.
    touch(shown->box());  // a second touch while it opens
    EXPECT_EQ(shown->icons().size(), 3u);

    // Icon i starts to rise at 200 + 400 (i - 1) ms.
    std::vector<double> startY;
    // The resting heights are noted before the clock moves, so the rise can be checked without
    // knowing the layout.
    for (const auto& icon : shown->icons()) startY.push_back(icon->getView()->y());
    const std::int64_t starts[] = {200, 600, 1000};
    std::int64_t now = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Stops 1 ms before each start and then goes 60 ms on. For the second icon now is 259, so
        // the step is 600 - 1 - 259 = 340 and lands on 599, where the icon must still be at rest.
        // At 659 it must have moved up.
        runtime().advance(starts[i] - 1 - now);
        EXPECT_EQ(shown->icons()[i]->getView()->y(), startY[i]);
        runtime().advance(60);
        EXPECT_LT(shown->icons()[i]->getView()->y(), startY[i]);
        now = starts[i] + 59;
    }
    // now is 1059 here, so this lands on 2099. The reveal comes at 2100, which is 200 + 3 x 400 +
    // 700.
    runtime().advance(2099 - now);
    EXPECT_FALSE(shown->isRevealed());
    EXPECT_EQ(shown->greyCover()->alpha(), 0);
    runtime().advance(1);
    EXPECT_TRUE(shown->isRevealed());
    runtime().advance(500);
    EXPECT_LT(shown->rays()->alpha(), 1) << "the rays fade out";
    EXPECT_GT(shown->greyCover()->alpha(), 0);

    // The clock stands at 2600, so this reaches 3799. At 3800 the collect label becomes visible
    // but stays fully transparent until 5800.
    runtime().advance(3799 - 2600);
    EXPECT_FALSE(shown->collectLabel()->group()->isVisible());
    runtime().advance(1);
    EXPECT_TRUE(shown->collectLabel()->group()->isVisible());
    EXPECT_EQ(shown->collectLabel()->group()->alpha(), 0);
    // The icons stand in one row, 120 apart, their values shown.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& view = shown->icons()[i]->getView();
        // The icons have been moved into the row, so their x counts from the row's centre: -120, 0
        // and 120 for three icons.
        EXPECT_EQ(view->parent(), shown->row().get());
        EXPECT_NEAR(view->x(), (static_cast<double>(i) - 1) * Gift::kSlot, 0.01);
        EXPECT_TRUE(shown->icons()[i]->bottom()->isVisible());
    }
    runtime().advance(2000);
    EXPECT_EQ(shown->collectLabel()->group()->alpha(), 0) << "fades in from 5800";
    runtime().advance(100);
    EXPECT_GT(shown->collectLabel()->group()->alpha(), 0);

    // Taken just before the tap, so the single extra heartbeat can only come from collecting.
    const int before = heartbeats();
    ASSERT_TRUE(touch(shown->collectLabel()->group()));
    EXPECT_FALSE(gift());
    EXPECT_EQ(heartbeats(), before + 1);
    EXPECT_FALSE(uiManager->isOverlayInQueueOrShow(Gift::kModule));
}

TEST_F(BetSizeGiftTest, AGrownListShowsOnlyTheIconsItsRowHasRoomFor) {
    json many = json::array();
    // Each entry has its own amount, so the cut to kMostItems is a limit on the number of icons
    // and not a merging of equal ones.
    for (int i = 0; i < 10000; ++i) many.push_back({{"type", "chips"}, {"amount", 1000 + i}});
    auto shown = pushed(many);
    ASSERT_TRUE(shown);
    runtime().advance(2500);
    ASSERT_TRUE(touch(shown->box()));
    ASSERT_EQ(shown->icons().size(), Gift::kMostItems);
    // With three icons this is 2100 ms, the same as for a list of exactly three. If the dropped
    // entries counted too, the reveal would be more than an hour away.
    runtime().advance(200 + 400 * static_cast<std::int64_t>(Gift::kMostItems) + 700);
    EXPECT_TRUE(shown->isRevealed()) << "the reveal waits for the shown icons only";
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& line) {
        return line.find("10000 items are listed; the first 3 are shown") != std::string::npos;
    }));
}

TEST_F(BetSizeGiftTest, AnEmptyListOpensTheBoxAndShowsTheCollectLabelAt1400) {
    auto shown = pushed(json::array());
    ASSERT_TRUE(shown);
    // Opened directly, without waiting for the entrance. An empty list still counts as a list, so
    // the box opens and stays.
    shown->open();
    EXPECT_TRUE(gift());
    EXPECT_TRUE(shown->icons().empty());
    // With no icons the formula gives 200 + 0 + 700 = 900 ms for the reveal, and the collect label
    // follows 500 ms later at 1400.
    runtime().advance(899);
    EXPECT_FALSE(shown->isRevealed());
    runtime().advance(1);
    EXPECT_TRUE(shown->isRevealed());
    runtime().advance(499);
    EXPECT_FALSE(shown->collectLabel()->group()->isVisible());
    runtime().advance(1);
    EXPECT_TRUE(shown->collectLabel()->group()->isVisible());
    // The empty row takes the touch as well.
    shown->collect();
    EXPECT_FALSE(gift());
}

TEST_F(BetSizeGiftTest, WithoutItemsTheBoxClosesTheOverlayAtOnce) {
    // Shown through the manager with no items key at all. Unlike an empty list, this closes on the
    // first touch and sends no heartbeat.
    uiManager->showOverlay(Gift::kModule, json::object());
    auto shown = gift();
    ASSERT_TRUE(shown);
    runtime().advance(2500);  // the open label has come in
    const int before = heartbeats();
    ASSERT_TRUE(touch(shown->openLabel()->group()));
    EXPECT_FALSE(gift());
    EXPECT_EQ(heartbeats(), before) << "nothing to collect";
}

TEST_F(BetSizeGiftTest, PayloadsOutOfShapeOpenNothingOrAnEmptyBox) {
    struct Case {
        const char* name;
        json message;
        bool opens;
        std::size_t icons;
    };
    // A reward that is not a true boolean opens nothing. Once the gift opens, bad items cost only
    // their content: a list that is no list gives no icons, while entries such as 5 or null still
    // take a place each, so that case expects 3.
    const Case cases[] = {
        {"reward is no boolean", {{"target", "user"}, {"type", "maxBetMania"}, {"payload", {{"reward", "yes"}, {"items", kThreeItems}}}},
         false, 0},
        {"no payload", {{"target", "user"}, {"type", "maxBetMania"}}, false, 0},
        {"items are no list", reward("lots"), true, 0},
        {"entries that are no records", reward(json::array({5, nullptr, {{"type", "chips"}, {"amount", 10}}})), true, 3},
        {"numbers as text", reward(json::array({{{"type", "premium"}, {"amount", "90000"}, {"lifetime", {1}}}})), true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the count of 4 left by the previous case would end the wait below before
        // the new pushes were handled.
        maxBetMania->setCount(0);
        push(c.message);
        // A later plain push marks when the first has been handled.
        push({{"target", "user"}, {"type", "maxBetMania"}, {"payload", {{"count", 4}}}});
        ASSERT_TRUE(pumpIoUntil([] { return maxBetMania->getCurrentSpins() == 4; }));
        auto shown = gift();
        ASSERT_EQ(shown != nullptr, c.opens);
        if (!shown) continue;
        shown->open();
        EXPECT_EQ(shown->icons().size(), c.icons);
        runtime().advance(5000);
        EXPECT_TRUE(shown->isRevealed());
        shown->collect();
        EXPECT_FALSE(gift());
    }
}

TEST_F(BetSizeGiftTest, NothingOfAShowingRunsOnAfterAnotherScreenReplacedIt) {
    auto shown = pushed(kThreeItems);
    ASSERT_TRUE(shown);
    runtime().advance(300);
    shown->open();
    // The overlay goes while the icons' timers are still pending. Running 10000 ms on, far past
    // the reveal at 2100, shows that none of them acts on the hidden overlay.
    uiManager->hideOverlay();  // another screen takes over mid-rise
    EXPECT_FALSE(shown->view());
    runtime().advance(10000);
    EXPECT_FALSE(shown->isRevealed());
    // The next showing starts from scratch.
    auto again = pushed(json::array({{{"type", "chips"}, {"amount", 5}}}));
    // The same object serves every showing, so whatever the cut-off one left behind, such as the
    // opened flag or its icons, would turn up in the next.
    ASSERT_EQ(again, shown);
    EXPECT_FALSE(again->isOpened());
    EXPECT_TRUE(again->icons().empty());
}

}  // namespace
