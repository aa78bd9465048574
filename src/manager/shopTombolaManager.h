#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The shop tombola (made while its event runs). Until it is built each call is recorded and logged.
class ShopTombolaManager {
public:
    void updateLots(const nlohmann::json& lots);
    void refreshData();

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<ShopTombolaManager> shopTombolaManager;
