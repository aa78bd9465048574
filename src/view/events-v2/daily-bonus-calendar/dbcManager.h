#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The daily bonus calendar. The holder is filled only once a calendar event has made its manager (check
// `dbcManager.exists()` before use). For now `reset`, and the pushed calendar
// data and broadcasts, which are recorded and logged; never active unless a
// test says so.
class DbcManager {
public:
    void reset();
    bool isActive() const { return active; }
    void updateData(const nlohmann::json& payload);
    void updateBroadcast(const nlohmann::json& payload);

    // What was asked of it so far (tests read these).
    int resets = 0;
    bool active = false;
    std::vector<std::string> calls;  // "updateData <payload>", "updateBroadcast <payload>"
};

extern engine::Global<DbcManager> dbcManager;
