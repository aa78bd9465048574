#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The piggy bank. Until it is built each call is recorded and logged.
class PiggyBankManager {
public:
    void setState(const nlohmann::json& status);
    void setCharge(const nlohmann::json& charge);
    void setValue(const nlohmann::json& value);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<PiggyBankManager> piggyBankManager;
