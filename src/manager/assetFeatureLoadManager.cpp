#include "src/manager/assetFeatureLoadManager.h"

#include <nlohmann/json.hpp>

engine::Global<AssetFeatureLoadManager> assetFeatureLoadManager;

nlohmann::json AssetFeatureLoadManager::checkFeatureInfoState(const std::string& name,
                                                              const std::string& version) const {
    bool ready = readyPacks.count(name) > 0;
    return {{"featureInfo", {{"name", name}, {"version", version}}},
            {"zipFileExists", ready},
            {"brokenFiles", nlohmann::json::array()},
            {"fileVersionChanged", false},
            {"needRepairFiles", false},
            {"needLoadingZipFile", !ready},
            {"ready", ready}};
}
