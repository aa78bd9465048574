#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Global.h"

// The build settings: what kind of build this is and the addresses and
// values it was made with. Start-up may replace the defaults from the
// command line; everything else only reads them.
struct AppConfig {
    // 3 and 5: store builds; 2: release build; 1 and 8: staging builds.
    int build = 1;
    std::string currentVersion = "4.7.00";
    // Service calls go to this address followed by the service path.
    std::string serviceBaseUrl = "https://api.glimmora.example/";
    // Content delivery until the configuration reply names its host.
    std::string cdnFallbackUrl = "https://cdn.glimmora.example/";
    bool logPermission = true;
    bool paymentSandbox = true;

    // Used only in the desktop simulator, which has no native plug-in.
    std::string defaultBundleId = "de.vantrel.glimmora";
    std::string defaultPlatform = "android";
    std::string defaultTargetAppStore = "google";
    std::string simulatorCountry = "de_de";
    std::int64_t simulatorMinDeviceMemory = 9999999;

    bool isStoreBuild() const { return build == 3 || build == 5; }
    bool isReleaseBuild() const { return build == 2 || isStoreBuild(); }
};

extern engine::Global<AppConfig> appConfig;
