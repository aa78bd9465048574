#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"

// The piggy bank. Until it is built each call is recorded and logged, and
// `init` answers at once.
class PiggyBankManager : public RecordedCalls {
public:
    PiggyBankManager() : RecordedCalls("piggyBankManager") {}
    // The feature "piggybankNew".
    bool isFeatureEnabled() const;
    void init(std::function<void()> callback);
    void setState(const nlohmann::json& status);
    void setCharge(const nlohmann::json& charge);
    void setValue(const nlohmann::json& value);

    // The stand-in's state (tests set and read these).
    int inits = 0;
};

extern engine::Global<PiggyBankManager> piggyBankManager;
