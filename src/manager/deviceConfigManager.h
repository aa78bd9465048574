#pragma once

#include <string>

#include "engine/core/Global.h"

// Facts about the device. Until the device configuration is built this
// answers only what the player-state store asks, from the engine's device
// profile.
class DeviceConfigManager {
public:
    // The device's short locale: its language through localeLongToShort;
    // "de" when the profile names none.
    std::string getDeviceLocale() const;
    bool isAndroidDevice() const;
};

extern engine::Global<DeviceConfigManager> deviceConfig;
