#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The content-delivery base. Until it is built the "config" reply is only
// recorded and logged.
class CdnManager {
public:
    void onSuccessCDNInformation(const nlohmann::json& reply);

    // What was handed to it so far (tests read these), as JSON text.
    std::vector<std::string> configReplies;
};

extern engine::Global<CdnManager> cdnManager;
