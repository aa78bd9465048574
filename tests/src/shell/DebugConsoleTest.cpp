/*
 * Runs console commands straight from their table, handing each callback a collector in place of
 * the console's output, and checks the table's order, the printed lines and the event dump.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/debugConsoleConfig.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/shell/ShellTest.h"

namespace {

TEST_F(ShellTest, ConsoleCommandsInTheirOrderAndShowUserNamesNoCredential) {
    const auto& list = debugConsoleConfig::debugList();
    std::vector<std::string> labels;
    for (const auto& c : list) labels.push_back(c.label);
    ASSERT_EQ(labels.size(), 32u);  // "destroyFBToken" stands twice
    EXPECT_EQ(labels.front(), "hide-Webview");
    EXPECT_EQ(labels[21], "destroyFBToken");
    EXPECT_EQ(labels[24], "destroyFBToken");
    EXPECT_EQ(labels.back(), "Tombola-WIN-CLAIMED");

    // The session id and the user id get different texts, so finding one in a printed line can't
    // be mistaken for the other.
    dataManager->setSession({{"id", "secret-session"}});
    dataManager->setUserField("id", "u-7");
    std::vector<std::string> printed;
    // Strings are kept as they are, because dump would put quotes around them and "---" would no
    // longer match.
    auto out = [&printed](const nlohmann::json& v) { printed.push_back(v.is_string() ? v.get<std::string>() : v.dump()); };
    for (const auto& c : list) {
        // The commands run in table order, so error tracking ends switched off only if its stop
        // command stands behind its start command.
        if (c.label == "ShowUser" || c.label == "startErrorTrack" || c.label == "stopErrorTrack") c.callback(out, nullptr);
    }
    ASSERT_GE(printed.size(), 3u);
    EXPECT_EQ(printed[0], "---");
    EXPECT_EQ(printed[1], "User-ID u-7");
    for (const auto& line : printed) EXPECT_EQ(line.find("secret-session"), std::string::npos);
    EXPECT_FALSE(debugConsoleConfig::isErrorTrackActive());
}

TEST_F(ShellTest, GetEventsPrintsTheLiveEventList) {
    // The second event comes without an order and is printed with 1. The list keeps the order of
    // arrival: summer with 3 stays ahead of spring with 1.
    eventManager->refreshFromServer(nlohmann::json::array({{{"slug", "summer"}, {"order", 3}}, {{"slug", "spring"}}}), true);
    std::vector<nlohmann::json> printed;
    for (const auto& c : debugConsoleConfig::debugList()) {
        if (c.label == "GetEvents") c.callback([&printed](const nlohmann::json& v) { printed.push_back(v); }, nullptr);
    }
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], nlohmann::json::parse(R"([{"slug": "summer", "order": 3}, {"slug": "spring", "order": 1}])"));
}

}  // namespace
