#pragma once

#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// Feature asset packs. Until they are built the state check answers as for a
// pack without a record (not ready) unless a test names the pack ready.
class AssetFeatureLoadManager {
public:
    // {featureInfo, ready, ...}; featureInfo is {name, version}.
    nlohmann::json checkFeatureInfoState(const std::string& name, const std::string& version) const;

    // The stand-in's state (tests set this).
    std::set<std::string> readyPacks;
};

extern engine::Global<AssetFeatureLoadManager> assetFeatureLoadManager;
