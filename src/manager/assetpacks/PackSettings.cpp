#include "src/manager/assetpacks/PackSettings.h"

#include "src/manager/dataManager.h"

engine::Global<PackSettings> packSettings;

EditionAssetSetting currentAssetSetting() {
    // Every edition key without an entry of its own uses the default record.
    const std::string edition = dataManager->getBundleName();
    if (edition == "universalapp") return {"tolvane", ""};
    if (edition == "ambrelle") return {"ambrelle", ""};
    if (edition == "pennacor") return {"pennacor", ""};
    if (edition == "festrune") return {"festrune", ""};
    return {"", ""};
}
