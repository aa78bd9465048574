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
