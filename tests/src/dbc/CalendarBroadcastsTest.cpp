// The calendar's broadcast, ticket and hide-and-seek queries on a pinned
// server clock and time zone, and the draw and world-event lobby rows.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "src/manager/dataManager.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// Broadcast times and the server clock are in whole seconds, so every offset below is built from
// this.
constexpr std::int64_t kHour = 3600;
// Noon leaves twelve hours either way before the date changes: kMarch6Noon - 12 * kHour is
// midnight of the same UTC day.
constexpr std::int64_t kMarch6Noon = 1709726400;  // 2024-03-06 12:00 UTC

// The prestart is set one hour before the start; a test that needs another prestart overwrites the
// key afterwards.
json broadcast(const std::string& slug, std::int64_t start, std::int64_t end, bool video = true) {
    return {{"slug", slug}, {"prestart", start - kHour}, {"start", start}, {"end", end}, {"showVideo", video}};
}

class CalendarBroadcastsTest : public CalendarTest {
protected:
    // With the zone set to UTC a day begins at 00:00 UTC, so which broadcast counts as today's
    // doesn't depend on the machine that runs the test.
    void SetUp() override {
        CalendarTest::SetUp();
        engine::setTimeZone("UTC");
        at(kMarch6Noon);
    }
    // Moves the server clock only. The device clock is separate, and the progress test sets it by
    // itself.
    static void at(std::int64_t serverTime) { dataManager->setServerTime(serverTime); }
    // Installs a state with these broadcasts (door 2 is today's, bought).
    void install(json broadcasts, json more = json::object()) {
        json data = {{"calendar", {{"currentDay", 2}, {"rewards", {door(2, true, true)}}}},
                     {"broadcasts", std::move(broadcasts)},
                     {"subTheme", "spring"}};
        // The merge is shallow: a top-level key in more replaces the whole value built above, so
        // passing "calendar" would drop the day and the door.
        data.update(more);
        // The data is wrapped as a server answer and its calendar part taken out again, so setData
        // gets the shape a reply carries.
        calendar->setData(answer(data)["daily-bonus-calendar"]);
    }
    // Joins slug and position so that one comparison checks both. Positions count from 1: the
    // third of three broadcasts reads "d7@3".
    std::string nextSlug() const {
        const auto next = calendar->getNextBroadcast();
        return next.broadcast ? next.broadcast->slug + "@" + std::to_string(next.position) : "none";
    }
    // Each call asks for the event config again, which rebuilds the entries; the hook count in the
    // draw test relies on that.
    std::vector<std::string> entrySlugs() {
        std::vector<std::string> slugs;
        for (const auto& entry : calendar->getEventConfig()) slugs.push_back(entry["slug"]);
        return slugs;
    }
};

TEST_F(CalendarBroadcastsTest, TheNextBroadcastIsTheFirstFromTodayOnThatHasNotEnded) {
    const std::int64_t day = 24 * kHour;
    // Seen from March 6 at noon, d5 ran yesterday 20:00 to 21:00, d6 today 10:00 to 11:00, and d7
    // comes tomorrow 20:00 to 21:00.
    install(json::array({broadcast("d5", kMarch6Noon - day + 8 * kHour, kMarch6Noon - day + 9 * kHour),
                         broadcast("d6", kMarch6Noon - 2 * kHour, kMarch6Noon - kHour),
                         broadcast("d7", kMarch6Noon + day + 8 * kHour, kMarch6Noon + day + 9 * kHour)}));
    EXPECT_EQ(nextSlug(), "d7@3") << "after the day-6 draw ended";
    EXPECT_FALSE(calendar->isBroadcastToday("d7"));
    EXPECT_TRUE(calendar->isBroadcastToday("d6"));
    EXPECT_TRUE(calendar->isBroadcastEnded("d6"));
    EXPECT_EQ(calendar->getBroadcastByDay(3)->slug, "d7");
    EXPECT_EQ(calendar->getNextBroadcastByDay(2)->slug, "d7") << "today's has ended: the next from today on";
    // March 8 at noon, fifteen hours after d7 ended.
    at(kMarch6Noon + 2 * day);
    EXPECT_EQ(nextSlug(), "d7@3") << "all ended: the last one";
    EXPECT_EQ(entrySlugs(), std::vector<std::string>{"_dbc-calendar-normal"}) << "no draw entry";
    // Unlike getNextBroadcast, the lookup by day doesn't fall back to the last broadcast when all
    // have ended.
    EXPECT_FALSE(calendar->getNextBroadcastByDay(2));

    // With an empty list, a slug nobody knows is simply not running and costs 0.
    install(json::array());
    EXPECT_EQ(nextSlug(), "none");
    EXPECT_FALSE(calendar->isBroadcastRunning("d7"));
    EXPECT_EQ(calendar->getNewTicketCost("d7"), 0);
}

TEST_F(CalendarBroadcastsTest, RunningFollowsPrestartAndADrawPastMidnightIsNotNext) {
    at(kMarch6Noon - 11 * kHour - 50 * 60);  // 00:10
    // Runs from 23:30 on March 5 to 00:30 on March 6, so at 00:10 it is on air but began
    // yesterday.
    json late = broadcast("late", kMarch6Noon - 12 * kHour - 30 * 60, kMarch6Noon - 11 * kHour - 30 * 60);
    json early = broadcast("early", kMarch6Noon, kMarch6Noon + kHour);
    early["prestart"] = kMarch6Noon - 12 * kHour;  // already passed
    install(json::array({late, early}));
    EXPECT_TRUE(calendar->isBroadcastRunning("late"));
    // Today is judged by the start's date, which is why a running broadcast can still be passed
    // over as the next one.
    EXPECT_FALSE(calendar->isBroadcastToday("late"));
    EXPECT_EQ(nextSlug(), "early@2");
    EXPECT_TRUE(calendar->isBroadcastRunning("early")) << "prestart passed before start";
}

TEST_F(CalendarBroadcastsTest, ProgressStepsPricesAndIcons) {
    // The first broadcast lasts 100 seconds, so seconds since the start equal percent. The second
    // has no length, where a plain division would be by zero.
    install(json::array({broadcast("b", kMarch6Noon, kMarch6Noon + 100), broadcast("flat", kMarch6Noon, kMarch6Noon)}),
            {{"raffleConfig", {{"b", {{"prize", 7}, {"prizes", json::array()}}},
                               {"c", {{"prize", 3}, {"prizes", json::array({{{"slug", "bike"}}})}}}}},
             {"hideAndSeek", {{"b", {4, 9}}}}});
    const auto* b = calendar->getBroadcast("b");
    struct Row {
        std::int64_t at;
        int percent;
    };
    // Before the start the value stays at 0, and from the end on it is held at 99, so 100 is not
    // reached.
    for (const auto& row : {Row{-10, 0}, Row{0, 0}, Row{50, 50}, Row{99, 99}, Row{100, 99}, Row{500, 99}}) {
        // The device clock counts, whatever the server's says.
        engine::runtime().setDeviceTime(kMarch6Noon + row.at);
        // The server clock runs the opposite way: at row 0 it stands at 50 seconds, so reading the
        // wrong clock would give 50 instead of 0.
        at(kMarch6Noon + 50 - row.at);
        EXPECT_EQ(calendar->liveShowProgressPercentage(b), row.percent) << row.at;
    }
    EXPECT_EQ(calendar->liveShowProgressPercentage(calendar->getBroadcast("flat")), 0) << "end at start";
    EXPECT_EQ(calendar->liveShowProgressPercentage(nullptr), 0);

    json steps = broadcast("s", kMarch6Noon, kMarch6Noon + 100);
    // Each step lists picture, minimum and maximum. The first gives only the picture and so gets
    // the defaults 0 and 25.
    steps["hide_and_seek"] = json::array({json::array({3}), json::array({2, 40, 60})});
    install(json::array({steps}), {{"raffleConfig", {{"b", {{"prize", 7}, {"prizes", json::array()}}},
                                                     {"c", {{"prize", 3}, {"prizes", json::array({{{"slug", "bike"}}})}}}}},
                                   {"hideAndSeek", {{"b", {4, 9}}}}});
    // The broadcast is looked up after the install; the pointer b belongs to the earlier list and
    // is not used again.
    const auto parsed = calendar->parseMiniGameStep(calendar->getBroadcast("s"));
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(*parsed[0].imgId, 3);
    EXPECT_EQ(parsed[0].min, 0);
    EXPECT_EQ(parsed[0].max, 25);
    EXPECT_EQ(parsed[1].max, 60);
    EXPECT_TRUE(calendar->parseMiniGameStep(nullptr).empty());
    // The price is found by slug in raffleConfig alone: no broadcast named "b" is installed at
    // this point.
    EXPECT_EQ(calendar->getNewTicketCost("b"), 7);
    // Three results to keep apart: null for a record with an empty prize list, the prize itself,
    // and an empty object when there is no record.
    EXPECT_TRUE(calendar->getPrize("b").is_null()) << "an empty prize list";
    EXPECT_EQ(calendar->getPrize("c")["slug"], "bike");
    EXPECT_EQ(calendar->getPrize("none"), json::object()) << "no ticket-price record";
    EXPECT_EQ(calendar->getCollectedIconsCount("b"), 2u);
    EXPECT_EQ(calendar->getCollectedIcons("x"), json::array());

    calendar->init({{"minigame", "true"}});
    EXPECT_FALSE(calendar->isMiniGameOn()) << "only the boolean switches it on";
    calendar->reset();
    calendar->init({{"minigame", true}});
    EXPECT_TRUE(calendar->isMiniGameOn());
    calendar->reset();
    EXPECT_TRUE(calendar->getBroadcasts().empty());
    EXPECT_EQ(nextSlug(), "none");
}

struct DrawRow {
    const char* name;
    json broadcasts;
    bool prizes;
    // Held as json so that a row can pass the text "true" as well as a boolean.
    json worldSwitch;
    json collectable;  // the world event's collectableMilestone
    std::vector<std::string> slugs;
    std::string theme;  // of the draw entry's teaser; "" without one
    // Expected hook calls for one rebuild of the entries.
    int hooks;
};

class CalendarDrawEntriesTest : public CalendarBroadcastsTest, public ::testing::WithParamInterface<DrawRow> {};

TEST_P(CalendarDrawEntriesTest, AtMostOneDrawAndOneWorldEventEntry) {
    const auto& row = GetParam();
    dataManager->setAdditionalConfig({{"prizesAllowed", row.prizes}});
    server().setReply(kInit, answer(json::object(), false));  // the start's own userInit changes nothing here
    // The switches come in through init before the state is installed, so the entries are built
    // from both.
    calendar->init({{"worldevent", row.worldSwitch}});
    install(row.broadcasts, {{"worldEvent", {{"collectableMilestone", row.collectable}}}});
    int hooks = 0;
    calendar->liveDrawBannerHook = [&hooks] { ++hooks; };
    EXPECT_EQ(entrySlugs(), row.slugs);
    const json entries = calendar->getEventConfig();
    // The entries were built twice, in entrySlugs and in the call above, so a live row with hooks
    // 1 expects 2.
    EXPECT_EQ(hooks, 2 * row.hooks) << "once per rebuild";
    if (!row.theme.empty()) {
        // Index 0 is the calendar's own entry, so the teaser sits at 1. Rows without a theme have
        // no second entry to read.
        EXPECT_EQ(entries[1]["mobileTeasers"]["lobbyteaser"]["theme"], row.theme);
    }
}

const std::int64_t kNow = kMarch6Noon;
const json kRunning = json::array({broadcast("r", kNow - 600, kNow + 600)});
// The same running draw without video, which turns the "now" entry into the "today" one.
const json kRunningMute = json::array({broadcast("r", kNow - 600, kNow + 600, false)});
const json kLater = json::array({broadcast("t", kNow + 24 * kHour, kNow + 25 * kHour)});
const json kEnded = json::array({broadcast("e", kNow - 2 * kHour, kNow - kHour)});
const json kNone = json::array();
const std::string kCal = "_dbc-calendar-normal";

// Neighbouring rows differ in one input where possible: the two TodayWith rows change only the
// prizes flag, which drops "-chips" from the theme. The world-event rows use an ended draw, so
// their entry takes the second place. The text "true" doesn't switch the event on. The last
// argument names each test after its row, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, CalendarDrawEntriesTest,
    ::testing::Values(
        DrawRow{"LiveWithVideo", kRunning, false, false, kNone, {kCal, "_dbc-raffle-now"}, "dbc-spring-raffle-now", 1},
        DrawRow{"TodayWithoutVideo", kRunningMute, false, false, kNone, {kCal, "_dbc-raffle-today"},
                "dbc-spring-raffle-today-chips", 0},
        DrawRow{"TodayWithPrizes", kRunningMute, true, false, kNone, {kCal, "_dbc-raffle-today"},
                "dbc-spring-raffle-today", 0},
        DrawRow{"Later", kLater, true, false, kNone, {kCal, "_dbc-raffle"}, "dbc-spring-raffle", 0},
        DrawRow{"AllEnded", kEnded, true, false, kNone, {kCal}, "", 0},
        DrawRow{"WorldEventOn", kEnded, true, true, kNone, {kCal, "_dbc-worldevent"}, "dbc-spring20-worlddonate", 0},
        DrawRow{"WorldEventCollectable", kEnded, true, true, {{"reward", {{"type", "chips"}}}},
                {kCal, "_dbc-worldevent-won"}, "dbc-spring20-worlddonate-won", 0},
        DrawRow{"WorldEventSwitchText", kEnded, true, "true", kNone, {kCal}, "", 0}),
    [](const ::testing::TestParamInfo<DrawRow>& row) { return std::string(row.param.name); });

}  // namespace
