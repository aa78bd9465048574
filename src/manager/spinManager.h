#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The spins-1500 fill bar. Until it is built each call is recorded and logged.
class SpinManager {
public:
    void setSpin1500AmountIfEmpty(const nlohmann::json& count);
    void setSpin1500TimeLeft(const nlohmann::json& seconds);
    void setMaxSpinAmount(const nlohmann::json& max);
    void setTimeUpdateNeeded();
    void updateSpins1500(const nlohmann::json& timeleft, const nlohmann::json& amount, const nlohmann::json& max);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<SpinManager> spinManager;
