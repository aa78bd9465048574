#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "tests/support/AppTest.h"

namespace json = engine::json;

namespace {

TEST(JsonReadTest, MistypedOrMissingFieldsGiveDefaultsWithoutThrowing) {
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

TEST(JsonReadTest, NonObjectsReadAsEmpty) {
    for (const char* text : {"[1,2]", "\"text\"", "3", "null"}) {
        auto value = json::parse(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(json::getInt(*value, "x", 9), 9) << text;
        EXPECT_FALSE(json::has(*value, "x")) << text;
    }
}

TEST(JsonReadTest, MalformedTextIsNothing) {
    for (const char* text : {"", "{", "{\"a\":}", "\xff\xfe", "[1,]"}) EXPECT_FALSE(json::parse(text)) << text;
}

TEST(JsonReadTest, NestingDeeperThanAnyRecordIsRefusedInsteadOfOverflowingTheStack) {
    // A hundred thousand open arrays parsed, then crashed the first copy.
    auto nested = [](int depth, char open, char close) {
        return std::string(static_cast<std::size_t>(depth), open) + std::string(static_cast<std::size_t>(depth), close);
    };
    EXPECT_FALSE(json::parse(nested(100000, '[', ']')));
    EXPECT_FALSE(json::parse("{\"a\":" + nested(300, '[', ']') + "}"));
    EXPECT_FALSE(json::parse(nested(257, '[', ']')));
    auto deepest = json::parse(nested(256, '[', ']'));
    ASSERT_TRUE(deepest);
    nlohmann::json copy = *deepest;
    EXPECT_EQ(copy.dump(), nested(256, '[', ']'));
    // Brackets inside strings, escaped quotes included, are text.
    auto text = json::parse("[\"" + nested(300, '[', '{') + "\\\"]]]\"]");
    ASSERT_TRUE(text);
    EXPECT_TRUE((*text)[0].is_string());
}

}  // namespace
