// The calendar's economy: the cookie factory's production on a fixed server
// clock, the joker, booster, donor and door-picture queries, and each
// operation's request and callback against the test server.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "src/manager/shopmanager/StoreLinks.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// Base of the economy tests. Most of them put a calendar state straight into the core with
// install() and query it; the operation tests go through the test server instead.
class CalendarEconomyTest : public CalendarTest {
protected:
    // Each call starts again from smallState(). update() replaces whole top-level entries and does
    // not merge into them, so a test that passes "calendar" has to give everything it needs from
    // that object. The data goes in through setData(), without a request.
    void install(json more) {
        json data = smallState();
        data.update(more);
        calendar->setData(answer(data)["daily-bonus-calendar"]);
    }
    // Builds a factory that has been producing since base, in server seconds, at rate cookies per
    // second. The hourly amount is derived from the rate, 0.01 * 3600 = 36, and the next level
    // holds three more, so 5 becomes 8.
    static json factory(double base, double rate, int capacity) {
        return {{"amountPerHour", rate * 3600},
                {"amountPerSecond", rate},
                {"collectionBaseAt", base},
                {"slots", {{"count", capacity}, {"countNextLevel", capacity + 3}, {"couldUpgrade", true},
                           {"isMaxed", false}, {"upgradeCost", 20}}}};
    }
};

// What the factory should report at one server time. raw is the amount produced without the limit,
// stored the amount cut to the capacity, and next is empty once the stack is full.
struct ProductionRow {
    std::int64_t now;
    std::int64_t raw, stored;
    std::optional<double> next;
    const char* wait;
    int progress;
    bool receives;
};

TEST_F(CalendarEconomyTest, TheFactoryProducesOnTheServerClock) {
    install({{"secondary", factory(1000, 0.01, 5)}});
    // At 1350, 350 seconds have produced 3.5 cookies: 3 are whole, the fourth is half done, and it
    // is due at 1000 + 4 / 0.01 = 1400, 50 seconds away. At 1600, 6 have been produced but only 5
    // fit, so there is no next cookie, the wait is zero and the progress stays at 100.
    const ProductionRow rows[] = {{1350, 3, 3, 1400, "00:50", 50, true}, {1600, 6, 5, std::nullopt, "00:00", 100, false}};
    for (const auto& row : rows) {
        dataManager->setServerTime(row.now);
        EXPECT_EQ(calendar->getSecondaryAmountRaw(), row.raw) << row.now;
        EXPECT_EQ(calendar->getSecondaryAmount(), row.stored) << row.now;
        EXPECT_EQ(calendar->getNextSecondaryAt(), row.next) << row.now;
        EXPECT_EQ(calendar->getTimeToNextSecondaryAsString(), row.wait) << row.now;
        EXPECT_EQ(calendar->getSecondaryProgress(), row.progress) << row.now;
        EXPECT_EQ(calendar->canReceiveSecondary(), row.receives) << row.now;
    }
    EXPECT_EQ(calendar->getAmountPerHour(), 36);
    EXPECT_EQ(calendar->getNextUpgradeCapacity(), 8);
    EXPECT_TRUE(calendar->canUpgradeSecondaryStack());
    EXPECT_EQ(calendar->getUpgradeSecondaryStackCost(), 20);

    // One cookie takes 10000 seconds at this rate. At 2497 there are 7503 left, which is 125 * 60
    // + 3.
    install({{"secondary", factory(0, 0.0001, 5)}});
    dataManager->setServerTime(2497);
    EXPECT_EQ(calendar->getTimeToNextSecondaryAsString(), "125:03") << "minutes pass 99";

    // A rate of 1e-300 once put the next cookie 1e300 s off: "-9223372036854775808:44".
    install({{"secondary", factory(0, 1e-300, 5)}});
    EXPECT_EQ(calendar->getTimeToNextSecondaryAsString(), "00:00");
    // Only the range is checked here: whatever such a tiny rate gives, the progress must remain
    // usable as a percentage.
    EXPECT_GE(calendar->getSecondaryProgress(), 0);
    EXPECT_LE(calendar->getSecondaryProgress(), 100);

    // No factory and a factory with a rate of 0 must look alike. The second one still states a
    // capacity of 5 and a possible upgrade, yet both read as 0 and false because nothing is
    // produced.
    for (const json& idle : {json(), factory(1000, 0, 5)}) {
        install({{"secondary", idle}});
        EXPECT_EQ(calendar->getSecondaryAmount(), 0);
        EXPECT_EQ(calendar->getSecondaryStackCapacity(), 0);
        EXPECT_EQ(calendar->getAmountPerHour(), 0);
        EXPECT_FALSE(calendar->getNextSecondaryAt());
        EXPECT_EQ(calendar->getTimeToNextSecondaryAsString(), "00:00");
        EXPECT_EQ(calendar->getSecondaryProgress(), 0);
        EXPECT_FALSE(calendar->canUpgradeSecondaryStack());
        EXPECT_FALSE(calendar->canReceiveSecondary());
    }
}

TEST_F(CalendarEconomyTest, JokersBoostersDonorsAndDoorPictures) {
    install({{"jokerExchange", {{{"amount", 10}, {"jokers", 1}}, {{"amount", 30}, {"jokers", 3}}}},
             {"boosters", json::array({{{"jokers", 2}, {"hours", 24}}})},
             {"calendar", {{"currentDay", 1}, {"rewards", {door(1, true, false)}}}}});
    // Positions count from 1, so 2 is the second offer. Position 0 and position 3 both lie outside
    // the two offers and give the default of 99.
    EXPECT_EQ(calendar->getJ2EElixirAmountOnPostion(2), 30);
    EXPECT_EQ(calendar->getJ2EJokerPriceOnPostion(1), 1);
    EXPECT_EQ(calendar->getJ2EElixirAmountOnPostion(3), 99) << "no offer there";
    EXPECT_EQ(calendar->getJ2EJokerPriceOnPostion(0), 99);
    ASSERT_TRUE(calendar->getBoosterInfo());
    EXPECT_EQ(calendar->getBoosterInfo()->hours, 24);
    EXPECT_EQ(calendar->getElfLevel(), 1) << "no bought door";

    EXPECT_EQ(calendar->getDonator("today")["name"], "Mia");
    EXPECT_TRUE(calendar->getDonator("lastHour").is_null()) << "the kind is last_hour";
    EXPECT_TRUE(calendar->getDonator("yesterday").is_null()) << "no such donor";
    install({{"worldEvent", {{"milestones", json::object()}}}});
    EXPECT_TRUE(calendar->getWorldEventData().is_null()) << "the switch is off";

    // The remaining time is the entry's end minus the server time, 1600 - 1000 = 600, with the end
    // given as text. The query before the inventory refresh shows that without an entry there is
    // no active booster, even though one is on offer.
    dataManager->setServerTime(1000);
    EXPECT_FALSE(calendar->getActiveBoosterInfo());
    inventoryManager->refreshInventoryData(
        {{"active", {{"dbc-booster", {{"category", "daily-bonus-calendar-booster"}, {"end", "1600"}}}}}});
    EXPECT_EQ(calendar->getActiveBoosterInfo(), 600);

    // The calls are collected in order into one list. Repeating a call must not move its number
    // on: the third repeats the first and gives 1 again although another call came between, and
    // the last two both give 16.
    std::vector<int> numbers;
    numbers.push_back(calendar->getNextPumpkinNo(false, "2", 3));
    numbers.push_back(calendar->getNextPumpkinNo(false, "2", 4));
    numbers.push_back(calendar->getNextPumpkinNo(false, "2", 3));
    numbers.push_back(calendar->getNextPumpkinNo(true, "2", 7));  // the default text is no number
    numbers.push_back(calendar->getNextPumpkinNo(true, 2, 8));
    numbers.push_back(calendar->getNextPumpkinNo(true, 3, 14));
    numbers.push_back(calendar->getNextPumpkinNo(true, 5, 21));
    numbers.push_back(calendar->getNextPumpkinNo(true, 5, 21));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1, 3, 12, 14, 16, 16}));

    // A run or price no booster has is no offer, not a row of "-9223372036854775808 Stunden".
    for (const json& bad : {json{{"jokers", 2}, {"hours", 1e300}}, json{{"jokers", 2}, {"hours", -1}},
                            json{{"jokers", -1e300}, {"hours", 24}}, json{{"jokers", 9.3e18}, {"hours", 24}},
                            json{{"jokers", 2}}, json{{"hours", 24}}, json{{"jokers", 2}, {"hours", "24"}}}) {
        install({{"boosters", json::array({bad})}});
        EXPECT_FALSE(calendar->getBoosterInfo()) << bad;
    }
}

// A joker offer's count out of range reads as one without it (99, the
// default) and a booster with such a price or duration is no offer at all,
// so nothing shows "x-9223372036854775808" or posts -5 jokers.
TEST_F(CalendarEconomyTest, JokerCountsAndHoursOutOfRangeAreRefused) {
    // One value is tried in every count field at once. read is what the exchange should answer for
    // both amount and price, and booster says whether the same value still makes an offer.
    struct Row {
        json value;
        double read;  // the exchange's amount and price
        bool booster;
    };
    // Zero is refused like a negative count, and 2e6 is refused although it would fit an int, so
    // there is an upper limit well below the type's own. A fraction is cut, so 2.5 reads as 2 and
    // still makes a booster.
    const Row rows[] = {{1e300, 99, false},       {-5, 99, false},  {std::nan(""), 99, false}, {0, 99, false},
                        {"1e+300", 99, false},    {2e6, 99, false}, {30, 30, true},             {2.5, 2, true}};
    for (const auto& row : rows) {
        // The trace shows NaN as null, since JSON has no text for it.
        SCOPED_TRACE(row.value.dump());
        install({{"jokerExchange", {{{"amount", row.value}, {"jokers", row.value}}}},
                 {"boosters", json::array({{{"jokers", row.value}, {"hours", row.value}}})}});
        EXPECT_EQ(calendar->getJ2EElixirAmountOnPostion(1), row.read);
        EXPECT_EQ(calendar->getJ2EJokerPriceOnPostion(1), row.read);
        EXPECT_EQ(calendar->getBoosterInfo().has_value(), row.booster);
    }
}

// A state with 10000 doors must not be taken over in full. 366 remain, enough for a leap year, and
// the first door kept is day 1, so the surplus is not cut from the front.
TEST_F(CalendarEconomyTest, ACalendarOfThousandsOfDoorsKeepsAYearOfThem) {
    json doors = json::array();
    for (int day = 1; day <= 10000; ++day) doors.push_back(door(day, false, false));
    install({{"calendar", {{"currentDay", 1}, {"rewards", doors}}}});
    EXPECT_EQ(calendar->getFields().size(), 366u);
    EXPECT_EQ(calendar->getFields().front().day, 1);
}

TEST_F(CalendarEconomyTest, DoorTicketAndExchangeOperationsSendTheirFieldsAndCallBack) {
    ASSERT_TRUE(userInit(answer(smallState())));
    json bought = smallState();
    // Index 1 is the door of day 2. The reply already shows it as bought, which is the state
    // buyField() is expected to find the reward in.
    bought["calendar"]["rewards"][1]["bought"] = true;
    server().setReply(dbc::pathOf(dbc::Operation::OpenCalendarDoor), answer(bought));
    std::vector<std::string> heard;
    calendar->buyField(2, [&](const json& reward, const std::string& message) { heard.push_back(reward.dump() + message); });
    // The two calls' replies may come back in either order: the ticket waits for the door.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return heard.size() == 1; }, 8000));
    server().setReply(dbc::pathOf(dbc::Operation::BookNewRaffle), answer(smallState()));
    // A door ticket names a day and no broadcast. Its callback receives the door's reward, whereas
    // the broadcast ticket further down receives just true.
    calendar->bookNewRaffle("calendar", 2, std::nullopt, json::array(),
                            [&](const json& result, const std::string&) { heard.push_back("door " + result.dump()); }, true);
    // Waiting until the request has arrived fixes its index: the door ticket is body 0 and the
    // broadcast ticket sent later is body 1.
    ASSERT_TRUE(waitForRequests(dbc::pathOf(dbc::Operation::BookNewRaffle), 1));
    ASSERT_TRUE(engine::runtime().runUntil([&] { return heard.size() == 2; }, 8000));
    calendar->bookNewRaffle("broadcast", std::nullopt, "b1", json::array(),
                            [&](const json& result, const std::string&) { heard.push_back("broadcast " + result.dump()); });
    // Set before the exchange, because the request reports the user's current count, 7, next to
    // the 3 jokers being spent.
    dataManager->setUser({{"jackpotJoker", 7}});
    server().setReply(dbc::pathOf(dbc::Operation::ExchangeJokers), answer(smallState()));
    calendar->doJ2EExchange(3, [&](bool ok, const std::string&) { heard.push_back(ok ? "exchanged" : "refused"); });
    // An HTTP error with an empty body stands for a call that gets no usable answer. The caller
    // must still hear back, with ok false, or its button would wait forever.
    server().setReply(dbc::pathOf(dbc::Operation::CollectWorldEventReward), {{"@replies", json::array({{{"http", 500}, {"empty", true}}})}});
    calendar->collectWorldEventMilestone([&](const dbc::CallResult& r) { heard.push_back(r.ok ? "collected" : "not collected"); });
    // The last three operations run at the same time and may finish in any order. That is why
    // their entries are searched for below, while the first two, which were waited for one by one,
    // are checked by index.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return heard.size() == 5; }, 15000)) << ::testing::PrintToString(heard);

    EXPECT_EQ(heard[0], R"({"amount":200,"type":"chips"})") << "the reward of the bought door";
    EXPECT_EQ(heard[1], R"(door {"amount":200,"type":"chips"})");
    EXPECT_EQ(bodyOf(dbc::pathOf(dbc::Operation::OpenCalendarDoor))["day"], 2);
    const auto doorTicket = bodyOf(dbc::pathOf(dbc::Operation::BookNewRaffle), 0);
    EXPECT_EQ(doorTicket["source"], "calendar");
    // Values that were not given are still sent, as fixed placeholders: an empty text for the
    // broadcast here, and -1 for the day of the broadcast ticket.
    EXPECT_EQ(doorTicket["broadcast"], "");
    EXPECT_EQ(doorTicket["fromPlusReward"], true);
    const auto broadcastTicket = bodyOf(dbc::pathOf(dbc::Operation::BookNewRaffle), 1);
    EXPECT_EQ(broadcastTicket["day"], -1);
    EXPECT_EQ(broadcastTicket["broadcast"], "b1");
    EXPECT_EQ(broadcastTicket["fromPlusReward"], false);
    EXPECT_NE(std::find(heard.begin(), heard.end(), "broadcast true"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "exchanged"), heard.end());
    EXPECT_NE(std::find(heard.begin(), heard.end(), "not collected"), heard.end()) << "after no answer too";
    const auto exchange = bodyOf(dbc::pathOf(dbc::Operation::ExchangeJokers));
    EXPECT_EQ(exchange["currentJokers"], 7);
    EXPECT_EQ(exchange["jokerAmount"], 3);
}

TEST_F(CalendarEconomyTest, TheBoosterAsksForOneHeartbeatAfterItsAnswer) {
    ASSERT_TRUE(userInit(answer(smallState())));
    server().setReply(dbc::pathOf(dbc::Operation::BuyBooster), answer(smallState()));
    bool done = false;
    calendar->doJ2BoosterExchange(2, [&](bool, const std::string&) { done = true; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return done; }, 8000));
    // Events are matched by their prefix, so whatever follows "heartbeat" does not matter. The
    // count must be exactly 1: both a forgotten heartbeat and a repeated one fail.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("heartbeat"); }),
              1);
}

// One operation and the check that its effect is visible in the core after the answer.
struct ScenarioRow {
    dbc::Operation operation;
    std::function<bool(const dbc::CalendarCore&)> shows;  // the operation's own result in its answer
};

class CalendarScenarioTest : public CalendarEconomyTest, public ::testing::WithParamInterface<ScenarioRow> {};

// The answer to an operation replaces the calendar's state, so it has to be complete. The test
// loads the scenario, runs one operation, and then checks both the number of doors and the
// operation's own effect.
TEST_P(CalendarScenarioTest, TheDefaultScenarioAnswersEachOperationWithTheWholeStateAfterIt) {
    server().reset();  // the scenario's own answers
    calendar->loadInit();
    // The operation may be sent only after the first state has arrived; otherwise the 31 doors
    // seen later could come from the late userInit and not from the operation's answer.
    ASSERT_TRUE(waitForAnswersOf(kInit, 1));
    ASSERT_EQ(calendar->getFields().size(), 31u);
    // Stays empty until the callback runs, which tells an operation that failed apart from one
    // that never answered.
    std::optional<dbc::CallResult> result;
    // Every operation gets the same parameters, including those for which a day plays no part.
    calendar->call(GetParam().operation, {{"day", 10}}, [&](const dbc::CallResult& r) { result = r; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return result.has_value(); }, 8000));
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(calendar->getFields().size(), 31u) << "the whole state again";
    EXPECT_TRUE(GetParam().shows(*calendar)) << dbc::pathOf(GetParam().operation);
}

// The checks compare with fixed numbers from the scenario, such as 100 stars after a door or a
// capacity of 8 after an upgrade. Changing the scenario's start values or prices means changing
// them here too.
INSTANTIATE_TEST_SUITE_P(
    Scenario, CalendarScenarioTest,
    ::testing::Values(
        ScenarioRow{dbc::Operation::OpenCalendarDoor,
                    [](const dbc::CalendarCore& c) { return c.getFieldByDay(10)->bought && c.getStarCount() == 100; }},
        ScenarioRow{dbc::Operation::OpenPlusReward,
                    [](const dbc::CalendarCore& c) { return c.getFieldByDay(9)->plusReward->bought; }},
        ScenarioRow{dbc::Operation::BookNewRaffle, [](const dbc::CalendarCore& c) { return c.getRaffles().size() == 4; }},
        ScenarioRow{dbc::Operation::CollectSecondaries,
                    [](const dbc::CalendarCore& c) { return c.getSecondaryAmount() == 0; }},
        ScenarioRow{dbc::Operation::UpgradeSecondaries,
                    [](const dbc::CalendarCore& c) { return c.getSecondaryStackCapacity() == 8; }},
        ScenarioRow{dbc::Operation::ExchangeJokers, [](const dbc::CalendarCore& c) { return c.getStarCount() == 150; }},
        ScenarioRow{dbc::Operation::ParticipateInWorldEvent,
                    [](const dbc::CalendarCore& c) {
                        return c.getWorldEvent()["milestones"]["current"]["amount"] == 3300;
                    }},
        ScenarioRow{dbc::Operation::Donate, [](const dbc::CalendarCore& c) { return c.getDonationAmount() == 5400; }},
        ScenarioRow{dbc::Operation::BuyBooster, [](const dbc::CalendarCore& c) { return c.getBoosterInfo().has_value(); }},
        ScenarioRow{dbc::Operation::BookCompletionRewards,
                    [](const dbc::CalendarCore& c) { return !c.hasBookedCompletion(); }},
        ScenarioRow{dbc::Operation::SetHideAndSeek,
                    [](const dbc::CalendarCore& c) { return c.getCollectedIconsCount("draw-now") == 1; }},
        ScenarioRow{dbc::Operation::CollectWorldEventReward,
                    [](const dbc::CalendarCore& c) { return c.getWorldEvent().is_object(); }}));

// One outcome of the store and what must follow from it: whether the caller hears back and whether
// the calendar then has Plus.
struct PlusRow {
    const char* name;
    // Two levels are needed because an empty inner value already has a meaning: it is the answer
    // for a booked purchase. Only an empty outer value means that there is no answer.
    std::optional<std::optional<int>> purchase;  // the store's answer; none: it never answers
    bool called;
    bool hasPlus;
};

class CalendarPlusTest : public CalendarEconomyTest, public ::testing::WithParamInterface<PlusRow> {};

// Loads the product, buys it and checks that one new userInit lies between the store's answer and
// the callback. Whether Plus is owned is read from that state and not from the store's answer.
TEST_P(CalendarPlusTest, BuyingPlusFetchesTheStateAgainBeforeTheCallback) {
    const auto& row = GetParam();
    json state = smallState();
    state["plus"] = {{"price", "499"}, {"slug", "dbc-plus"}, {"bought", false}};
    ASSERT_TRUE(userInit(answer(state)));
    bool loaded = false;
    std::vector<std::string> asked;
    // "0.00 €" is what the store reports before the product is loaded, and getPlusPrice() has to
    // turn it into no price.
    storeLinks->productPrice = [&loaded](const std::string&) { return loaded ? std::string("4,99 €") : "0.00 €"; };
    // This store answers at once, within the call, so productLoaded can be checked right after it
    // without moving the clock.
    storeLinks->loadProductsThen = [&](const std::vector<std::string>& ids, std::function<void()> then) {
        asked = ids;
        loaded = true;
        then();
    };
    // Records the product and slug in the same list as the loaded ids, so that the end of the test
    // can compare what was bought with what was loaded.
    storeLinks->purchaseOwnLayer = [&](const std::string& id, const std::string& slug, PurchaseCallback done) {
        asked.push_back(id + " " + slug);
        if (row.purchase) done(*row.purchase);
    };
    EXPECT_FALSE(calendar->getPlusPrice()) << "not loaded yet";
    bool productLoaded = false;
    calendar->loadPlusProduct([&] { productLoaded = true; });
    EXPECT_TRUE(productLoaded);
    EXPECT_EQ(calendar->getPlusPrice(), "4,99 €");

    state["plus"]["bought"] = row.hasPlus;
    // Sets what the server will say after the purchase. It must be in place before
    // buyPlusFeature(), as this store answers at once and the fetch follows from that.
    server().setReply(kInit, answer(state));
    const auto inits = initRequests();
    bool called = false;
    calendar->buyPlusFeature([&] { called = true; });
    // Without a store answer there is no callback to wait for, and waiting would only run into the
    // limit.
    if (row.purchase) {
        ASSERT_TRUE(engine::runtime().runUntil([&] { return called; }, 8000));
    }
    // Gives the clock some room after the purchase, so that a callback or a userInit that should
    // not happen has time to show up before the counts are checked.
    engine::runtime().advance(100);
    EXPECT_EQ(called, row.called);
    // A cancelled purchase fetches the state just like a booked one; only a store that never
    // answers causes no request.
    EXPECT_EQ(initRequests() - inits, row.called ? 1u : 0u);
    EXPECT_EQ(calendar->hasPlus(), row.hasPlus);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], asked[0] + " dbc-plus") << "the loaded product is the one bought";
}

// Three ways in which the usual fetch after a purchase does not run normally. In each the callback
// must still come exactly once, because the page's button is blocked until then.
TEST_F(CalendarEconomyTest, BuyingPlusAlwaysCallsBackWithoutAProductOrBehindARunningUserInit) {
    json state = smallState();
    state["plus"] = {{"slug", "dbc-plus"}, {"bought", false}};  // no price: no product
    ASSERT_TRUE(userInit(answer(state)));
    storeLinks->purchaseOwnLayer = [](const std::string&, const std::string&, PurchaseCallback done) { done(0); };
    int called = 0;
    calendar->buyPlusFeature([&] { ++called; });
    // Checked without moving the clock, so the callback has to come from within buyPlusFeature()
    // itself.
    EXPECT_EQ(called, 1) << "nothing to buy: the button is given back at once";

    state["plus"]["price"] = "499";
    ASSERT_TRUE(userInit(answer(state)));
    // The delay of 300 keeps the userInit from loadInit() under way while the purchase is made and
    // answered, so the purchase's own wish for a new state meets a running request.
    server().setReply(kInit, delayed(answer(state), 300));
    calendar->loadInit();  // a userInit already on its way
    calendar->buyPlusFeature([&] { ++called; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return called == 2; }, 8000));

    // An empty reply makes the userInit fail, so no new state arrives and the callback has to
    // follow from the failure.
    server().setReply(kInit, {{"@replies", json::array({{{"empty", true}}})}});
    calendar->buyPlusFeature([&] { ++called; });
    ASSERT_TRUE(engine::runtime().runUntil([&] { return called == 3; }, 8000)) << "a failed userInit ends it too";
}

// std::optional<int>() fills the outer optional with an empty inner one, the booked case, while
// std::nullopt leaves the outer one empty, the store that never answers. Swapping one for the
// other still compiles but tests a different case. The last argument names each test after its
// row.
INSTANTIATE_TEST_SUITE_P(Store, CalendarPlusTest,
                         ::testing::Values(PlusRow{"Booked", std::optional<int>(), true, true},
                                           PlusRow{"Cancelled", std::optional<int>(kPurchaseNotBooked), true, false},
                                           PlusRow{"Never", std::nullopt, false, false}),
                         [](const ::testing::TestParamInfo<PlusRow>& row) { return std::string(row.param.name); });

}  // namespace
