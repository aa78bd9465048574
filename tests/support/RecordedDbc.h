#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dbcManager.h"

// A calendar generation that records what the services ask of it, for the
// tests of the callers below the calendar: active when a test says so, its
// lobby entries what the test sets.
class RecordedDbc final : public DbcGeneration {
public:
    void init(const nlohmann::json& outputData) override { calls.push_back("init " + outputData.dump()); }
    void reset() override { ++resets; }
    bool isActive() const override { return active; }
    void updateData(const nlohmann::json& payload) override {
        calls.push_back("updateData " + payload.dump());
        engine::log::debug("dbcManager.updateData");
    }
    void updateBroadcast(const nlohmann::json& payload) override {
        calls.push_back("updateBroadcast " + payload.dump());
        engine::log::debug("dbcManager.updateBroadcast");
    }
    nlohmann::json getEventConfig() override { return active ? calendarEvents : nlohmann::json(); }
    void showOverlay(const std::string& view, const nlohmann::json&) override { calls.push_back("showOverlay " + view); }
    void showSeparateOverlay(const std::string& path, const nlohmann::json&) override {
        calls.push_back("showSeparateOverlay " + path);
    }

    int resets = 0;
    bool active = false;
    std::vector<std::string> calls;
    nlohmann::json calendarEvents = nlohmann::json::array();
};

// Lets every calendar manager key make a recorded calendar.
inline void registerRecordedDbc() {
    for (const char* key : {"dbc", "dbcxmas19", "dbcspring20"}) {
        dbcManager->registerGeneration(key, [] { return std::make_unique<RecordedDbc>(); });
    }
}

// The running recorded calendar, or null.
inline RecordedDbc* runningRecordedDbc() {
    return dbcManager.exists() ? dynamic_cast<RecordedDbc*>(dbcManager->running()) : nullptr;
}

// The running recorded calendar, made (as the key "dbcspring20" would) when none runs.
inline RecordedDbc& recordedDbc() {
    if (auto* running = runningRecordedDbc()) return *running;
    registerRecordedDbc();
    return *dynamic_cast<RecordedDbc*>(dbcManager->select("dbcspring20"));
}
