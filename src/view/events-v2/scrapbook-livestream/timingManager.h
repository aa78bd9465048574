#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The live-stream reminder's timing, started by its event on every rebuild
// of the event list: at each start it shows the reminder banner when none
// was shown for more than kDelaySeconds (device clock) and no overlay is on
// screen. The time of the last showing outlives events and logins.
class TimingManager : public RecordedCalls {
public:
    static constexpr const char* kModule = "src.view.events-v2.scrapbook-livestream.timingManager";
    static constexpr const char* kBannerPath = "src.view.events-v2.scrapbook-livestream.livestream-notification";
    static constexpr std::int64_t kDelaySeconds = 240;

    TimingManager() : RecordedCalls("timingManager") {}
    // Keeps the event's outputData ({theme, livestream}) and checks at once.
    void init(const nlohmann::json& outputData);
    void countdown();
    void showLiveNotification();

    const std::optional<std::int64_t>& lastShown() const { return lastShown_; }

private:
    nlohmann::json params_ = nlohmann::json::object();
    std::optional<std::int64_t> lastShown_;
};

extern engine::Global<TimingManager> timingManager;
