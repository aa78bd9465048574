#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The personal jackpot. Until it is built each call is recorded and logged.
class PJPManagerClass {
public:
    // The feature "personal-jackpots".
    bool isEnabled() const;
    void newLuckyNumberAdded(const nlohmann::json& number);
    void onSocketEvent(const nlohmann::json& payload);
    void showWinnerNotification(const nlohmann::json& payload);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<PJPManagerClass> PJPManager;
