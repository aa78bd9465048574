#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The piggy bank. Until it is built each call is recorded and logged, and
// `init` answers at once.
class PiggyBankManager {
public:
    // The feature "piggybankNew".
    bool isFeatureEnabled() const;
    void init(std::function<void()> callback);
    void setState(const nlohmann::json& status);
    void setCharge(const nlohmann::json& charge);
    void setValue(const nlohmann::json& value);

    // What was asked of it so far: "method [arguments]" (tests read these).
    std::vector<std::string> calls;
    int inits = 0;

private:
    void record(const char* method);
    void record(const char* method, const nlohmann::json& args);
};

extern engine::Global<PiggyBankManager> piggyBankManager;
