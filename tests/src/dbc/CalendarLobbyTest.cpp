// The calendar's lobby entries and the opening of its screens: the pack,
// then one userInit, then the overlay.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/dbc/CalendarTest.h"

using nlohmann::json;

namespace {

using namespace dbctest;

// Checks which lobby entries getEventConfig() builds and what it takes for a calendar screen to
// open. The tests first set up the surroundings (prize flag, unpacked pack, listed event) and then
// install a state through init() or userInit(), because there are no entries until an answer is
// in. The opening tests tell the outcomes apart by two counts: userInit requests at the server and
// showOverlay lines in the event log. Answers arrive asynchronously, so a test waits for the
// answer and then advances the runtime before it counts.
class CalendarLobbyTest : public CalendarTest {
protected:
    static void allowPrizes(bool allowed) { dataManager->setAdditionalConfig({{"prizesAllowed", allowed}}); }
    // The pack "dbcspring" unpacked and complete.
    static void packReady() {
        dataManager->setAssetConfigValue("assetfeaturedbcspring", {{"featureName", "dbcspring"},
                                                                   {"assetScale", ""},
                                                                   {"fileName", "dbcspring.zip"}});
        dataManager->setAssetConfigValue("assetfeatureassetlistdbcspring", {"dbcspring/bg.png"});
        // The path has to match the entry in the asset list above, so change both together. A
        // failed assertion returns from this helper only; the calling test would carry on without
        // the file.
        ASSERT_TRUE(engine::files().write("dbcspring/bg.png", "png", engine::BaseDir::Temporary));
    }
    static void calendarEvent(const json& end) {
        json event = {{"slug", "dbc-spring20"}, {"event_type", "daily-bonus-calendar"}, {"order", 10},
                      {"mobileTeasers", {{"lobbyteaser", {{"slug", "dbc-spring20"}}}}}};
        // For null the key is left out rather than stored as null, which gives an event that has
        // no end at all.
        if (!end.is_null()) event["end"] = end;
        eventManager->refreshFromServer(json::array({event}), true);
    }
    std::size_t opened() const {
        // Compares whole log lines, so overlays of other names are not counted, while one that has
        // been closed since still is.
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), std::string("ui.showOverlay ") + kOverlay));
    }
};

// One scene and the entries it must give. The fields up to eventEnd set the scene; slugs lists all
// the entries in order, while kind and theme describe the first entry only.
struct LobbyEntryRow {
    const char* name;
    bool todayBought;
    bool prizes;
    bool donation;
    bool pack;
    json eventEnd;  // null: no calendar event listed; "none": one without end
    std::vector<std::string> slugs;
    std::string kind;   // of the calendar entry
    std::string theme;  // of the calendar entry's teaser
};

class CalendarEntriesTest : public CalendarLobbyTest, public ::testing::WithParamInterface<LobbyEntryRow> {};

TEST_P(CalendarEntriesTest, TheEntriesFollowTheDoorThePrizesAndThePack) {
    const auto& row = GetParam();
    EXPECT_TRUE(calendar->getEventConfig().is_null()) << "nothing while inactive";
    allowPrizes(row.prizes);
    if (row.pack) packReady();
    // A null in the row matches neither condition, so no event is listed. Comparing a number with
    // the text "none" is simply false, so the two checks can stand side by side.
    if (row.eventEnd.is_number()) calendarEvent(row.eventEnd);
    if (row.eventEnd == json("none")) calendarEvent(nullptr);
    json state = smallState();
    // Index 1 is the second reward; smallState() has day 2 as its current day.
    state["calendar"]["rewards"][1]["bought"] = row.todayBought;
    // The reply must be in place before init(), because init() itself sends the userInit.
    server().setReply(kInit, answer(state));
    calendar->init({{"donation", row.donation}});
    ASSERT_TRUE(waitForAnswersOf(kInit, 1));

    const json entries = calendar->getEventConfig();
    ASSERT_TRUE(entries.is_array());
    std::vector<std::string> slugs;
    for (const auto& entry : entries) slugs.push_back(entry["slug"]);
    EXPECT_EQ(slugs, row.slugs);
    const auto& entry = entries[0];
    EXPECT_EQ(entry["order"], 999);
    // An assertion, because operator[] on a const json object has no defined result for a missing
    // key, and the next line reads this one.
    ASSERT_TRUE(entry["mobileTeasers"].contains(row.kind)) << entry.dump();
    const auto& teaser = entry["mobileTeasers"][row.kind];
    EXPECT_EQ(teaser["theme"], row.theme);
    EXPECT_EQ(teaser["action"], "opendbcevent");
    EXPECT_EQ(teaser["param"], "calendar");
    EXPECT_EQ(teaser["countdown"], true);
    EXPECT_EQ(teaser["multilanguage"], true);
    if (row.eventEnd.is_number()) {
        EXPECT_EQ(entry["end"], row.eventEnd);
    } else {
        // Without an end from the event the entry still needs one, so it gets a moment at least
        // 999999999 seconds (over 31 years) ahead. Both a missing event and an event without end
        // come here.
        EXPECT_GE(entry["end"].get<std::int64_t>(), dataManager->getServerTime() + 999999999);
    }
    if (slugs.size() > 1) {
        const auto& donate = entries[1];
        EXPECT_EQ(donate["order"], 100);
        EXPECT_EQ(donate["mobileTeasers"]["lobbyteaser"]["source"], "daily-bonus-calendar-spring20.donation");
        EXPECT_EQ(donate["mobileTeasers"]["lobbyteaser"]["param"], "donation");
    }
}

const std::vector<std::string> kCalendar = {"_dbc-calendar-normal"};
const std::vector<std::string> kWithDonation = {"_dbc-calendar-normal", "_dbc-donate"};

// An unbought door puts the entry under gamelistteaser with the newdoor theme. A bought one puts
// it under lobbyteaser, where the prize flag picks the plain or the chips theme. The two donation
// rows differ only in the pack: without it the donation entry is gone, but the calendar's own
// entry stays. The row names become part of the test names, so they must be unique and free of
// spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Rows, CalendarEntriesTest,
    ::testing::Values(
        LobbyEntryRow{"DoorOpen", false, true, true, false, 5000, kCalendar, "gamelistteaser", "dbc-spring-calendar-newdoor"},
        LobbyEntryRow{"DoorBought", true, true, false, false, 5000, kCalendar, "lobbyteaser", "dbc-spring-calendar"},
        LobbyEntryRow{"NoRealPrizes", true, false, false, false, nullptr, kCalendar, "lobbyteaser",
                 "dbc-spring-calendar-chips"},
        LobbyEntryRow{"DonationWithPack", true, true, true, true, "none", kWithDonation, "lobbyteaser",
                 "dbc-spring-calendar"},
        LobbyEntryRow{"DonationWithoutPack", true, true, true, false, "none", kCalendar, "lobbyteaser",
                 "dbc-spring-calendar"}),
    [](const ::testing::TestParamInfo<LobbyEntryRow>& row) { return std::string(row.param.name); });

TEST_F(CalendarLobbyTest, OpeningLoadsThePackThenOneUserInitThenTheOverlay) {
    packReady();
    calendar->showOverlay("raffle", json::object());
    EXPECT_EQ(initRequests(), 0u) << "nothing before the first answer";

    ASSERT_TRUE(userInit(answer(smallState())));
    // Taken after the first answer, so before + 1 stands for one request shared by both openings
    // below.
    const auto before = initRequests();
    calendar->showOverlay("raffle", {{"day", 1}});
    calendar->showOverlay("calendar", json::object());
    ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
    // The wait above ends with the first answer; these 100 ms give a second request or overlay
    // time to show up in the counts.
    engine::runtime().advance(100);
    EXPECT_EQ(initRequests(), before + 1) << "two quick openings send one request";
    EXPECT_EQ(opened(), 1u);
    const auto& shown = uiManager->getCurrentOverlay();
    ASSERT_TRUE(shown);
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(kOverlay));
}

TEST_F(CalendarLobbyTest, ARefusedAnswerOrSubThemeOpensNothing) {
    packReady();
    ASSERT_TRUE(userInit(answer(smallState())));
    // This refusal answers the request that showOverlay() sends: the request goes out, but no
    // overlay follows.
    server().setReply(kInit, answer(json::object(), false));
    calendar->showOverlay("calendar", json::object());
    ASSERT_TRUE(waitForAnswersOf(kInit, 2));
    engine::runtime().advance(100);
    EXPECT_EQ(opened(), 0u);

    ASSERT_TRUE(userInit(answer(smallState("../up"))));
    calendar->showOverlay("calendar", json::object());
    calendar->showSeparateOverlay("worldevent.overlay", json::object());
    engine::runtime().advance(100);
    // The three are the two userInit() calls and the refused opening above; the last two opening
    // calls add none.
    EXPECT_EQ(initRequests(), 3u) << "a refused sub-theme opens nothing";
    EXPECT_TRUE(calendar->getEventConfig().is_null());
}

TEST_F(CalendarLobbyTest, OnlyTheWorldEventPagesOpenOnTheirOwn) {
    packReady();
    ASSERT_TRUE(userInit(answer(smallState())));
    calendar->showSeparateOverlay("plus.overlay", json::object());
    engine::runtime().advance(100);
    EXPECT_EQ(initRequests(), 1u);
    // The overlay is registered under the full name that showSeparateOverlay() makes of the short
    // "worldevent.info".
    addPlainOverlay("src.view.events-v2.daily-bonus-calendar-spring20.worldevent.info");
    calendar->showSeparateOverlay("worldevent.info", json::object());
    ASSERT_TRUE(waitForAnswersOf(kInit, 2));
    engine::runtime().advance(100);
    EXPECT_EQ(uiManager->getCurrentOverlayName(),
              std::optional<std::string>("src.view.events-v2.daily-bonus-calendar-spring20.worldevent.info"));
}

// The scenario's running draw starts ten minutes after the answer and is
// listed at any hour, also in the minutes after midnight: as today's draw, or
// as the next one while its start lies after midnight. The default scenario's
// draw runs without video (its banner would cover every run's top bar); the
// calendar-live scenario shows it live.
TEST_F(CalendarLobbyTest, TheScenarioListsItsRunningDrawAtAnyHour) {
    constexpr std::int64_t kMarch6 = 1709683200;  // 2024-03-06 00:00 UTC
    engine::setTimeZone("UTC");
    // The slug follows from the day of the start, ten minutes after the clock. At 23:55 on March 5
    // the draw starts at 00:05 on March 6, so it is the next one; at 00:00:30 it starts at
    // 00:10:30 the same day, so it is today's.
    const std::pair<std::int64_t, const char*> cases[] = {
        {kMarch6 + 12 * 3600, "_dbc-raffle-today"},      {kMarch6 - 5 * 60, "_dbc-raffle"},
        {kMarch6 + 30, "_dbc-raffle-today"},             {kMarch6 + 5 * 60, "_dbc-raffle-today"},
        {kMarch6 + 9 * 60 + 59, "_dbc-raffle-today"},    {kMarch6 + 23 * 3600 + 59 * 60, "_dbc-raffle"},
    };
    bool started = false;
    for (const auto& [at, draw] : cases) {
        SCOPED_TRACE(engine::formatTime("%H:%M:%S", at));
        // Both clocks move together, so that the server's answer and the client's idea of today
        // refer to the same moment.
        server().setClock(at);
        dataManager->setServerTime(at);
        const auto before = answersOf(kInit);
        if (started) {
            // init() sends its request only once, so the later cases fetch their state with
            // loadInit().
            calendar->loadInit();
        } else {
            calendar->init({{"worldevent", true}});
            started = true;
        }
        ASSERT_TRUE(waitForAnswersOf(kInit, before + 1));
        std::vector<std::string> slugs;
        for (const auto& entry : calendar->getEventConfig()) slugs.push_back(entry["slug"]);
        EXPECT_EQ(slugs, (std::vector<std::string>{"_dbc-calendar-normal", draw, "_dbc-worldevent"}));
    }
}

}  // namespace
