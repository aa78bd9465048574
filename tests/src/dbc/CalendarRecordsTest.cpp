// The calendar's records from server entries: every default, the door state
// rule on the raw values, and the draw match rule.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"

using nlohmann::json;

namespace {

// One server entry with the state text and bought flag expected from it. An empty state means the
// entry gives no door state.
struct DoorRow {
    json entry;
    const char* state;
    bool bought;
};

// Both raw values take part: active=true needs a boolean bought to choose between "open" and
// "purchased", while active=false gives "locked" even when bought is missing. The bought flag is
// read separately, so {"bought": true} alone gives state "" but bought true.
TEST(CalendarRecordsTest, TheDoorStateFollowsTheRawActiveAndBoughtValues) {
    const DoorRow rows[] = {
        {{{"active", true}, {"bought", false}}, "open", false},
        {{{"active", true}, {"bought", true}}, "purchased", true},
        {{{"active", false}, {"bought", true}}, "locked", true},
        {{{"active", false}}, "locked", false},
        {{{"bought", true}}, "", true},              // no active: no state
        {{{"active", true}}, "", false},             // active without bought: no state
        {{{"active", "true"}, {"bought", false}}, "", false},  // text is no boolean
    };
    for (const auto& row : rows) {
        const auto door = dbc::FieldConfig::from(row.entry);
        EXPECT_EQ(door.state, row.state) << row.entry.dump();
        EXPECT_EQ(door.bought, row.bought) << row.entry.dump();
    }
    // The nested plusReward goes through the same state rule as a door: active and not bought
    // gives "open".
    const auto plus = dbc::FieldConfig::from({{"plusReward", {{"active", true}, {"bought", false}, {"title", "P"}}}});
    // ASSERT rather than EXPECT, because the lines below dereference plusReward and must not run
    // when it is empty.
    ASSERT_TRUE(plus.plusReward);
    EXPECT_EQ(plus.plusReward->state, "open");
    EXPECT_EQ(plus.plusReward->title, "P");
    EXPECT_FALSE(dbc::FieldConfig::from(json::object()).plusReward) << "present only when sent";
}

TEST(CalendarRecordsTest, DoorFieldsTakeTheirDefaultsAndConversions) {
    const auto empty = dbc::FieldConfig::from(json::object());
    EXPECT_EQ(empty.day, 0);
    // type and reward are reached through a handle, so the dereference compares the JSON held: the
    // number 0 here, a JSON null for reward below.
    EXPECT_EQ(*empty.type, json(0));
    EXPECT_EQ(empty.prize, 0);
    EXPECT_EQ(empty.title, "");
    EXPECT_FALSE(empty.milestone);
    EXPECT_EQ(empty.milestoneMultiplier, "2");
    EXPECT_FALSE(empty.hasTicketInside);
    EXPECT_TRUE(empty.reward->is_null());

    struct PrizeRow {
        json prize;
        double expected;
    };
    // Numeric text is converted ("12" gives 12), while text that is no number and a JSON null both
    // fall back to 0.
    for (const auto& row : {PrizeRow{"12", 12}, PrizeRow{"x", 0}, PrizeRow{5, 5}, PrizeRow{json(), 0}}) {
        EXPECT_EQ(dbc::FieldConfig::from({{"prize", row.prize}}).prize, row.expected) << row.prize.dump();
    }
    // The reward type is matched with its case: "Raffle" marks a ticket inside, "raffle" does not.
    EXPECT_TRUE(dbc::FieldConfig::from({{"reward", {{"type", "Raffle"}}}}).hasTicketInside);
    EXPECT_FALSE(dbc::FieldConfig::from({{"reward", {{"type", "raffle"}}}}).hasTicketInside);
    EXPECT_EQ(dbc::FieldConfig::from({{"milestoneMultiplier", "3"}}).milestoneMultiplier, "3");
    // The multiplier is kept as text, so the number 5 becomes "5".
    EXPECT_EQ(dbc::FieldConfig::from({{"milestoneMultiplier", 5}}).milestoneMultiplier, "5");
}

TEST(CalendarRecordsTest, ATitleOfMoreThanFifteenDigitsInARowIsLeftOut) {
    struct TitleRow {
        const char* title;
        const char* door;       // as a door keeps it
        const char* broadcast;  // as a draw keeps it
    };
    // Fifteen digits in a row still pass. A longer run drops the whole title, not just the digits:
    // "Trip 99999999999999999 x" becomes "" for a door and "XXX" for a draw, the same values a
    // missing title gets.
    const TitleRow rows[] = {{"Malta", "Malta", "Malta"},
                             {"Day 123456789012345", "Day 123456789012345", "Day 123456789012345"},
                             {"0000000000000000", "", "XXX"},
                             {"Trip 99999999999999999 x", "", "XXX"}};
    for (const auto& row : rows) {
        EXPECT_EQ(dbc::FieldConfig::from({{"title", row.title}}).title, row.door) << row.title;
        EXPECT_EQ(dbc::BroadcastConfig::from({{"title", row.title}}, json()).title, row.broadcast) << row.title;
    }
}

TEST(CalendarRecordsTest, BroadcastsTicketsAndPricesTakeTheirDefaults) {
    const auto bare = dbc::BroadcastConfig::from(json::object(), json::object());
    EXPECT_EQ(bare.title, "XXX");
    EXPECT_EQ(bare.drawn(), json::array());
    EXPECT_EQ(*bare.winner, json::array());
    EXPECT_EQ(*bare.miniGame, json::array());
    EXPECT_FALSE(bare.link);
    EXPECT_FALSE(bare.showVideo);

    const json entry = {{"slug", "b1"},
                        {"stream_url", "https://live"},
                        {"hide_and_seek", json::array({json::array({1, 0, 25})})},
                        {"winner", json::array({{{"config", json::array({1})}}})},
                        {"price", 7}};
    // Winners are keyed by slug, so "b1" must equal the entry's slug for the replacement to
    // happen.
    const json winners = {{"b1", json::array({{{"config", json::array({2})}}})}};
    const auto full = dbc::BroadcastConfig::from(entry, winners);
    EXPECT_EQ(full.link, "https://live");
    EXPECT_EQ(*full.miniGame, json::array({{1, 0, 25}}));
    EXPECT_EQ((*full.winner)[0]["config"], json::array({2})) << "the answer's winners replace the entry's own";
    // With no winners under "b1", the entry's own list stays, hence config [1] instead of [2].
    EXPECT_EQ((*dbc::BroadcastConfig::from(entry, json::object()).winner)[0]["config"], json::array({1}));
    EXPECT_EQ(full.ticketPrice, 7);

    const auto ticket = dbc::Raffle::from(json::object());
    EXPECT_EQ(ticket.status, "expired");
    EXPECT_EQ(*ticket.config, json::array());
    EXPECT_EQ(std::string(dbc::RaffleTicketStatus::WON), "WON");

    // The broadcast slug comes from the first argument, so it is set even though the entry is
    // empty.
    const auto price = dbc::RaffleConfig::from("b1", json::object());
    EXPECT_EQ(price.broadcast, "b1");
    EXPECT_EQ(price.type, "Raffle");
    EXPECT_EQ(*price.prizes, json::array());
}

TEST(CalendarRecordsTest, MatchesKeepTicketOrderAndExactEquality) {
    struct Row {
        json ticket, drawn, matches;
    };
    // Matches follow the ticket's order, not the draw's: ticket 1,2,3,4 against 3,9,1 gives 1,3.
    // The limit of six positions holds on both sides: in the fourth row the ticket's seventh
    // value, 7, is skipped, and in the last row the 2 drawn seventh does not count. Empty lists
    // are written json::array() because {} would build a JSON null.
    const Row rows[] = {
        {{1, 2, 3, 4}, {3, 9, 1}, {1, 3}},
        {json::array({3}), json::array({"3"}), json::array()},  // a number and its text differ
        {{1, 1, 2}, json::array({1}), {1, 1}},                 // a value held twice is listed twice
        {{7, 1, 1, 1, 1, 1, 7}, json::array({7}), json::array({7})},  // positions past 6 never match
        {{1, 2}, {0, 0, 0, 0, 0, 0, 2}, json::array()},
    };
    for (const auto& row : rows) EXPECT_EQ(dbc::matchesOf(row.ticket, row.drawn), row.matches) << row.ticket.dump();
}

TEST(CalendarRecordsTest, TheSpringThemeTableLacksPlusAndTheGiftDoor) {
    const auto& theme = dbc::spring20Theme();
    EXPECT_EQ(theme.value("slug"), "spring20");
    EXPECT_EQ(theme.value("requirePath"), "src.view.events-v2.daily-bonus-calendar-spring20");
    EXPECT_EQ(theme.value("maxScrollWidth"), 24000);
    EXPECT_EQ(theme.value("menuWidth"), 40);
    // help is a real false, while plus and hasGiftField below read as null, so a caller can tell
    // "off" from "not there".
    EXPECT_EQ(theme.value("help"), false);
    EXPECT_TRUE(theme.value("plus").is_null());
    EXPECT_TRUE(theme.value("hasGiftField").is_null());
}

}  // namespace
