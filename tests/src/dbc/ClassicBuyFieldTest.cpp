// The first generation's door purchase and completion gift in its three
// themes, on the virtual clock against the test server: the member tables,
// the purchase's requests and the paused item start, the drops, the gift's
// order and its booking.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/assetManager/FeaturePackAssets.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/dbcManager.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicBuyField.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicCollectGift.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/rewards/ClassicRewards.h"
#include "tests/src/dbc/CalendarTest.h"
#include "tests/src/dbc/ClassicTest.h"
#include "tests/support/TreePaths.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace {

using namespace dbctest;
using Stage = dbc::BuyFieldOverlay::Stage;
using dbc::RewardLook;

// Records what the sub-view asks and ends it as the hub would.
struct ClassicSpyHost : dbc::CalendarHost {
    std::shared_ptr<TweenGroup> group = TweenGroup::create();
    // Each request of the view with its params, in order.
    std::vector<std::pair<std::string, json>> calls;
    int closes = 0;
    // The view that end() destroys. The helpers that build a view set it; while it is null, a
    // request is only recorded.
    std::shared_ptr<dbc::CalendarSubView> shown;
    std::shared_ptr<TweenGroup> tweenGroup() override { return group; }
    // The params are copied into the record before end() runs, since the view destroyed there may
    // be the one that owns them.
    void showOverlay(const std::string& option, const json& params) override {
        calls.emplace_back(option, params);
        end();
    }
    void closeOverlay() override {
        ++closes;
        end();
    }
    // May run again for a view that is already gone, for instance from TearDown after a collect,
    // so it relies on destroy() being repeatable.
    void end() {
        if (shown) shown->destroy();
    }
};

// The assertion leaves only this helper when the button is missing; the calling test goes on,
// though it is marked as failed.
void tapButton(const std::shared_ptr<dbc::CalendarButton>& button) {
    ASSERT_TRUE(button);
    button->view()->deliverTap(engine::TapEvent{});
}

json rewardOf(const std::string& type, double amount = 1) { return {{"type", type}, {"amount", amount}}; }

// Doors 0 to 2: 0 bought, 1 today (its reward as given), 2 locked.
json stateWithToday(const json& reward, double stars, bool ticket = false) {
    // The prize is what the door costs: 20 stars are just enough, 19 are one short.
    json today = {{"day", 1}, {"prize", 20}, {"active", true}, {"bought", false}, {"reward", reward},
                  {"title", "Nice"}, {"hasTicketInside", ticket}};
    return {{"calendar", {{"currentDay", 1}, {"rewards", {door(0, true, true), today, door(2, false, false)}}}},
            {"collectables", {{"amount", stars}}},
            {"broadcasts", json::array()}};
}

// Runs a purchase page on its own, with the spy in the place of the hub. A test calls start()
// first, since the page's record is read from the running calendar.
class ClassicBuyFieldTest : public ClassicServiceTest {
protected:
    void SetUp() override {
        ClassicServiceTest::SetUp();
        plugin = engine::platform::FakeNativePlugin::install();
        dbc::registerClassic();
        // The inventory manager is shared between tests, so a pause left behind by one would spoil
        // the next one's checks. It is resumed on the way in and on the way out.
        inventoryManager->resumeAutoStart();
    }
    void TearDown() override {
        // The view goes before the base fixture takes down what it works with.
        if (spy->shown) spy->shown->destroy();
        inventoryManager->resumeAutoStart();
        ClassicServiceTest::TearDown();
    }
    void start(const char* theme, const json& state) { startClassic(theme, state); }
    // Rebuilds the record of a door from the manager's parsed field. The day must exist in the
    // state and have a reward, as neither is checked; the door is always given as active and not
    // bought.
    json recordOf(int day) const {
        const auto* f = calendar->getFieldByDay(day);
        return {{"day", f->day}, {"prize", f->prize}, {"reward", *f->reward}, {"title", f->title},
                {"hasTicketInside", f->hasTicketInside}, {"active", true}, {"bought", false}};
    }
    // The factory returns a more general type, and the cast gives null if the page is of another
    // class. Noting it in the spy lets a request of the page end it.
    std::shared_ptr<dbc::ClassicBuyField> buyView(int day = 1) {
        auto view = std::dynamic_pointer_cast<dbc::ClassicBuyField>(dbc::makeClassicBuyField(spy, recordOf(day)));
        spy->shown = view;
        return view;
    }
    // Runs the clock until the reward is shown and returns false if that takes more than 10000 ms.
    bool reachesReward(const dbc::ClassicBuyField& view) {
        return engine::runtime().runUntil([&] { return view.stage() == Stage::Reward; }, 10000);
    }
    // The list of events keeps growing during a test, so callers compare the count with an earlier
    // one.
    long heartbeats() const { return std::count(events.begin(), events.end(), "heartbeat"); }

    std::shared_ptr<ClassicSpyHost> spy = std::make_shared<ClassicSpyHost>();
};

TEST(ClassicRewardLooks, PicturesWobbleAndShortLabelsByTheme) {
    struct Row {
        RewardLook look;
        json reward;
        std::string picture;  // the end of the picture's path
        bool wobbles;
        std::string label;
    };
    // The booster's hours are whole ones: 7199 / 3600 gives 1 and the singular text, 7200 gives 2.
    // Chips stand still while the other pictures wobble, and the case of the type is carried into
    // the file name, so "chips" and "Chips" name different pictures.
    const std::vector<Row> rows = {
        {RewardLook::Halloween, rewardOf("Chips", 500), "reward_chips", false, ""},
        {RewardLook::Halloween, rewardOf("LoyaltyPoints", 5), "reward_loyaltypoints", true, ""},
        {RewardLook::Summer, rewardOf("Chips", 1500), "reward_chips", false,
         kit::S_("rewards.reward_short_chips", {{"amount", kit::Utils::formatNumber(1500)}})},
        {RewardLook::Summer, rewardOf("XpBooster", 7199), "reward_XpBooster", true, kit::S_("rewards.reward_short_hour")},
        {RewardLook::Summer, rewardOf("XpBooster", 7200), "reward_XpBooster", true,
         kit::S_("rewards.reward_short_hours", {{"hours", 2}})},
        {RewardLook::Summer, rewardOf("MatchThreeChips"), "reward_MatchThreeChips", true,
         kit::S_("rewards.reward_3_lucky_numbers", {{"amount", 1}})},
        {RewardLook::Xmas, rewardOf("Chips", 1500), "reward_Chips", false,
         kit::S_("rewards.reward_short_chips", {{"amount", kit::Utils::formatNumber(1500)}})},
        // The scenarios' lower-case types read as their capitalised ones.
        {RewardLook::Summer, rewardOf("chips", 1500), "reward_chips", false,
         kit::S_("rewards.reward_short_chips", {{"amount", kit::Utils::formatNumber(1500)}})},
        {RewardLook::Xmas, rewardOf("chips", 1500), "reward_chips", false,
         kit::S_("rewards.reward_short_chips", {{"amount", kit::Utils::formatNumber(1500)}})},
        {RewardLook::Xmas, rewardOf("PaymentBonus", 7200), "reward_PaymentBonus", true, ""},
        {RewardLook::Xmas, rewardOf("MatchThreePrize"), "reward_MatchThreePrize", true, ""},
        {RewardLook::Xmas, rewardOf("../x"), "", true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reward.dump());
        const auto picture = dbc::classicRewardPicture(row.look, row.reward);
        if (row.picture.empty()) {
            EXPECT_TRUE(picture.empty()) << "an unsafe type names no picture";
        } else {
            EXPECT_TRUE(picture.ends_with("calendar/buy_layer/" + row.picture)) << picture;
        }
        EXPECT_EQ(dbc::classicRewardWobbles(row.look, row.reward), row.wobbles);
        // The Halloween look is left out of the label check; its rows carry an empty text only to
        // fill the column.
        if (row.look != RewardLook::Halloween) {
            EXPECT_EQ(dbc::classicShortLabel(row.look, row.reward, false), row.label);
        }
    }
    // The gift's table has no payment bonus; the xmas18 game counts its amount.
    EXPECT_EQ(dbc::classicShortLabel(RewardLook::Summer, rewardOf("PaymentBonus", 7200), true), "");
    // The last argument chooses the table: true for the gift, false for the door.
    EXPECT_EQ(dbc::classicShortLabel(RewardLook::Xmas, rewardOf("MatchThree", 3), true),
              kit::S_("rewards.reward_short_match_three", {{"amount", 3}}));
}

TEST_F(ClassicBuyFieldTest, EachThemesCollectDoesItsOwnThing) {
    struct Row {
        const char* theme;
        json reward;
        std::string option;  // asked of the hub; empty: none
        json params;
        bool books, closes;
        // How many heartbeats the collect itself sets off.
        long beats;
    };
    // The spelling of the type decides: Halloween books "raffleticket", while summer books
    // "RaffleTicket" and treats the lower-case one as an ordinary reward. For treasure cards,
    // summer sends a heartbeat in place of the way back to the calendar, and winter does both.
    // Winter also leaves the purchased flag out of its params.
    const std::vector<Row> rows = {
        {"halloween19", rewardOf("chips", 500), "calendar", {{"fieldId", 1}, {"purchased", true}}, false, false, 0},
        {"halloween19", rewardOf("raffleticket"), "calendar", {{"fieldId", 1}, {"purchased", true}}, true, false, 0},
        {"halloween19", rewardOf("matchthree"), "", nullptr, false, false, 1},
        {"summer19", rewardOf("RaffleTicket"), "calendar", {{"fieldId", 1}, {"purchased", true}}, true, false, 0},
        {"summer19", rewardOf("raffleticket"), "calendar", {{"fieldId", 1}, {"purchased", true}}, false, false, 0},
        {"summer19", rewardOf("TreasureCards", 2), "", nullptr, false, false, 1},
        {"xmas18", rewardOf("Chips", 500), "calendar", {{"fieldId", 1}}, false, false, 0},
        {"xmas18", rewardOf("TreasureCards", 2), "calendar", {{"fieldId", 1}}, false, false, 1},
        {"xmas18", rewardOf("MatchThree"), "", nullptr, false, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.theme) + " " + row.reward.dump());
        start(row.theme, stateWithToday(row.reward, 50));
        // The door costs 20, so the server's state after the purchase holds 50 - 20 = 30 stars.
        server().setReply(kOpen, answer(stateWithToday(row.reward, 30)));
        spy->calls.clear();
        // The server keeps its requests from row to row. The old count is also the index of the
        // next booking, which is how the body is found below.
        const auto books = server().requests(kBook).size();
        auto view = buyView();
        tapButton(view->yesButton());
        ASSERT_TRUE(reachesReward(*view));
        // Taken after the reward is shown, so that heartbeats from the purchase are not put down
        // to the collect.
        const long before = heartbeats();
        tapButton(view->collectButton());
        if (row.books) {
            ASSERT_TRUE(waitForRequests(kBook, books + 1));
            const json body = bodyOf(kBook, books);
            EXPECT_EQ(body["source"], "calendar");
            EXPECT_EQ(body["broadcast"], "");
            EXPECT_EQ(body["day"], 1);
            EXPECT_EQ(body["numbers"], json::array());
            EXPECT_EQ(body["fromPlusReward"], false);
            // A booking goes through the server, so the way back to the calendar need not follow
            // the tap at once and is waited for.
            ASSERT_TRUE(engine::runtime().runUntil([&] { return !spy->calls.empty(); }, 8000));
        }
        // Time in which an unwanted request, overlay or heartbeat would turn up, since several
        // rows expect none.
        engine::runtime().advance(200);
        if (row.beats > 0) {
            ASSERT_TRUE(engine::runtime().runUntil([&] { return heartbeats() >= before + row.beats; }, 8000));
        }
        EXPECT_EQ(heartbeats() - before, row.beats);
        EXPECT_EQ(server().requests(kBook).size(), books + (row.books ? 1 : 0));
        if (row.option.empty()) {
            EXPECT_TRUE(spy->calls.empty());
        } else {
            ASSERT_EQ(spy->calls.size(), 1u);
            EXPECT_EQ(spy->calls[0].first, row.option);
            EXPECT_EQ(spy->calls[0].second, row.params);
        }
        EXPECT_TRUE(inventoryManager->isAutoStartOn());
        // Needed in the rows that ask nothing of the host, because there the page is still open
        // when the next theme starts.
        view->destroy();
    }
}

TEST_F(ClassicBuyFieldTest, ThePurchasePausesTheItemStartUntilCollectAndSendsTheDay) {
    // The balance equals the price, the lowest one that must still buy.
    start("summer19", stateWithToday(rewardOf("Chips", 500), 20));
    server().setReply(kOpen, answer(stateWithToday(rewardOf("Chips", 500), 0)));
    auto view = buyView();
    ASSERT_TRUE(view->ring());
    // The second tap comes while the first purchase is under way and must not send another
    // request.
    tapButton(view->yesButton());
    tapButton(view->yesButton());
    EXPECT_FALSE(inventoryManager->isAutoStartOn()) << "paused from confirm";
    ASSERT_TRUE(waitForRequests(kOpen, 1));
    EXPECT_EQ(bodyOf(kOpen)["day"], 1);
    ASSERT_TRUE(reachesReward(*view));
    EXPECT_EQ(server().requests(kOpen).size(), 1u) << "one purchase, a price equal to the balance";
    EXPECT_FALSE(inventoryManager->isAutoStartOn()) << "still paused on the reward";
    tapButton(view->collectButton());
    EXPECT_TRUE(inventoryManager->isAutoStartOn());
}

TEST_F(ClassicBuyFieldTest, ATapOnTheDoorBuysItAsYesDoes) {
    start("xmas18", stateWithToday(rewardOf("Chips", 500), 20));
    server().setReply(kOpen, answer(stateWithToday(rewardOf("Chips", 500), 0)));
    auto view = buyView();
    ASSERT_TRUE(view->door());
    // A weak pointer to the object itself is still empty while its constructor runs. A tap handler
    // that took one there would find nothing later, and the tap would be lost without an error.
    view->door()->view()->deliverTap(engine::TapEvent{});
    ASSERT_TRUE(waitForRequests(kOpen, 1)) << "the page is built in its constructor, before it has a weak self";
    EXPECT_EQ(bodyOf(kOpen)["day"], 1);
    ASSERT_TRUE(reachesReward(*view));
}

TEST_F(ClassicBuyFieldTest, OneStarShortExplainsARefusalResumesAndStaysArmed) {
    // One star under the price of 20: the page must explain this itself, before any request goes
    // out.
    start("xmas18", stateWithToday(rewardOf("Chips", 500), 19));
    auto view = buyView();
    tapButton(view->yesButton());
    ASSERT_TRUE(view->layer());
    EXPECT_EQ(view->layer()->titleText()->text(), kit::Utils::toUpper(calendar->getLocaText("not_enought_stars")));
    EXPECT_EQ(server().requests(kOpen).size(), 0u);
    view->destroy();

    start("halloween19", stateWithToday(rewardOf("chips", 500), 20));
    // The envelope arrives as usual, but with r false and a message, so this is a refusal and not
    // a failed connection.
    server().setReply(kOpen, answer(stateWithToday(rewardOf("chips", 500), 20), false, "no"));
    view = buyView();
    tapButton(view->yesButton());
    ASSERT_TRUE(waitForRequests(kOpen, 1));
    // The request has only reached the server at this point; the page is free again once the
    // answer is handled. Back at the Buy stage, it can take another tap.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return !view->busy(); }, 8000));
    EXPECT_TRUE(inventoryManager->isAutoStartOn()) << "resumed at once";
    EXPECT_EQ(view->stage(), Stage::Buy);
    EXPECT_TRUE(view->layer()) << "the server's word";
}

TEST_F(ClassicBuyFieldTest, ATicketDoorOpensWithoutARequestAndDestroyEndsTheDrops) {
    // The last argument marks the door as holding a ticket. The balance of 50 would cover the
    // price, so the missing request is due to the ticket and not to a lack of stars.
    start("halloween19", stateWithToday(rewardOf("Raffle"), 50, true));
    auto view = buyView();
    tapButton(view->yesButton());
    ASSERT_TRUE(reachesReward(*view));
    EXPECT_EQ(server().requests(kOpen).size(), 0u);
    EXPECT_TRUE(inventoryManager->isAutoStartOn()) << "a ticket door pauses nothing";
    // Long enough for the first drops to fall. Destroying the page must end the timers as well as
    // the drops, or a timer would go on making drops for a page that is gone.
    engine::runtime().advance(700);
    EXPECT_GT(view->drops(), 0u);
    view->destroy();
    EXPECT_EQ(view->dropTimers(), 0u);
    EXPECT_EQ(view->drops(), 0u);
}

// --- The completion gift ----------------------------------------------------------------

class ClassicGiftTest : public ClassicBuyFieldTest {
protected:
    // The rewards go into the state before the calendar starts and the view is made, because the
    // view takes them from there unless its params bring their own list.
    std::shared_ptr<dbc::ClassicCollectGift> giftView(const char* theme, const json& rewards,
                                                      json params = json::object()) {
        json state = stateWithToday(rewardOf("Chips"), 50);
        state["calendar"]["completionRewards"] = rewards;
        start(theme, state);
        auto view = std::dynamic_pointer_cast<dbc::ClassicCollectGift>(dbc::makeClassicCollectGift(spy, params));
        spy->shown = view;
        return view;
    }
    // The second tap falls into the opening and must not start it again.
    void openGift(const dbc::ClassicCollectGift& view) {
        ASSERT_TRUE(view.gift());
        view.gift()->deliverTap(engine::TapEvent{});
        view.gift()->deliverTap(engine::TapEvent{});
    }
};

TEST_F(ClassicGiftTest, TheWinterGiftKeepsClearOfItsTitlePlateWhileItHovers) {
    // The pack as the build draws it: the box and the plate at their sizes.
    std::filesystem::copy(testpaths::buildDir() / "drawn-packs" / "dbcxmas18",
                          engine::files().folder(engine::BaseDir::Temporary) / "dbcxmas18",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The pack is announced only after its files have been copied, so that its pictures are there
    // when the view asks for them.
    featurePackAssets->addPackName("dbcxmas18");
    auto view = giftView("xmas18", json::array({rewardOf("Chips", 5)}));
    ASSERT_TRUE(view->gift());
    engine::runtime().advance(1000);  // the plate has popped in
    const auto plate = view->view()->findByName("calendar.gift.headline");
    ASSERT_TRUE(plate);
    const double plateFoot = plate->contentBounds().yMax;
    // An empty group would clear the plate without effort, so the box must first prove to have a
    // real height.
    EXPECT_GT(view->gift()->contentBounds().height(), 50) << "the box's pictures are drawn";
    // y grows downwards, so the highest point is the smallest yMin. It is followed in steps of 20
    // ms because the peak of a shake lies between two resting positions and a check at the end
    // would miss it.
    double highest = view->gift()->contentBounds().yMin;
    // Through a shake and hover of the idle timer, frame by frame.
    for (int ms = 0; ms < dbc::ClassicCollectGift::kShakeMs + 600; ms += 20) {
        engine::runtime().advance(20);
        highest = std::min(highest, view->gift()->contentBounds().yMin);
    }
    EXPECT_GT(highest, plateFoot) << "the lid reaches the plate";
}

TEST_F(ClassicGiftTest, TicketsComeLastAtMostThreeShowTheCheckSeesThemAll) {
    // The ticket stands first here and must be moved behind the other three. As only three are
    // shown, it is then the one left out, while the treasure cards keep the third place.
    const json four = {rewardOf("Raffle"), rewardOf("Chips", 5), rewardOf("LoyaltyPoints", 5),
                       rewardOf("TreasureCards", 2)};
    EXPECT_EQ(dbc::ClassicCollectGift::ordered(four)[3]["type"], "Raffle");
    auto view = giftView("summer19", four);
    openGift(*view);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return view->collectButton() != nullptr; }, 10000));
    EXPECT_EQ(view->shownCount(), 3u) << "the ticket fourth is not shown";
    // The booking is refused on purpose: the view has closed by then, the calendar must still be
    // left for the cards, and the gift must not count as booked.
    server().setReply(kGift, answer(stateWithToday(rewardOf("Chips"), 50), false, "no"));
    const long before = heartbeats();
    tapButton(view->collectButton());
    EXPECT_EQ(spy->closes, 1) << "the view closes before the answer";
    ASSERT_TRUE(waitForRequests(kGift, 1));
    EXPECT_EQ(bodyOf(kGift)["numbers"], json::array());
    EXPECT_EQ(bodyOf(kGift)["broadcast"], "");
    ASSERT_TRUE(engine::runtime().runUntil([&] { return heartbeats() > before; }, 8000))
        << "the treasure cards close the calendar even after a refusal";
    EXPECT_FALSE(calendar->hasBookedCompletion()) << "the gift stays on offer";
}

TEST_F(ClassicGiftTest, WithATicketTheWinterOpensTheSheetElseItBooks) {
    auto view = giftView("xmas18", json::array({rewardOf("Raffle")}));
    openGift(*view);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return view->collectButton() != nullptr; }, 10000));
    tapButton(view->collectButton());
    ASSERT_EQ(spy->calls.size(), 1u);
    EXPECT_EQ(spy->calls[0], (std::pair<std::string, json>{"newrafflesheet", {{"gift", true}}}));
    // A booking sent by the view itself would reach the server within this time, and the gift
    // would then be booked twice, once here and once by the sheet.
    engine::runtime().advance(500);
    EXPECT_EQ(server().requests(kGift).size(), 0u) << "the sheet books it";

    spy->calls.clear();
    // The first view was ended by the host when it asked for the sheet. Without a ticket among the
    // rewards the collect books directly, and this is the first gift request of the whole test.
    view = giftView("xmas18", json::array({rewardOf("Chips", 5)}));
    openGift(*view);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return view->collectButton() != nullptr; }, 10000));
    tapButton(view->collectButton());
    ASSERT_TRUE(waitForRequests(kGift, 1));
}

TEST_F(ClassicGiftTest, TheHalloweenGiftShowsItsRewardsAtOnceAnEmptyListCollectsAtOnce) {
    // The list in the state is empty and the one in the params holds a reward. That one reward is
    // shown, so the params win.
    auto view = giftView("halloween19", json::array(), {{"rewards", json::array({rewardOf("chips", 5)})}});
    EXPECT_FALSE(view->gift()) << "nothing to open";
    EXPECT_EQ(view->shownCount(), 1u);
    EXPECT_TRUE(view->collectButton());
    // In summer an empty list still brings a box to open. The collect button has to appear even
    // with nothing shown, or the player could not leave the page by it.
    view = giftView("summer19", json::array());
    openGift(*view);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return view->collectButton() != nullptr; }, 10000));
    EXPECT_EQ(view->shownCount(), 0u);
}

}  // namespace
