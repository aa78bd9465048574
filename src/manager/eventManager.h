#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The live-event list and its feature managers. Until it is built each call is recorded and logged.
class EventManager {
public:
    void refreshFromServer(const nlohmann::json& events);
    std::string getSpinPointIcon();
    std::string getSpinPointIcon(const nlohmann::json& group);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<EventManager> eventManager;
