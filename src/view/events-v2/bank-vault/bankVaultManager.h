#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/recordedCalls.h"
#include "utils/JsonBox.h"

// The bank vault, made when its event first starts it. Until it is built
// each call is recorded and logged, and its raffle events are what a test
// sets (none otherwise).
class BankVaultManager : public RecordedCalls {
public:
    BankVaultManager();
    void init(const nlohmann::json& outputData);
    // Its synthetic raffle events, a list.
    nlohmann::json getEventConfig() const;
    // Opened by a teaser action; recorded until the feature is built.
    // An empty view opens the vault's first view.
    void showVaultOverlay(const std::string& view = {});

    JsonBox raffleEvents;  // tests set it
};

extern engine::Global<BankVaultManager> bankVaultManager;
