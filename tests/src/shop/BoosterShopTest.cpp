/*
 * Drives the booster shop's overlays and the joker bail-out through real touches, a loopback
 * server and the virtual clock. A test scripts a reply where the standing one does not fit, opens
 * an overlay through uiManager or BoosterShopManager, fetches it with current() and taps its
 * views. A tap or an opening only sends the request; its effect is there once answered() has seen
 * the reply, so results are checked after that call. The number given to answered() counts the
 * requests of the whole test, which is why it rises when a test opens the list again.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/uiManager.h"
#include "src/view/boostershop/afterbuy/overlay.h"
#include "src/view/boostershop/boosterIcons.h"
#include "src/view/boostershop/choose/overlay.h"
#include "src/view/boostershop/manager.h"
#include "src/view/boostershop/overlay.h"
#include "src/view/boostershop/reward/overlay.h"
#include "src/view/joker/bailout.h"
#include "tests/src/shop/AdTest.h"
#include "tests/support/ObjectCount.h"

using nlohmann::json;

namespace {

json item(int id, const std::string& mode, double price, json extra = json::object()) {
    json record = {{"id", id}, {"name", "booster " + std::to_string(id)}, {"description", "d"}, {"mode", mode},
                   {"jokerPrice", price}, {"isActive", true}, {"priority", id}};
    // The extra fields win over the defaults, so {"priority", 30} replaces the priority taken from
    // the id. A null value stays in the record as null; it does not remove the key.
    record.update(extra);
    return record;
}

class BoosterShopTest : public AdTest {
protected:
    template <class T>
    static std::shared_ptr<T> current(const char* path) {
        // The registry can still hold an overlay that is no longer showing, so the name is
        // compared first. A null result therefore also serves as the check that an overlay has
        // closed or given way.
        if (uiManager->getCurrentOverlayName() != std::optional<std::string>(path)) return nullptr;
        return std::dynamic_pointer_cast<T>(uiManager->overlays().made(path));
    }
    std::shared_ptr<BoosterShopOverlay> openList(const json& items) {
        // The reply has to be in place before the overlay is shown, because the opening itself
        // asks for joker-shop/index. The list comes back still waiting, with its spinner on, until
        // the caller runs answered().
        reply("joker-shop/index", steps({{{"body", {{"status", 200}, {"items", items}}}}}));
        uiManager->showOverlay(BoosterShopManager::kListOverlay, {}, {}, {.ignoreBlock = true});
        auto list = current<BoosterShopOverlay>(BoosterShopManager::kListOverlay);
        EXPECT_NE(list, nullptr);
        return list;
    }
    // A missing view ends only this helper, not the calling test, before the pointer is used. The
    // tap must reach some handler even where it should have no effect, as with a box tapped too
    // early.
    static void tap(const std::shared_ptr<engine::Group>& view) {
        ASSERT_TRUE(view);
        EXPECT_TRUE(engine::input::tap(*view)) << "the tap reached nothing";
    }
    static std::vector<int> ids(const std::vector<json>& items) {
        std::vector<int> out;
        for (const auto& entry : items) out.push_back(entry["id"].get<int>());
        return out;
    }
};

TEST_F(BoosterShopTest, TheListShowsTheActiveItemsByPriority) {
    auto list = openList({item(1, "xp-booster-fixed", 5, {{"priority", 30}}),
                          item(2, "spin-cup-booster-fixed", 5, {{"isActive", false}}),
                          item(3, "random-balancing-booster", 5, {{"priority", 10}}),
                          item(4, "other", 5, {{"priority", nullptr}}), item(5, "other", 5, {{"priority", 20}})});
    EXPECT_NE(list->spinner(), nullptr);
    ASSERT_TRUE(answered("joker-shop/index", 1));
    // Priorities 10, 20 and 30 give the ids 3, 5 and 1. Id 4 has a null priority and goes last,
    // and id 2 is inactive and left out.
    EXPECT_EQ(ids(list->items()), (std::vector<int>{3, 5, 1, 4}));
    EXPECT_EQ(list->buyButtons().size(), 4u);
    EXPECT_EQ(list->spinner(), nullptr);

    // An empty list: no rows and no spinner; a reply after closing is dropped.
    uiManager->hideOverlay();
    list = openList(json::array());
    ASSERT_TRUE(answered("joker-shop/index", 2));
    EXPECT_TRUE(list->items().empty());
    EXPECT_EQ(list->spinner(), nullptr);
    uiManager->hideOverlay();
    list = openList(json::array({item(1, "other", 5)}));
    uiManager->hideOverlay();
    ASSERT_TRUE(answered("joker-shop/index", 3));
    // The held pointer keeps the closed list readable. The late reply carried one item, so an
    // empty list shows that it was not taken in.
    EXPECT_TRUE(list->items().empty());
}


// Ten thousand boosters: the rows near the frame are made, however far the
// list scrolls, and its end shows the last one.
TEST_F(BoosterShopTest, TenThousandBoostersMakeOnlyTheRowsNearTheFrame) {
    json items = json::array();
    for (int id = 1; id <= 10000; ++id) items.push_back(item(id, "other", 5, {{"priority", id}}));
    auto list = openList(items);
    ASSERT_TRUE(answered("joker-shop/index", 1));
    const auto& buttons = list->buyButtons();
    ASSERT_EQ(buttons.size(), 10000u);
    // There is a button entry for each of the ten thousand items, but its view is set only while
    // its row exists, so the non-null views count the rows made.
    const auto made = [&buttons] { return std::count_if(buttons.begin(), buttons.end(), [](const auto& b) { return b.view != nullptr; }); };
    ASSERT_TRUE(buttons.front().view);
    const auto& scroll = list->list();
    // The button's parent is its row, so this measures how many display objects one row costs; the
    // bounds below allow fewer than twenty rows' worth under the whole list.
    const std::size_t perRow = objectcount::under(*buttons.front().view->parent());
    EXPECT_LT(made(), 20);
    EXPECT_LT(objectcount::under(*scroll), 20 * perRow);
    // The content moves up by what does not fit the frame: with a height of 300 and 1000 of
    // content, y would be -700. A time of 0 jumps there, and the 20 ms after it let the rows be
    // swapped.
    scroll->scrollToPosition({.y = scroll->height() - scroll->scrollHeight(), .timeMs = 0});
    engine::runtime().advance(20);
    EXPECT_FALSE(buttons.front().view);
    ASSERT_TRUE(buttons.back().view);
    EXPECT_EQ(buttons.back().view->name(), "boostershop.buy.10000");
    EXPECT_LT(made(), 20);
    EXPECT_LT(objectcount::under(*scroll), 20 * perRow);
    EXPECT_LE(buttons.back().view->contentBounds().yMax, scroll->contentBounds().yMax + 0.5);
}

TEST_F(BoosterShopTest, TheBuyButtonWeighsThePriceAgainstTheJokers) {
    // With 5 jokers, the price of 6 leads to the bail-out and the price of 5 still buys, which
    // pins the comparison at its border.
    dataManager->setJackpotJoker(5);
    // Above the balance: the bail-out instead of the list, nothing sent.
    auto list = openList({item(1, "xp-booster-fixed", 5), item(2, "other", 6)});
    ASSERT_TRUE(answered("joker-shop/index", 1));
    ASSERT_EQ(list->buyButtons().size(), 2u);
    tap(list->buyButtons()[1].view);
    EXPECT_NE(current<JokerBailout>(JokerBailout::kName), nullptr);
    EXPECT_TRUE(server().requests("joker-shop/purchase").empty());

    // The mystery booster buys nothing from the list: the box pick opens.
    list = openList(json::array({item(3, "random-balancing-booster", 1)}));
    ASSERT_TRUE(list);
    ASSERT_TRUE(answered("joker-shop/index", 2));
    // The price of 1 is well within the balance, so it is the mode and not the price that leads to
    // the box pick.
    tap(list->buyButtons()[0].view);
    EXPECT_NE(current<MysteryPickOverlay>(BoosterShopManager::kChooseOverlay), nullptr);
    EXPECT_TRUE(server().requests("joker-shop/purchase").empty());

    // A price equal to the balance buys, then the after-buy screen shows.
    list = openList(json::array({item(1, "xp-booster-fixed", 5, {{"descriptionParams", {{"sub_type", "x2"}}}})}));
    ASSERT_TRUE(answered("joker-shop/index", 3));
    tap(list->buyButtons()[0].view);
    ASSERT_TRUE(answered("joker-shop/purchase", 1));
    EXPECT_EQ(bodyOf("joker-shop/purchase")["itemId"], 1);
    auto afterBuy = current<BoosterAfterBuyOverlay>(BoosterShopManager::kAfterBuyOverlay);
    ASSERT_NE(afterBuy, nullptr);
    EXPECT_EQ(afterBuy->icon(), "rewards2/xpbooster2");
}

TEST_F(BoosterShopTest, TheIconsOfTheModes) {
    struct Case {
        json item;
        std::string list, afterBuy;
    };
    const json x3 = {{"descriptionParams", {{"sub_type", "x3"}}}};
    // A sub_type of x3 ends the picture name in 3; the spin cup without parameters has x2, and
    // parameters that are a string instead of an object leave the plain xpbooster. The shamrock
    // and random-balancing boosters have a list icon but no after-buy icon, and an unknown mode
    // has neither.
    const std::vector<Case> cases = {
        {item(1, "spin-cup-booster-fixed", 1), "rewards2/spincupboosterx2", "rewards2/spincupboosterx2"},
        {item(1, "personal-jackpot-booster-fixed", 1, x3), "rewards2/personaljackpotbooster3",
         "rewards2/personaljackpotbooster3"},
        {item(1, "xp-booster-fixed", 1, x3), "rewards2/xpbooster3", "rewards2/xpbooster3"},
        {item(1, "shamrock-booster-fixed", 1), "rewards2/dbcurrency-booster", ""},
        {item(1, "random-balancing-booster", 1), "boostershop/popup/random-balancing-booster", ""},
        {item(1, "something-new", 1), "", ""},
        {item(1, "xp-booster-fixed", 1, {{"descriptionParams", "bad"}}), "rewards2/xpbooster", "rewards2/xpbooster"},
    };
    for (const auto& c : cases) {
        const auto icon = boostershop::listIcon(c.item);
        EXPECT_EQ(icon ? icon->image : "", c.list) << c.item.dump();
        EXPECT_EQ(boostershop::afterBuyIcon(c.item), c.afterBuy) << c.item.dump();
    }
}

TEST_F(BoosterShopTest, TheMysteryPrizeTexts) {
    struct Case {
        json prize;
        std::string icon, name, duration;
    };
    // A text multiplier such as x2 is shown as it is, while a number becomes the percentage above
    // one: 1.25 gives 25% and the icon ending _25. Durations are seconds: 3600 takes the singular
    // hour text, 7200 gives 2 hours and 5400 gives 1.5.
    const std::vector<Case> cases = {
        {{{"type", "XP"}, {"multiplier", "x2"}, {"duration", 3600}}, "boostershop/rewards/xp_x2",
         kit::S_("rewards.reward_xp") + " x2", kit::S_("rewards.reward_short_hour")},
        {{{"type", "PJP"}, {"multiplier", 1.25}, {"duration", 7200}}, "boostershop/rewards/pjp_25",
         kit::S_("rewards.reward_pjp") + " 25%", kit::S_("rewards.reward_short_hours", {{"hours", "2"}})},
        {{{"type", "SpinCup"}, {"multiplier", 1.5}, {"duration", 5400}}, "boostershop/rewards/spincup_50",
         kit::S_("rewards.reward_spincup") + " 50%", kit::S_("rewards.reward_short_hours", {{"hours", "1.5"}})},
    };
    for (const auto& c : cases) {
        const auto texts = MysteryPickOverlay::prizeTexts(c.prize);
        EXPECT_EQ(texts.icon, c.icon) << c.prize.dump();
        EXPECT_EQ(texts.name, c.name) << c.prize.dump();
        EXPECT_EQ(texts.duration, c.duration) << c.prize.dump();
    }
}

// The tapped box gets the picked prize; the other two, left to right, the
// first and the second missed one.
class BoxPick : public BoosterShopTest, public ::testing::WithParamInterface<std::pair<int, std::vector<int>>> {};

TEST_P(BoxPick, OneRequestAtTheFirstTapAfterTheCloseButton) {
    const auto [tapped, missedOrder] = GetParam();
    BoosterShopManager::showBoxSelection(item(33, "random-balancing-booster", 1));
    auto pick = current<MysteryPickOverlay>(BoosterShopManager::kChooseOverlay);
    ASSERT_NE(pick, nullptr);
    // The boxes take taps only once the close button is there: at 200 ms it is not, at 300 ms it
    // is.
    engine::runtime().advance(200);
    tap(pick->box(tapped)->view());  // before the close button: nothing
    EXPECT_FALSE(pick->closeButton().view);
    engine::runtime().advance(100);
    ASSERT_TRUE(pick->closeButton().view);
    const double tappedAt = engine::runtime().getTimer();
    tap(pick->box(tapped)->view());
    // Always a different box from the first, so a second request or a changed pick would show in
    // the checks below.
    tap(pick->box(tapped == 1 ? 2 : 1)->view());  // a second tap: nothing
    ASSERT_TRUE(answered("joker-shop/purchase", 1));
    // The loopback answer takes its time on the clock too.
    const double repliedAt = engine::runtime().getTimer();
    // Advances to an absolute time, rounding up because advance() takes whole milliseconds. A time
    // already past is left alone, so waiting for the reply cannot push the clock further than
    // asked.
    auto until = [](double at) {
        const double now = engine::runtime().getTimer();
        if (at > now) engine::runtime().advance(static_cast<std::int64_t>(std::ceil(at - now)));
    };
    EXPECT_EQ(server().requests("joker-shop/purchase").size(), 1u);
    EXPECT_EQ(bodyOf("joker-shop/purchase")["itemId"], 33);
    EXPECT_FALSE(pick->closeButton().view);

    // Has to match what the server answers to a purchase when no reply is scripted, since the
    // prizes shown in the boxes are compared with it.
    const json reply = json::parse(R"({"picked": {"type": "XP", "multiplier": "x2", "duration": 7200},
        "missed": [{"type": "PJP", "multiplier": 1.25, "duration": 3600},
                   {"type": "SpinCup", "multiplier": 1.5, "duration": 5400}]})");
    // The end state is timed from the tap, at exactly 2700 ms, whereas the prizes are awaited for
    // 2600 ms from the reply; hence the two stored times.
    until(tappedAt + 2699);
    EXPECT_FALSE(pick->isEndState());
    until(tappedAt + 2700);
    EXPECT_TRUE(pick->isEndState());
    EXPECT_NE(pick->content()->findByName("boxpick.congratulations"), nullptr) << "a revealed prize is congratulated";
    until(repliedAt + 2600);
    ASSERT_NE(pick->box(tapped)->shownPrize(), nullptr);
    EXPECT_EQ(pick->box(tapped)->shownPrize()->name, MysteryPickOverlay::prizeTexts(reply["picked"]).name);
    // missedOrder names the boxes that were not tapped, from left to right. With box 3 tapped it
    // is 1 and 2, so box 1 must show the PJP prize and box 2 the SpinCup one, neither with a halo.
    for (std::size_t k = 0; k < missedOrder.size(); ++k) {
        const auto* shown = pick->box(missedOrder[k])->shownPrize();
        ASSERT_NE(shown, nullptr) << missedOrder[k];
        EXPECT_EQ(shown->name, MysteryPickOverlay::prizeTexts(reply["missed"][k]).name) << missedOrder[k];
        EXPECT_FALSE(shown->halo);
    }
    tap(pick->okButton().view);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(""));
}

INSTANTIATE_TEST_SUITE_P(ByBox, BoxPick,
                         ::testing::Values(std::make_pair(2, std::vector<int>{1, 3}),
                                           std::make_pair(3, std::vector<int>{1, 2}),
                                           std::make_pair(1, std::vector<int>{2, 3})));

// The end state hangs on the time since the tap and not on a prize, so a server error leaves the
// boxes empty but still brings the button that lets the player out.
TEST_F(BoosterShopTest, AFailedPickStillEndsWithItsOkButton) {
    reply("joker-shop/purchase", steps({{{"http", 500}, {"empty", true}}}));
    BoosterShopManager::showBoxSelection(item(33, "random-balancing-booster", 1));
    auto pick = current<MysteryPickOverlay>(BoosterShopManager::kChooseOverlay);
    engine::runtime().advance(300);
    tap(pick->box(2)->view());
    ASSERT_TRUE(answered("joker-shop/purchase", 1));
    engine::runtime().advance(2700);
    EXPECT_TRUE(pick->isEndState());
    EXPECT_EQ(pick->box(2)->shownPrize(), nullptr);
    EXPECT_EQ(pick->content()->findByName("boxpick.congratulations"), nullptr) << "no congratulations without a prize";
    EXPECT_NE(pick->okButton().view, nullptr);
}

TEST_F(BoosterShopTest, TheGiftBoxClosesAtOnceOnAReplyWithoutAPrize) {
    reply("video/bookRandom", steps({{{"body", {{"status", 200}, {"video", json::object()}}}}}));
    // Stopped beforehand, so that a running heartbeat at the end shows that the closing started it
    // again.
    connectionManager->stopHeartbeat();
    int closed = 0;
    BoosterShopManager::showVideoReward("rewarded-video", [&] { ++closed; });
    auto gift = current<GiftBoxOverlay>(BoosterShopManager::kRewardOverlay);
    ASSERT_NE(gift, nullptr);
    engine::runtime().advance(300);
    // Drops what the opening recorded, so the single heartbeat counted below belongs to the time
    // from the tap on.
    events.clear();
    tap(gift->box(1)->view());
    ASSERT_TRUE(answered("video/bookRandom", 1));
    EXPECT_EQ(bodyOf("video/bookRandom")["provider"], "rewarded-video");
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(""));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    EXPECT_EQ(std::count(events.begin(), events.end(), "heartbeat"), 1);
}

TEST_F(BoosterShopTest, TheGiftBoxShowsTheServersPrizes) {
    BoosterShopManager::showVideoReward("rewarded-video", {});
    auto gift = current<GiftBoxOverlay>(BoosterShopManager::kRewardOverlay);
    ASSERT_NE(gift, nullptr);
    engine::runtime().advance(300);
    tap(gift->box(3)->view());
    ASSERT_TRUE(answered("video/bookRandom", 1));
    engine::runtime().advance(2700);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_NE(gift->box(id)->shownPrize(), nullptr) << id;
        EXPECT_NE(gift->box(id)->shownPrize()->icon, nullptr);
    }
    EXPECT_TRUE(gift->box(3)->isPicked());
    EXPECT_TRUE(gift->isEndState());
}

TEST_F(BoosterShopTest, TheBailoutClosesByItsBackgroundAndGivesWayToTheShop) {
    addPlainOverlay(ShopManager::kShopOverlay);
    uiManager->showOverlay(JokerBailout::kName, {}, {}, {.ignoreBlock = true});
    auto bailout = current<JokerBailout>(JokerBailout::kName);
    ASSERT_NE(bailout, nullptr);
    EXPECT_TRUE(engine::input::tap(*bailout->frame()));
    EXPECT_NE(current<JokerBailout>(JokerBailout::kName), nullptr);
    // The dark background around the frame.
    engine::input::touchAt(layoutManager->getLeft() + 5, layoutManager->getTop() + 5, engine::TouchPhase::Began);
    engine::input::touchAt(layoutManager->getLeft() + 5, layoutManager->getTop() + 5, engine::TouchPhase::Ended);
    EXPECT_EQ(current<JokerBailout>(JokerBailout::kName), nullptr);

    uiManager->showOverlay(JokerBailout::kName, {}, {}, {.ignoreBlock = true});
    bailout = current<JokerBailout>(JokerBailout::kName);
    tap(bailout->shopButton().view);
    EXPECT_NE(current<JokerBailout>(JokerBailout::kName), nullptr);  // until the shop data is there
    ASSERT_TRUE(answered("shop/initData", 1));
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(ShopManager::kShopOverlay));
}

TEST_F(BoosterShopTest, TheAppQuitsWithTheBailoutOpen) {
    uiManager->showOverlay(JokerBailout::kName, {}, {}, {.ignoreBlock = true});
    // The pointer from current() lives only within this check. Kept in a variable, it would hold
    // the overlay alive through the tear-down below.
    ASSERT_NE(current<JokerBailout>(JokerBailout::kName), nullptr);
    engine::runtime().advance(100);
    // The quit's tear-down: its looping flare timers are the last to hold
    // the overlay's tween group, which cancels them as it goes.
    engine::scenes().reset();
    engine::GlobalRegistry::destroyAll();
    engine::runtime().reset();
    EXPECT_EQ(engine::runtime().timerCount(), 0u);
}

}  // namespace
