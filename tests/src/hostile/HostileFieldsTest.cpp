// Hostile numbers in the fields that each feature reads with a range of its
// own, through the reading the feature does: what a player would then see.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/boardgameManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/boardgame/misc/boardRewardIcon.h"
#include "src/view/dailychallenges/overviewKit.h"
#include "src/view/deleteUser/overlay.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bingo/bingoRecord.h"
#include "src/view/events-v2/elevator-action/elevatorLevelRecord.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"
#include "src/view/events-v2/gold-rush/gold-rush-d.h"
#include "src/view/events-v2/scrapbook-impl-2/MainBarTeaserClass.h"
#include "src/view/events-v2/slot-race/slotraceManager.h"
#include "src/view/eventsystem/thermometer/views/tabs/temperatureBlock.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "src/view/levelup/components/levelUpCard.h"
#include "src/view/levelup/levelUpRecord.h"
#include "src/view/scrapbook/scrapbookNumbers.h"
#include "tests/support/AppTest.h"
#include "utils/kit/NumberKit.h"

using nlohmann::json;

namespace {

// Seconds since 1970, handed to the data manager as the server's time. Rows build on it: kNow +
// 90000 lies 25 hours ahead, which the vault shows as 1/1.
constexpr std::int64_t kNow = 1700000000;

// The comma goes in only once the text holds something, so {1, 3} gives 1,3, a single 1 gives 1
// and an empty list gives an empty text.
std::string joined(const std::vector<int>& numbers) {
    std::string out;
    for (int n : numbers) out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
}

// Each field as its feature reads it, the outcome as text.
const std::map<std::string, std::function<std::string(const json&)>>& readers() {
    // Built on the first call and kept for the whole run. The readers capture nothing, so whatever
    // outlasts a call sits in the managers they use, not in this table. A key here must match the
    // field text of its rows letter for letter, because the test looks it up by name.
    static const std::map<std::string, std::function<std::string(const json&)>> table = {
        {"vault endsin",
         [](const json& v) {
             // The event record holds nothing but the end date. The text that comes back depends
             // on the server time and the mapping that SetUp puts in place, so this reader gives
             // its expected text only inside the fixture.
             bankVaultManager->init({{"endsin", v}});
             return bankVaultManager->getEventEndDateString();
         }},
        {"scrapbook number", [](const json& v) { return scrapbooknumbers::text(v); }},
        {"risk_min_wallet", [](const json& v) { return std::to_string(balldropRiskMinimum(v)); }},
        {"temperature", [](const json& v) { return thermometerview::valueText(v); }},
        {"bingo amount", [](const json& v) { return std::to_string(BingoRecord::fromJson({{"amount", v}}).amount); }},
        {"race progress",
         [](const json& v) {
             // The cast leaves a plain whole number: std::to_string of a floating-point value
             // would print 100.000000 instead of the 100 that the row expects.
             return std::to_string(static_cast<int>(channelrace::slot::SlotRace::raceProgressOf({{"progress", v}})));
         }},
        {"ticket value",
         [](const json& v) {
             // A refused ticket value comes back empty and is written as none, which keeps it
             // apart from a ticket whose value really is 0.
             const auto n = dbc::classic::ticketValue(v);
             return n ? std::to_string(*n) : std::string("none");
         }},
        {"ticket symbol", [](const json& v) { return joined(dbc::ticketSymbols(json::array({1, v}))); }},
        {"gold rush team index",
         [](const json& v) { return std::to_string(channelrace::gold::newTeamDef({{"index", v}}, "t").index); }},
        {"gold rush chat index",
         [](const json& v) {
             // The chat index is read through the payload builder, so a number out of range shows
             // as index 0: 3e9 gives 0, while 2 stays 2.
             return std::to_string(channelrace::gold::newChatMessagePayload({{"messageIndex", v}}).messageIndex);
         }},
        {"broadcast start",
         [](const json& v) {
             // The accepted row is kNow * 1000 = 1700000000000, far beyond 32 bits, so the value
             // must stay in a 64-bit type until it is text.
             return std::to_string(static_cast<long long>(dbc::BroadcastConfig::from({{"start", v}}, json()).start));
         }},
        {"scrapbook parts",
         [](const json& v) { return MainBarTeaserScrapImpl2::partsText({{"parts", v}, {"parts_hidden", 1}}, 10); }},
        {"purge date",
         [](const json& v) {
             // The overlay's text takes no argument, so the date has to reach it through the data
             // manager's user. That is why the user is set first and the text asked for second.
             dataManager->setUser({{"id", "p1"}, {"purgeDate", v}});
             return DeleteUserOverlay::remainingTimeText();
         }},
        {"board dice",
         [](const json& v) {
             // The dice count is read back from the manager, not from the json, so the row checks
             // what setBoardData kept: 12 stays 12, and 3e9 or -1 counts as 0.
             boardgameManager->setBoardData({{"dices", v}});
             return std::to_string(boardgameManager->getDiceCount());
         }},
        {"board reward amount",
         [](const json& v) { return BoardRewardIcon::labelFor({{"type", "spins"}, {"amount", v}}).params.at(0).value; }},
        {"pjp leaderboard rank",
         [](const json& v) { return std::to_string(PJPLeaderBoardManager->newUser({{"rank", v}}).rank); }},
        {"player level",
         [](const json& v) {
             // A good level comes first so that a refused one can be seen: after 7, a level of
             // 1e300 must leave 7 standing. Without this line the result would depend on the user
             // left by the row before.
             dataManager->setUser({{"id", "p1"}, {"level", 7}});
             dataManager->setUser({{"id", "p1"}, {"level", v}});
             const std::string login = kit::Utils::formatNumber(dataManager->getLevel());
             // The level has two ways in, the whole user and the single field, and both must apply
             // the same range. The text before the slash comes from the first, the text after it
             // from the second. Null is no refusal here: it sets the level to 0 on both ways,
             // hence 0/0.
             dataManager->setUserField("level", v);
             return login + "/" + kit::Utils::formatNumber(dataManager->getLevel());
         }},
        {"floor reward",
         [](const json& v) {
             // A fresh record for each call, filled with good values before the hostile ones are
             // merged over them, so a refused number shows as 250000 or 3. Both fields get the
             // same v but keep their own ranges: 1e9 is a possible chip reward and no possible
             // level, which gives 1000000000/3, while 12 fits both and gives 12/12.
             ElevatorLevelRecord record;
             record.merge({{"rewardChips", 250000}, {"level", 3}});
             record.merge({{"rewardChips", v}, {"level", v}});
             return std::to_string(record.rewardChips) + "/" + std::to_string(record.level);
         }},
        {"challenge progress",
         [](const json& v) { return dailyoverview::progressText(dailyoverview::progressOf({{"progress", v}})); }},
        {"level-up cards",
         [](const json& v) {
             // One value goes into three places with different limits. 25 passes all of them and
             // gives three cards; 1e9 still passes as coins and as a bonus, but the maxbet card is
             // gone; -1 leaves no card at all.
             const json record = {{"newLevel", 5},
                                  {"rewards", {{"coins", v}, {"facebookBonus", v}}},
                                  {"changes", {{"current", {{"maxBet", v}}}, {"next", json::object()}}}};
             std::string shown;
             // Each card is written as kind:value, joined by commas. A refused value must take its
             // whole card away, not leave one with an empty or zero text, so a record with only
             // refused values ends as an empty text.
             for (const auto& card : levelup::cardSet(record))
                 shown += (shown.empty() ? "" : ",") + card.kind + ":" + levelup::cardValueText(card);
             return shown;
         }},
        {"level-up multiplier",
         [](const json& v) {
             // The number is looked up along a path of keys, event and then multiplier. An empty
             // result means missing or refused and is written as none; 1e9 is refused here
             // although the coins above accept it.
             const auto m = levelup::numberAt({{"event", {{"multiplier", v}}}}, {"event", "multiplier"});
             return m ? kit::Utils::formatNumber(*m) : std::string("none");
         }},
        {"vault booster",
         [](const json& v) {
             // The amount is a duration in seconds: 5400 / 3600 = 1.5, shown as 1,5 hours. The
             // bars in the expected text belong to what the manager returns. A refused amount
             // gives an empty text without bars.
             return bankVaultManager->getRewardTexts({{"rewardType", "XpBooster"}, {"rewardSubType", "2"}, {"amount", v}})
                 .basic;
         }},
        {"vault chips",
         [](const json& v) { return bankVaultManager->getRewardTexts({{"rewardType", "Chips"}, {"amount", v}}).basic; }},
    };
    return table;
}

// One line of the table: the reader's name, the value to feed it and the text expected back. The
// value is json, so the same column can hold whole numbers, fractions, texts and null.
struct Row {
    const char* field;
    json value;
    const char* shown;
};

// Gives the readers a fixed clock and a fixed end-time text; without them the vault and purge date
// rows would depend on the day of the run or on the language file.
class HostileFieldsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Comes after the base set-up, since the rows for the vault's end and the purge date count
        // from this moment.
        dataManager->setServerTime(kNow);
        // A bare pattern in place of a sentence, so the row can compare the two numbers alone:
        // 90000 s is 1 day and 3600 s, which fills it as 1/1.
        localizationManager->setMapping({{"bankvaultwiesnzauber", {{"endtime", "{days}/{hours}"}}}});
    }
};

// What happens to a number out of range differs by field: race progress is drawn to the nearest
// end (1e300 gives 100, -50 gives 0), others fall to 0, to an empty text or to the value held
// before. The value 2147483648.0 is one more than a signed 32-bit integer holds. For the purge
// date, 90061 s is 86400 + 3600 + 60 + 1, so the text reads one day and 01:01:01.
TEST_F(HostileFieldsTest, EachFieldKeepsToWhatItsScreenCanShow) {
    const Row rows[] = {
        {"vault endsin", 1e300, "0/0"},
        {"vault endsin", -9.2e18, "0/0"},
        {"vault endsin", kNow + 90000, "1/1"},
        {"scrapbook number", 1e300, ""},
        {"scrapbook number", -5, ""},
        {"scrapbook number", 3e9, "3000000000"},
        {"scrapbook number", 1e-300, "0"},
        {"risk_min_wallet", 1e300, "999999999999999"},
        {"risk_min_wallet", 9.3e18, "999999999999999"},
        {"risk_min_wallet", -1, "0"},
        {"risk_min_wallet", "a text", "0"},
        {"temperature", 1e300, ""},
        {"temperature", -40, "-40"},
        {"bingo amount", 3e9, "0"},
        {"bingo amount", -1, "0"},
        {"bingo amount", 12, "12"},
        {"race progress", 1e300, "100"},
        {"race progress", -50, "0"},
        {"race progress", "far", "0"},
        {"ticket value", 1e300, "none"},
        {"ticket value", -1, "none"},
        {"ticket value", 42, "42"},
        {"ticket symbol", -5, "1"},
        {"ticket symbol", 1e300, "1"},
        {"ticket symbol", 3, "1,3"},
        {"gold rush team index", 1e300, "0"},
        {"gold rush team index", -3, "0"},
        {"gold rush team index", 1, "1"},
        {"gold rush chat index", 3e9, "0"},
        {"gold rush chat index", 2, "2"},
        {"broadcast start", 1e300, "0"},
        {"broadcast start", -1, "0"},
        {"broadcast start", kNow * 1000, "1700000000000"},
        {"scrapbook parts", -1e300, "-1/10 (+1)"},
        {"scrapbook parts", 3e9, "-1/10 (+1)"},
        {"scrapbook parts", "a text", "-1/10 (+1)"},
        {"scrapbook parts", 7, "6/10 (+1)"},
        {"purge date", -1e300, "00:00:00"},
        {"purge date", 1e300, "00:00:00"},
        {"purge date", "NaN", "00:00:00"},
        {"purge date", kNow + 90061, "1\u00A0T.\u00A001:01:01"},
        {"board dice", 3e9, "0"},
        {"board dice", -1, "0"},
        {"board dice", 1e-300, "0"},
        {"board dice", 12, "12"},
        {"board reward amount", 1e300, "0"},
        {"board reward amount", -1, "0"},
        {"board reward amount", 3e9, "3000000000"},
        {"pjp leaderboard rank", 3e9, "0"},
        {"pjp leaderboard rank", -1e300, "0"},
        {"pjp leaderboard rank", 4, "4"},
        {"player level", 1e300, "7/7"},
        {"player level", -1, "7/7"},
        {"player level", 2147483648.0, "7/7"},
        {"player level", 1e9, "7/7"},
        {"player level", "high", "7/7"},
        {"player level", nullptr, "0/0"},
        {"player level", 42, "42/42"},
        {"floor reward", 1e300, "250000/3"},
        {"floor reward", -1, "250000/3"},
        {"floor reward", 2147483648.0, "2147483648/3"},
        {"floor reward", 1e9, "1000000000/3"},
        {"floor reward", "many", "250000/3"},
        {"floor reward", nullptr, "250000/3"},
        {"floor reward", 12, "12/12"},
        {"challenge progress", 1e300, "0%"},
        {"challenge progress", -1, "0%"},
        {"challenge progress", 2147483648.0, "0%"},
        {"challenge progress", 1e9, "0%"},
        {"challenge progress", "half", "0%"},
        {"challenge progress", nullptr, "0%"},
        {"challenge progress", 0.25, "25%"},
        {"level-up cards", 1e300, ""},
        {"level-up cards", -1, ""},
        {"level-up cards", 2147483648.0, "levelbonus:2.147.483.648,facebookbonus:2.147.483.648"},
        {"level-up cards", 1e9, "levelbonus:1.000.000.000,facebookbonus:1.000.000.000"},
        {"level-up cards", "lots", ""},
        {"level-up cards", nullptr, ""},
        {"level-up cards", 25, "levelbonus:25,facebookbonus:25,maxbet:+25%"},
        {"level-up multiplier", 9.3e18, "none"},
        {"level-up multiplier", 1e300, "none"},
        {"level-up multiplier", -1, "none"},
        {"level-up multiplier", 2147483648.0, "none"},
        {"level-up multiplier", 1e9, "none"},
        {"level-up multiplier", "x2", "none"},
        {"level-up multiplier", nullptr, "none"},
        {"level-up multiplier", 3, "3"},
        {"vault booster", 1e300, ""},
        {"vault booster", -1, ""},
        {"vault booster", 2147483648.0, ""},
        {"vault booster", 1e9, ""},
        {"vault booster", "long", ""},
        {"vault booster", 5400, "|1,5 hours|"},
        {"vault chips", 1e300, ""},
        {"vault chips", -1, ""},
        {"vault chips", 2147483648.0, "|2.147.483.648|"},
        {"vault chips", 1e9, "|1.000.000.000|"},
        {"vault chips", "some", ""},
    };
    // The rows run in one test and share its managers, so a reader that needs an earlier value has
    // to set it itself on each call.
    for (const Row& row : rows) {
        const auto reader = readers().find(row.field);
        // Ends the test at a field name without a reader. Going on would call through the end
        // iterator.
        ASSERT_NE(reader, readers().end()) << row.field;
        // The message carries the field and the value as json, since the line number is the same
        // for every row.
        EXPECT_EQ(reader->second(row.value), row.shown) << row.field << " = " << row.value.dump();
    }
}

}  // namespace
