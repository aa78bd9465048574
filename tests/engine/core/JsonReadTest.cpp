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
