/*
 * Checks how a server reply becomes the held configuration and what the getters make of missing,
 * mistyped or out-of-range values. Each test hands a json reply to dataManager->setConfig(), which
 * replaces what was held before, and then reads it back through paths, typed getters or
 * FeatureConfigManager. Most getter checks are tables of cases: one compares value and log output,
 * another runs each level getter against the same list of odd values. A value that cannot be used
 * gives the getter's default and never an exception.
 */
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "src/manager/FeatureConfigManager.h"
#include "src/manager/apteligentManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/inventoryManager.h"
#include "tests/src/manager/StateTest.h"

namespace {

using nlohmann::json;

class ServerConfigTest : public StateTest {};

TEST_F(ServerConfigTest, TheInitReplyBecomesTheConfiguration) {
    EXPECT_FALSE(dataManager->hasConfig());
    EXPECT_FALSE(dataManager->isFeatureEnabled("offers"));
    json reply = fixture("init_reply.json");
    dataManager->setConfig(reply);
    dataManager->setLastConfigVersion(reply["config"]["revision"]);
    EXPECT_TRUE(dataManager->hasConfig());
    EXPECT_EQ(dataManager->getDeviceId(), "dev-0042");
    EXPECT_EQ(dataManager->getConfigRevision(), 17);
    // The reply is handed only to dataManager, yet the inventory manager must answer from it too.
    EXPECT_EQ(inventoryManager->getInvConfig("insurance2")["shopId"], "b");
    EXPECT_TRUE(dataManager->isRealPrizeVuzidi());
    EXPECT_EQ(dataManager->getFirstPaymentMulti(), 3);
    EXPECT_EQ(dataManager->getLobbyJackpotLayerLevel(), 20);
    EXPECT_TRUE(dataManager->isVkLoginCountryEnabled("ru"));
    // Country codes are compared with their case.
    EXPECT_FALSE(dataManager->isVkLoginCountryEnabled("RU"));
    EXPECT_EQ(dataManager->getFacebookAppId(), "1234567890");

    // A heartbeat without a configuration leaves none: every getter gives its default.
    dataManager->setConfig(json{{"status", 200}});
    // A reply without "config" clears the held one instead of keeping it, and the breadcrumb for
    // this is the latest entry.
    EXPECT_FALSE(dataManager->hasConfig());
    EXPECT_EQ(apteligentManager->breadcrumbs.back(), "setConfig() -> is NIL ");
    EXPECT_EQ(dataManager->getMaxLevel(), 10000);
    EXPECT_TRUE(dataManager->isRealPrizeVuzidi());  // the additional configuration stays
}

TEST_F(ServerConfigTest, AFlagIsOnOnlyForTheBooleanTrue) {
    dataManager->setConfig(fixture("init_reply.json"));
    EXPECT_TRUE(dataManager->isFeatureEnabled("offers"));
    EXPECT_FALSE(dataManager->isFeatureEnabled("max-level-layer"));  // 1
    EXPECT_FALSE(dataManager->isMaxLevelFeatureActive());
    EXPECT_FALSE(dataManager->isJourneyEnabled());  // "true"
    EXPECT_FALSE(dataManager->isFeatureEnabled("missing"));
    EXPECT_TRUE(dataManager->hasLobbyFavs());
    // The configuration is unchanged here; the bundle id alone turns the favourites off.
    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    EXPECT_FALSE(dataManager->hasLobbyFavs());
}

TEST_F(ServerConfigTest, PathsWalkNestedTables) {
    // Without a configuration a path gives null, so callers need no check beforehand.
    EXPECT_TRUE(dataManager->getConfigValueSave("a::b::c").is_null());
    dataManager->setConfig(json{{"config", {{"a", {{"b", {{"c", 5}}}}}, {"n", 3}}}});
    EXPECT_EQ(dataManager->getConfigValueSave("a::b::c"), 5);
    // Runs of colons count as one separator, and those at either end are ignored: this text gives
    // the steps a, b and c.
    EXPECT_EQ(dataManager->getConfigValueSave(":::a:b::::c:"), 5);
    EXPECT_EQ(dataManager->getConfigValueSave("a::b")["c"], 5);
    EXPECT_TRUE(dataManager->getConfigValueSave("x::b::c").is_null());
    // n holds the number 3, which has no keys to step into, so the walk ends in null. The same
    // goes for a being 7 below, where two steps are left.
    EXPECT_TRUE(dataManager->getConfigValueSave("n::b").is_null());
    dataManager->setConfig(json{{"config", {{"a", 7}}}});
    EXPECT_TRUE(dataManager->getConfigValueSave("a::b::c").is_null());
}

// Without a held configuration the value is refused, and none is created for it. Once stored it
// lies beside the server's keys, and the next setConfig() drops it with the rest.
TEST_F(ServerConfigTest, AStoredValueJoinsTheHeldConfigurationUntilTheNextReply) {
    EXPECT_FALSE(dataManager->setConfigValue("data_protection", json::object()));
    EXPECT_FALSE(dataManager->hasConfig());
    dataManager->setConfig(json{{"config", {{"n", 3}}}});
    EXPECT_TRUE(dataManager->setConfigValue("data_protection", json::object()));
    EXPECT_EQ(dataManager->getConfigValue("data_protection"), json::object());
    EXPECT_EQ(dataManager->getConfigValue("n"), 3);
    dataManager->setConfig(json{{"config", {{"n", 4}}}});
    EXPECT_TRUE(dataManager->getConfigValue("data_protection").is_null());
}

struct GetterCase {
    const char* name;
    json config;  // the configuration's keys, or {"additionalConfig": ...}
    // Called only after the case's configuration is set, and twice, so it has to ask dataManager
    // anew each time. Wrapping the result in json lets one table hold numbers, texts, booleans and
    // null.
    std::function<json()> read;
    json expected;
    // True if a value is there but unusable, so that a log line is due. An absent value gives the
    // default silently.
    bool complains;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const GetterCase& c, std::ostream* out) { *out << c.name; }

class ConfigGetterTest : public StateTest, public ::testing::WithParamInterface<GetterCase> {};

TEST_P(ConfigGetterTest, GivesTheServerValueOrItsDefault) {
    const auto& c = GetParam();
    json reply = {{"config", c.config}};
    // The additional configuration stands beside "config" in a reply, not inside it, so it is
    // moved up here. The empty object keeps "config" present.
    if (c.config.contains("additionalConfig")) reply = {{"config", json::object()}, {"additionalConfig", c.config["additionalConfig"]}};
    dataManager->setConfig(reply);
    // Drops what setConfig() itself logged, so that the count at the end covers the reads alone.
    lines.clear();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_EQ(logged("using the default"), c.complains);
    c.read();
    EXPECT_EQ(lines.size(), c.complains ? 1u : 0u) << "one line per value, not per read";
}

// An absent text becomes json null, which equals the nullptr given as the expected value in the
// table.
json opt(const std::optional<std::string>& v) { return v ? json(*v) : json(); }

// Zero is a value of its own: leagueZero gives 0, not the default 30. Getters differ on numbers
// sent as text: "45" as a league level is refused and gives 30 with a log line, while "86400" as
// the delete time is read as 86400. A parent that is not a table, as in leagueNotATable, counts as
// absent and logs nothing. For booleans neither 1 nor "true" is accepted.
INSTANTIATE_TEST_SUITE_P(
    Getters, ConfigGetterTest,
    ::testing::Values(
        GetterCase{"leagueAbsent", json::object(), [] { return json(dataManager->getLeagueMinLevel()); }, 30, false},
        GetterCase{"leagueZero", {{"league", {{"minLevel", 0}}}}, [] { return json(dataManager->getLeagueMinLevel()); }, 0, false},
        GetterCase{"leagueAbc", {{"league", {{"minLevel", "abc"}}}}, [] { return json(dataManager->getLeagueMinLevel()); }, 30, true},
        GetterCase{"leagueText", {{"league", {{"minLevel", "45"}}}}, [] { return json(dataManager->getLeagueMinLevel()); }, 30, true},
        GetterCase{"leagueNotATable", {{"league", 5}}, [] { return json(dataManager->getLeagueMinLevel()); }, 30, false},
        GetterCase{"maxLevelAbc", {{"maxLevel", "abc"}}, [] { return json(dataManager->getMaxLevel()); }, 10000, true},
        GetterCase{"wheel", {{"jackpotwheel", {{"minLevel", 12}}}}, [] { return json(dataManager->getJackpotWheelMinLevel()); }, 12, false},
        GetterCase{"journey", json::object(), [] { return json(dataManager->getJackpotJourneyMinLevel()); }, 15, false},
        GetterCase{"rtv", json::object(), [] { return json(dataManager->getRoadToVegasMinLevel()); }, 8, false},
        GetterCase{"betmania", json::object(), [] { return json(dataManager->getMaxBetManiaMinLevel()); }, 5, false},
        GetterCase{"deleteAbc", {{"userDeleteTime", "abc"}}, [] { return json(dataManager->getDeleteTotalTime()); }, 604800, true},
        GetterCase{"deleteText", {{"userDeleteTime", "86400"}}, [] { return json(dataManager->getDeleteTotalTime()); }, 86400, false},
        GetterCase{"downloadText", {{"featureAutoDownloadSize", "8"}}, [] { return json(dataManager->getFeatureDownloadSize()); }, 8, false},
        GetterCase{"delayTrue", {{"notification_delay", true}}, [] { return json(dataManager->getNotificationDelay()); }, 0, true},
        GetterCase{"continueOne", {{"maxbetmania", {{"continueButton", 1}}}}, [] { return json(dataManager->getContinueButtonEnabled()); }, false, true},
        GetterCase{"continueText", {{"maxbetmania", {{"continueButton", "true"}}}}, [] { return json(dataManager->getContinueButtonEnabled()); }, false, true},
        GetterCase{"continueTrue", {{"maxbetmania", {{"continueButton", true}}}}, [] { return json(dataManager->getContinueButtonEnabled()); }, true, false},
        GetterCase{"resetReal", json::object(), [] { return json(dataManager->getRoadToVegasResetReal()); }, false, false},
        GetterCase{"shopIdNumber", {{"roadtovegas", {{"resetRtvShopId", 1}}}}, [] { return json(dataManager->getRoadToVegasResetShopId()); }, "", true},
        GetterCase{"chipsAbc", {{"roadtovegas", {{"resetRtvChips", "abc"}}}}, [] { return json(dataManager->getRoadToVegasResetChipPrice()); }, 0, true},
        GetterCase{"priceId", {{"eventPrizeIds", {{"bingo", "p.bingo"}}}}, [] { return json(dataManager->getEventPriceId("bingo")); }, "p.bingo", false},
        GetterCase{"appIdTrue", {{"facebook", {{"appId", true}}}}, [] { return opt(dataManager->getFacebookAppId()); }, nullptr, true},
        GetterCase{"appIdAbsent", json::object(), [] { return opt(dataManager->getFacebookAppId()); }, nullptr, false},
        GetterCase{"firstPayAbc", {{"additionalConfig", {{"firstPaymentMultiplier", "abc"}}}}, [] { return json(dataManager->getFirstPaymentMulti()); }, 3, true},
        GetterCase{"jackpotLayerAbc", {{"additionalConfig", {{"lobbyJackpotLayerLevel", "abc"}}}}, [] { return json(dataManager->getLobbyJackpotLayerLevel()); }, 0, true}),
    [](const ::testing::TestParamInfo<GetterCase>& p) { return std::string(p.param.name); });

// Level settings beyond the levels there are give the default instead of
// wrapping: a plain cast made a maxLevel of 1e300 INT64_MIN, so every level
// counted as the maximum.
TEST_F(ServerConfigTest, LevelSettingsOutsideTheLevelsAndOtherTypesGiveTheDefault) {
    struct Getter {
        // An empty group stands for the top-level maxLevel key; the others hold a minLevel inside
        // their own table.
        const char* group;
        std::int64_t fallback;
        std::function<std::int64_t()> read;
    };
    const std::vector<Getter> getters = {
        {"", 10000, [] { return dataManager->getMaxLevel(); }},
        {"league", 30, [] { return dataManager->getLeagueMinLevel(); }},
        {"jackpotjourney", 15, [] { return dataManager->getJackpotJourneyMinLevel(); }},
        {"jackpotwheel", 10, [] { return dataManager->getJackpotWheelMinLevel(); }},
        {"roadtovegas", 8, [] { return dataManager->getRoadToVegasMinLevel(); }},
        {"maxbetmania", 5, [] { return dataManager->getMaxBetManiaMinLevel(); }},
    };
    struct Value {
        json sent;
        std::optional<std::int64_t> expected;  // nothing: the getter's default
    };
    // 1e300 and 9.3e18 lie above the int64 maximum of about 9.22e18, where a cast from double is
    // undefined. 2e6 would fit but is beyond the accepted levels, while 1000000 is still taken.
    // 41.9 loses its fraction and gives 41. Numbers sent as text and booleans are refused as well.
    const std::vector<Value> values = {{1e300, std::nullopt}, {-1e300, std::nullopt}, {9.3e18, std::nullopt},
                                       {2e6, std::nullopt},   {-1, std::nullopt},     {"NaN", std::nullopt},
                                       {"12", std::nullopt},  {true, std::nullopt},   {41.9, 41},
                                       {1000000, 1000000}};
    for (const auto& g : getters) {
        for (const auto& v : values) {
            // The group is turned into a string to test its content, as a const char* has no
            // empty() of its own.
            json config = std::string(g.group).empty() ? json{{"maxLevel", v.sent}}
                                                       : json{{g.group, {{"minLevel", v.sent}}}};
            dataManager->setConfig({{"config", config}});
            // All pairs of getter and value run within one test, so the message has to name the
            // pair that failed.
            EXPECT_EQ(g.read(), v.expected.value_or(g.fallback)) << g.group << " " << v.sent.dump();
        }
    }
}

// hasValue() is true for any value that is present, and isValue() only for one that counts as on,
// so the warning setting passes the first and fails the second. Before a configuration arrives
// hasValue() is false, and getValue() gives null for a setting it cannot find.
TEST_F(ServerConfigTest, FeatureSettingsTellPresentFromTrue) {
    EXPECT_FALSE(FeatureConfigManager::hasValue(FeatureConfigManager::PERSONAL_JACKPOTS, "low-number-warning"));
    dataManager->setConfig(fixture("init_reply.json"));
    EXPECT_TRUE(FeatureConfigManager::hasValue("pjp", "low-number-warning"));
    EXPECT_FALSE(FeatureConfigManager::isValue("pjp", "low-number-warning"));
    EXPECT_EQ(FeatureConfigManager::getValue("pjp", "notification-block-time"), 30);
    EXPECT_FALSE(FeatureConfigManager::hasValue("pjp", "respin-chance-factor"));
    EXPECT_TRUE(FeatureConfigManager::getValue("offer", "request-slug").is_null());
}

}  // namespace
