#pragma once

#include <string>

#include "engine/core/Global.h"

// The build and edition values the asset packs are fetched by. Start-up may
// replace the defaults; tests set them directly.
struct PackSettings {
    // Non-release builds fetch packs from here followed by "mobile/app/"; an
    // address ending in "/".
    std::string developmentStorageUrl = "https://storage.glimmora.example/";
    // The suffix of resource pictures. It is always empty in this app, which
    // also means the HD pack is never needed; tests give "@4x".
    std::string imageSuffix;
};

extern engine::Global<PackSettings> packSettings;

// The running edition's asset setting: the bundle part of the HD pack's zip
// name and of the feature packs' zip names ("" for most editions).
struct EditionAssetSetting {
    std::string hdAssetBundle;
    std::string hdAssetFeatureBundle;
};

EditionAssetSetting currentAssetSetting();
