#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/src/events/RemotePicturesTest.h"

// The golden-hour manager against the test server (remote pictures faked on
// the virtual clock): the server clock at kNow, the feature on, its pack
// present, its overlays plain screens unless a test registers the real ones.
namespace goldenhourtest {

using nlohmann::json;

inline constexpr const char* kRaffles = "golden-hour/raffles";
inline constexpr const char* kOverlay = "src.view.events-v2.golden-hour.overlay";
inline constexpr const char* kHelp = "src.view.events-v2.golden-hour.helpteaser-overlay";
inline constexpr std::int64_t kNow = 1700000000;

json entry(const std::string& state, const std::string& time, json extra = json::object());
// The day of three raffles: one drawn, the next in `raffleIn` seconds with `lots` tickets, one later.
json day(std::int64_t lots, std::int64_t raffleIn, double progress = 40);

class GoldenHourTest : public RemotePicturesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The configuration: feature flags and the post-draw wait window.
    static void configure(bool featureOn, const json& delays = json());
    // Loads the list answered with `body`; true when the callback ran.
    bool load(const json& body);
    // The listener's events since the last call.
    std::vector<std::string> takeHeard();
    int shown(const std::string& path) const;
    static std::size_t serviceCalls(const std::string& path) { return server().requests(path).size(); }
    static void push(const json& payload, const std::string& target = "user");

    std::vector<std::string> heard;
};

}  // namespace goldenhourtest
