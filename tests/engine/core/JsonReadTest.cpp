/*
 * Feeds the JSON helpers mistyped, oversized and malformed input and checks that they answer with
 * a default, a clamped value or an empty optional instead of throwing. The tests go from the
 * parser, with its depth limit, through the typed getters to the text a screen may show. Larger
 * sets of cases are tables run in a loop, with the input streamed into the message to tell which
 * row failed.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "tests/support/AppTest.h"

namespace json = engine::json;

namespace {

TEST(JsonReadTest, MistypedOrMissingFieldsGiveDefaultsWithoutThrowing) {
    // A number in quotes is not converted, so "12" gives the default. A number in exponent form is
    // still a number: 1.5e3 reads as 1500.
    auto record = json::parse(R"({"name": 7, "level": "12", "chips": 1.5e3, "vip": "yes", "list": {}, "n": null})");
    ASSERT_TRUE(record);
    EXPECT_EQ(json::getString(*record, "name", "none"), "none");
    EXPECT_EQ(json::getInt(*record, "level", -1), -1);
    EXPECT_EQ(json::getInt(*record, "chips"), 1500);
    EXPECT_EQ(json::getBool(*record, "vip", true), true);
    EXPECT_TRUE(json::getArray(*record, "list").is_null());
    EXPECT_EQ(json::getString(*record, "n", "d"), "d");
    EXPECT_EQ(json::getNumber(*record, "absent", 2.5), 2.5);
}

TEST(JsonReadTest, WholeNumbersClampToTheRangeAndNonNumbersGiveTheDefault) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Row {
        double value;
        std::int64_t expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Casting a double outside the 64-bit range is undefined in C++, so the range must be tested
    // before the cast. 9223372036854775808.0 is 2^63, one more than the largest value, and clamps;
    // its negative is exactly the smallest and fits. Fractions are cut toward zero, and infinities
    // give the default although 1e300 clamps.
    for (const auto& r : {Row{1e300, kMax}, Row{-1e300, kMin}, Row{9.3e18, kMax}, Row{-9.3e18, kMin},
                          Row{9223372036854775808.0, kMax}, Row{-9223372036854775808.0, kMin}, Row{41.9, 41},
                          Row{-41.9, -41}, Row{std::nan(""), 7}, Row{inf, 7}, Row{-inf, 7}}) {
        EXPECT_EQ(json::wholeNumber(r.value, 7), r.expected) << r.value;
    }
    auto record = json::parse(R"({"big": 1e300, "small": -1e300})");
    ASSERT_TRUE(record);
    EXPECT_EQ(json::getInt(*record, "big"), kMax);
    EXPECT_EQ(json::getInt(*record, "small"), kMin);
}

// Hostile values a server may send for each kind of field: each is either
// taken as it is or gives the fallback, never a value outside the field's range.
TEST(JsonReadTest, HostileValuesStayInTheRangeOfEachKindOfField) {
    namespace range = json::range;
    struct Row {
        // JSON source pasted in after the key, so a row for a string carries its own quotes.
        const char* value;
        json::Range range;
        std::int64_t expected;
    };
    // Lies inside the ranges below but is neither 0 nor 100, so a fallback cannot be mistaken for
    // a value clamped to an end of the progress range.
    constexpr std::int64_t kFallback = 5;
    // Out of range means the fallback for most kinds, but progress is clamped: -1 gives 5 as an
    // amount and 0 as progress. 18446744073709551615 is the largest unsigned 64-bit value and
    // would turn into -1 if read as signed.
    const Row rows[] = {
        // amounts: at most 15 digits, no negatives
        {"1500", range::kAmount, 1500},
        {"999999999999999", range::kAmount, 999'999'999'999'999},
        {"1e15", range::kAmount, kFallback},
        {"1e300", range::kAmount, kFallback},
        {"9223372036854775807", range::kAmount, kFallback},
        {"18446744073709551615", range::kAmount, kFallback},
        {"-1", range::kAmount, kFallback},
        {"-1e300", range::kAmount, kFallback},
        {"1e-300", range::kAmount, 0},
        {"\"12\"", range::kAmount, kFallback},
        {"{}", range::kAmount, kFallback},
        {"[]", range::kAmount, kFallback},
        {"null", range::kAmount, kFallback},
        {"-1500", range::kSignedAmount, -1500},
        {"-1e15", range::kSignedAmount, kFallback},
        // counts: what one screen can show
        {"3000", range::kCount, 3000},
        {"3e9", range::kCount, kFallback},
        {"2147483647", range::kCount, kFallback},
        {"-1", range::kCount, kFallback},
        {"100000000", range::kFlying, kFallback},
        {"1000", range::kFlying, 1000},
        // durations: at most ten years
        {"86400", range::kSeconds, 86400},
        {"1e300", range::kSeconds, kFallback},
        {"9.2e15", range::kMilliseconds, kFallback},
        {"-5", range::kMilliseconds, kFallback},
        // progress: held to 0..100
        {"55.5", range::kProgress, 55},
        {"101", range::kProgress, 100},
        {"1e300", range::kProgress, 100},
        {"-1", range::kProgress, 0},
        {"-1e300", range::kProgress, 0},
        {"\"x\"", range::kProgress, kFallback},
        // an int's worth never wraps
        {"3e9", range::kInt, kFallback},
        {"-2147483649", range::kInt, kFallback},
    };
    for (const auto& row : rows) {
        auto record = json::parse(std::string(R"({"n": )") + row.value + "}");
        ASSERT_TRUE(record) << row.value;
        const auto read = json::getInt(*record, "n", kFallback, "table", row.range);
        EXPECT_EQ(read, row.expected) << row.value;
        // Numbers also take the path through a double, and both must agree. Other types are
        // skipped because converting them to a double would throw.
        if (record->at("n").is_number()) {
            EXPECT_EQ(json::wholeNumber(record->at("n").get<double>(), kFallback, row.range), row.expected)
                << row.value;
        }
    }
    // NaN lies on neither side of the range, so even a clamping range gives the fallback.
    EXPECT_EQ(json::wholeNumber(std::nan(""), kFallback, range::kProgress), kFallback);
    EXPECT_EQ(json::inRange(INT64_MIN, kFallback, range::kCount), kFallback);

    // numbers with decimals: a fee or a factor keeps its fraction inside the range
    EXPECT_EQ(json::numberInRange(2.5, range::kProgress), 2.5);
    EXPECT_EQ(json::numberInRange(0.01, {0, 100}), 0.01);
    // The same bounds as progress, but a range written as a bare pair refuses what lies outside,
    // while the progress range below holds 1e300 at 100.
    EXPECT_EQ(json::numberInRange(1e300, {0, 100}), std::nullopt);
    EXPECT_EQ(json::numberInRange(-0.5, {0, 100}), std::nullopt);
    EXPECT_EQ(json::numberInRange(std::nan(""), range::kProgress), std::nullopt);
    EXPECT_EQ(json::numberInRange(1e300, range::kProgress), 100);

    // texts: a name, code or drawn value of at most a thousand characters
    const std::string longest(json::kTextLimit, 'x');
    std::string umlauts;
    // Each of these letters takes two bytes in UTF-8, so the text has twice as many bytes as the
    // limit has characters; it passes below because characters are counted.
    for (std::size_t i = 0; i < json::kTextLimit; ++i) umlauts += "\u00e4";
    nlohmann::json texts = {{"name", "Ann"},
                            {"longest", longest},
                            {"umlauts", umlauts},
                            {"huge", std::string(100 * 1024, '7')},
                            {"number", 1e300}};
    EXPECT_EQ(json::getString(texts, "name", "?", "table", json::kTextLimit), "Ann");
    EXPECT_EQ(json::getString(texts, "longest", "?", "table", json::kTextLimit), longest);
    EXPECT_EQ(json::getString(texts, "umlauts", "?", "table", json::kTextLimit), umlauts);
    // A text over the limit is replaced whole by the fallback, not cut to length.
    EXPECT_EQ(json::getString(texts, "huge", "?", "table", json::kTextLimit), "?");
    EXPECT_EQ(json::getString(texts, "number", "?", "table", json::kTextLimit), "?");
    // Without a limit argument the full 100 KiB come back.
    EXPECT_EQ(json::getString(texts, "huge").size(), 100u * 1024);
}

TEST(JsonReadTest, NonObjectsReadAsEmpty) {
    // All four are valid JSON but have no keys; looking one up must give the default, where the
    // library's own checked access would throw.
    for (const char* text : {"[1,2]", "\"text\"", "3", "null"}) {
        auto value = json::parse(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(json::getInt(*value, "x", 9), 9) << text;
        EXPECT_FALSE(json::has(*value, "x")) << text;
    }
}

TEST(JsonReadTest, MalformedTextIsNothing) {
    // The parser reports failure as an empty optional. The cases include bytes that are not valid
    // UTF-8 and a trailing comma.
    for (const char* text : {"", "{", "{\"a\":}", "\xff\xfe", "[1,]"}) EXPECT_FALSE(json::parse(text)) << text;
}

TEST(JsonReadTest, NestingDeeperThanAnyRecordIsRefusedInsteadOfOverflowingTheStack) {
    // A hundred thousand open arrays parsed, then crashed the first copy.
    auto nested = [](int depth, char open, char close) {
        // The closing character need not match the opening one; the last case uses that to fill a
        // string with unbalanced brackets.
        return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
    };
    EXPECT_FALSE(json::parse(nested(100000, '[', ']')));
    EXPECT_FALSE(json::parse("{\"a\":" + nested(300, '[', ']') + "}"));
    // One level beyond the limit; 256 is the deepest that passes.
    EXPECT_FALSE(json::parse(nested(257, '[', ']')));
    auto deepest = json::parse(nested(256, '[', ']'));
    ASSERT_TRUE(deepest);
    // Copying and dumping recurse once per level, so both are done at the deepest accepted
    // nesting.
    nlohmann::json copy = *deepest;
    EXPECT_EQ(copy.dump(), nested(256, '[', ']'));
    // Brackets inside strings, escaped quotes included, are text.
    auto text = json::parse("[\"" + nested(300, '[', '{') + "\\\"]]]\"]");
    ASSERT_TRUE(text);
    // The real depth is 1: the 600 brackets and those after the escaped quote belong to one
    // string.
    EXPECT_TRUE((*text)[0].is_string());
}


// What a screen shows of a server text as it stands: ids, codes and the
// server's own texts pass; a number in another form or a run of digits shows
// nothing.
TEST(JsonReadTest, AShownTextIsRefusedWhenItShowsANumberNoPlayerShouldSee) {
    // The type matters as well as the digits: the number 12.0 shows as "12", but 4.5 shows
    // nothing. "TX-2026-17" passes with its short groups of digits, while 16 zeros in a row empty
    // the whole text. The last row exceeds the thousand characters allowed for a text.
    const std::vector<std::pair<nlohmann::json, std::string>> cases = {
        {"TX-2026-17", "TX-2026-17"}, {"Live-Show", "Live-Show"}, {100042, "100042"}, {12.0, "12"},
        {"1e+300", ""}, {"5e9", ""}, {"9.007199254740992e+15", ""}, {"NaN", ""}, {"-inf", ""},
        {std::string(80, '6'), ""}, {"2,99 0000000000000000", ""}, {1e300, ""}, {-1e300, ""}, {4.5, ""},
        {2147483648.0, "2147483648"}, {"-2147483648", ""}, {nullptr, ""}, {nlohmann::json::array(), ""},
        {std::string(2000, 'a'), ""},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(json::shownText(value, "table"), shown) << value.dump();
}

}  // namespace
