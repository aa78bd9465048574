#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// One generation of the daily bonus calendar, as the services below the
// calendar reach it: the start by its event, the logout reset, the pushes,
// the lobby entries and the openings by teaser action.
class DbcGeneration {
public:
    virtual ~DbcGeneration() = default;
    virtual void init(const nlohmann::json& outputData) = 0;
    virtual void reset() = 0;
    // The logout's reset: also what the last answer said.
    virtual void forgetPlayer() { reset(); }
    virtual bool isActive() const = 0;
    virtual void updateData(const nlohmann::json& payload) = 0;
    virtual void updateBroadcast(const nlohmann::json& payload) = 0;
    // Null while the calendar is not active, else the list of its lobby entries.
    virtual nlohmann::json getEventConfig() = 0;
    virtual void showOverlay(const std::string& initalMenu, const nlohmann::json& initalMenuParams) = 0;
    virtual void showSeparateOverlay(const std::string& path, const nlohmann::json& params) = 0;
    // The start (server seconds) of the next draw the teasers announce; none
    // without draws.
    virtual std::optional<std::int64_t> nextDrawStart() const { return std::nullopt; }
    // The font of the calendar's texts.
    virtual std::string themeFont() const { return {}; }
    // The title of today's door; empty without one.
    virtual std::string todayTitle() const { return {}; }
};

// The calendar manager held by the global `dbcManager`: the running
// generation, chosen by the event's manager key among those the calendar
// libraries registered at start-up, and the callers' operations on it (each
// does nothing while no generation runs).
class DbcManager {
public:
    using Factory = std::function<std::unique_ptr<DbcGeneration>()>;

    DbcManager();
    ~DbcManager();

    void registerGeneration(const std::string& key, Factory make);
    // Makes the generation of `key` the running one unless it already is;
    // null (logged) when no library registered that key.
    DbcGeneration* select(const std::string& key);
    // Selects the generation of `key` and starts it.
    void start(const std::string& key, const nlohmann::json& outputData);
    DbcGeneration* running() const { return running_.get(); }
    const std::string& runningKey() const { return runningKey_; }

    void init(const nlohmann::json& outputData);
    void reset();
    bool isActive() const;
    void updateData(const nlohmann::json& payload);
    void updateBroadcast(const nlohmann::json& payload);
    nlohmann::json getEventConfig() const;
    void showOverlay(const std::string& initalMenu);
    void showOverlay(const std::string& initalMenu, const nlohmann::json& initalMenuParams);
    void showSeparateOverlay(const std::string& path);
    void showSeparateOverlay(const std::string& path, const nlohmann::json& params);
    std::optional<std::int64_t> nextDrawStart() const;
    std::string themeFont() const;
    std::string todayTitle() const;

private:
    std::map<std::string, Factory> factories_;
    std::unique_ptr<DbcGeneration> running_;
    std::string runningKey_;
};

extern engine::Global<DbcManager> dbcManager;
