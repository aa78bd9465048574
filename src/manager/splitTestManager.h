#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Which group of each server-side split test the player is in, as the
// heartbeat last sent them; empty until then.
class SplitTestManager {
public:
    // Replaces the whole table with the server's {test: group}.
    void setTests(const nlohmann::json& tests);
    std::optional<std::string> getTest(const std::string& test) const;
    bool isTestActive(const std::string& test) const;
    // Only an exact match of the group counts.
    bool isInTestGroup(const std::string& test, const std::string& group) const;

private:
    std::map<std::string, std::string> groups_;
};

extern engine::Global<SplitTestManager> splitTestManager;
