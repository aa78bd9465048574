// Server numbers and texts that once reached a screen as garbage, through the
// reading each feature does: a price, a star count, a division, a horse's
// progress, a bet size, a long message. Each row gives what a player sees.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/display/TextLines.h"
#include "engine/json/JsonRead.h"
#include "engine/json/ShownText.h"
#include "src/data/vo/league/LeagueRecords.h"
#include "src/view/events-v2/derby/derby-d.h"
#include "src/view/jackpot-journey/journeyRecords.h"
#include "src/view/jackpotwheel/jackpotWheelManager.h"
#include "tests/support/AppTest.h"

using nlohmann::json;

namespace {

// Turns the double into a whole number before it becomes text, so that 3 is written as 3 and not
// as 3.000000.
std::string number(double value) { return std::to_string(engine::json::wholeNumber(value)); }

// Looked up by name like the table of the hostile fields, but with records made anew in each call,
// so no row here leans on the one before.
const std::map<std::string, std::function<std::string(const json&)>>& readers() {
    static const std::map<std::string, std::function<std::string(const json&)>> table = {
        {"price", [](const json& v) { return engine::json::getShownPrice({{"now", v}}, "now", "store", "offer"); }},
        {"journey stars",
         [](const json& v) {
             // The map first gets 3 of 12 stars, then the row's value for both counts. A refused
             // value must leave the earlier ones, hence 3/12; 7 replaces both and gives 7/7.
             journey::MapVO map;
             journey::mergeJourney(map, {{"starsTotal", 12}, {"starsCollected", 3}});
             journey::mergeJourney(map, {{"starsTotal", v}, {"starsCollected", v}});
             return number(map.starsCollected) + "/" + number(map.starsTotal);
         }},
        {"journey task title", [](const json& v) { return journey::createTaskVo({{"i18nTitle", v}}).i18nTitle; }},
        {"division",
         [](const json& v) {
             // Two readings of the same field. At login there is no earlier division, so a refused
             // value becomes 1; in an update the division already held, here 4, must stay. That
             // makes 1/4 the text of each refusal, while 11 gives 11/11.
             auto status = UserStatusVO::fromServer({{"division", v}});
             const double login = status.division;
             status.division = 4;
             status.update({{"division", v}});
             return number(login) + "/" + number(status.division);
         }},
        {"horse progress",
         [](const json& v) { return number(channelrace::horse::newUserStat({{"progress", v}}, "p").progress); }},
        {"bet sizes",
         [](const json& v) {
             // The 500 is a good size that stands beside the row's value, so a refused size leaves
             // 500 and shows that it did not take the rest of the list with it. A 0 is a size too
             // and gives 500,0.
             std::string shown;
             for (double size : JackpotWheelManager::suggestedBetSizes({{"suggestedBetSizes", {500, v}}}))
                 shown += (shown.empty() ? "" : ",") + number(size);
             return shown;
         }},
    };
    return table;
}

struct Row {
    const char* field;
    json value;
    const char* shown;
};

// Forty nines, far more than a 64-bit integer can hold. The round brackets matter: in braces the
// 40 would be read as a character and the text would be two characters long.
const std::string kDigits40(40, '9');
const std::string kLong(2000, 'w');

// Adds nothing to AppTest; the name only groups the tests below.
class ServerValuesTest : public AppTest {};

TEST_F(ServerValuesTest, EachValueIsReadIntoItsRangeOrRefused) {
    // JSON has no way to write this number, so the value is put in directly. In a failure message
    // dump() writes it as null.
    const double nan = std::nan("");
    const Row rows[] = {
        {"price", "1e+300 €", "store"},
        {"price", "-5 €", "store"},
        {"price", "\u22125 €", "store"},
        {"price", "NaN", "store"},
        {"price", kDigits40 + " €", "store"},
        {"price", kLong, "store"},
        {"price", 1e300, "store"},
        {"price", "4,99 €", "4,99 €"},
        {"price", "CHF 4.-", "CHF 4.-"},
        {"journey stars", 1e300, "3/12"},
        {"journey stars", -5, "3/12"},
        {"journey stars", nan, "3/12"},
        {"journey stars", "1e+300 €", "3/12"},
        {"journey stars", 7, "7/7"},
        {"journey task title", kDigits40, ""},
        {"journey task title", "Mach 50 Drehs", "Mach 50 Drehs"},
        {"division", 1e300, "1/4"},
        {"division", -5, "1/4"},
        {"division", 0, "1/4"},
        {"division", 12, "1/4"},
        {"division", nan, "1/4"},
        {"division", kDigits40, "1/4"},
        {"division", 11, "11/11"},
        {"horse progress", 1e9, "100"},
        {"horse progress", -500, "0"},
        {"horse progress", 1e300, "100"},
        {"horse progress", nan, "0"},
        {"horse progress", kLong, "0"},
        {"horse progress", 42, "42"},
        {"bet sizes", 1e300, "500"},
        {"bet sizes", -5, "500"},
        {"bet sizes", 0, "500,0"},
        {"bet sizes", nan, "500"},
        {"bet sizes", "1e+300 €", "500"},
        {"bet sizes", kDigits40, "500"},
        {"bet sizes", "2500", "500,2500"},
    };
    for (const Row& row : rows) {
        const auto reader = readers().find(row.field);
        // Must stop the test, because the next line calls through the iterator.
        ASSERT_NE(reader, readers().end()) << row.field;
        const std::string shown = reader->second(row.value);
        // The value is cut to 60 bytes in the message, or the row with 2,000 letters would flood
        // the log.
        EXPECT_EQ(shown, row.shown) << row.field << " = " << row.value.dump().substr(0, 60);
        // A second check that does not depend on the expected column: the text must also pass the
        // app's own test for garbage on a screen, for accepted values as well as refused ones.
        EXPECT_FALSE(engine::json::shownTextFault(shown)) << row.field;
    }
}

// A long message cut to its lines ends in an ellipsis and takes no more
// than those lines; a short one stays whole.
TEST_F(ServerValuesTest, AMessageIsCutToItsLinesWithAnEllipsis) {
    // Measuring and cutting share this one style. With another width or font size the height below
    // would say nothing about the cut.
    engine::TextStyle style;
    style.fontSize = 14;
    style.wrapWidth = 200;
    const auto height = [&](const std::string& text) { return engine::textMetrics().measure(text, style).height; };
    // The allowed height is measured from three forced lines rather than reckoned from the font
    // size, so it includes whatever line spacing the metrics use.
    const double threeLines = height("X\nX\nX");
    std::string words;
    for (int i = 0; i < 300; ++i) words += "refused ";
    std::string spaced;  // 2,000 characters in words the estimate can wrap
    while (spaced.size() < 2000) spaced += "w ";
    // Three shapes of long text: 300 ordinary words, one-letter words, and four runs of 40 digits
    // that offer just three spaces to break at.
    for (const std::string& text : {words, spaced, kDigits40 + " " + kDigits40 + " " + kDigits40 + " " + kDigits40}) {
        const std::string cut = engine::cutToLines(text, style, 3);
        EXPECT_LT(cut.size(), text.size());
        // The ellipsis is one character but three bytes in UTF-8, hence the 3. A cut text shorter
        // than that would make substr throw.
        EXPECT_EQ(cut.substr(cut.size() - 3), "\u2026");
        // The half point leaves room for rounding in the measured heights.
        EXPECT_LE(height(cut), threeLines + 0.5);
    }
    EXPECT_EQ(engine::cutToLines("Not enough stars.", style, 3), "Not enough stars.");
    EXPECT_EQ(engine::cutToLines(words, style, 0), words) << "0 lines: no cut";
}

}  // namespace
