#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/ads/ScriptedAds.h"
#include "tests/src/manager/connection/ServiceTest.h"

// The ad manager and the booster shop against the test server, with the
// scripted ad plug-in and the app's real screens registered. A player is
// logged in; the ad manager is made at the start, so its timers count from 0.
class AdTest : public ServiceTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Feature settings of "admanager" and the feature flags, as the
    // configuration brings them.
    static void configure(const nlohmann::json& adSettings, const nlohmann::json& flags = nlohmann::json::object());
    // The heartbeat's advertisements record; null removes it.
    static void advertisements(const nlohmann::json& record);
    // Runs the loop until `count` requests of `path` were answered.
    bool answered(const std::string& path, std::size_t count);
    // The slot game as the current scene; its web view calls go to AdTestWebView.
    void enterGame();
    // A device of the Amazon store.
    static void amazonBuild();
    // Ad plug-in calls by name, in order.
    std::vector<std::string> adCalls() const;

    std::shared_ptr<engine::platform::ScriptedAds> ads;
};

// What the slot game's scene was asked of its web view: "hide", "show".
struct AdTestWebView {
    static inline std::vector<std::string> calls;
};
