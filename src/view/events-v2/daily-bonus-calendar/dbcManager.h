#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "utils/JsonBox.h"

// The daily bonus calendar. The holder is filled only once a calendar event has made its manager (check
// `dbcManager.exists()` before use). For now `reset`, its start by the event
// and the pushed calendar data and broadcasts, which are recorded and
// logged; never active unless a test says so, and its synthetic events are
// what a test sets.
class DbcManager {
public:
    DbcManager();
    ~DbcManager();
    void reset();
    void init(const nlohmann::json& outputData);
    // Null while the calendar is not active, else the list of its events.
    nlohmann::json getEventConfig() const;
    bool isActive() const { return active; }
    void updateData(const nlohmann::json& payload);
    void updateBroadcast(const nlohmann::json& payload);
    // The calendar's views opened by teaser actions; recorded in `calls` as
    // "showOverlay <view>" and "showSeparateOverlay <path>".
    void showOverlay(const std::string& view) { calls.push_back("showOverlay " + view); }
    void showSeparateOverlay(const std::string& path) { calls.push_back("showSeparateOverlay " + path); }

    // What was asked of it so far (tests read these).
    int resets = 0;
    bool active = false;
    std::vector<std::string> calls;  // "init <outputData>", "updateData <payload>", "updateBroadcast <payload>"
    JsonBox calendarEvents;          // tests set it
};

extern engine::Global<DbcManager> dbcManager;
