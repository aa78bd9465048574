#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

namespace engine::platform {
class Facebook;
}

// The app's one source of facts about the device: platform and store, the
// environment (device or simulator), memory, connection, notch, locale,
// model and orientation. It also makes the device's first call to the game
// server, "init", whose reply is the server configuration. In the simulator,
// which has no native plug-in, the facts come from the build settings.
class DeviceConfigManager {
public:
    static constexpr double kNotchWidth = 14;

    DeviceConfigManager();
    ~DeviceConfigManager();
    DeviceConfigManager(const DeviceConfigManager&) = delete;
    DeviceConfigManager& operator=(const DeviceConfigManager&) = delete;

    bool isSimulator() const;
    // "amazon", "android" or "ios".
    std::string getPlatform() const;
    bool isAndroidDevice() const;
    bool isAmazonDevice() const;
    bool isHuaweiDevice() const;
    // "apple", "google", "amazon" or "huawei"; the build settings' default
    // store in the simulator.
    std::string getTargetAppStore() const;
    // The platform as the server knows it: "android", "amazon", "huawei" or "ios".
    std::string getDeviceType() const;

    std::string getDeviceModel() const;
    std::string getDeviceName() const;
    std::string getArchitectureInfo() const;
    bool isIPhoneX() const;
    bool isSG10() const;
    bool hasNotch() const;
    double getNotchWidth() const { return kNotchWidth; }

    // Megabytes, -1 when unknown. The plug-in is asked once per installation.
    std::int64_t totalDeviceMemory();
    int getConnectionType() const;  // 2: Wi-Fi
    bool isWifiConnection() const { return getConnectionType() == 2; }

    // The short locale of the device ("de", "at", "ch", ...).
    std::string getDeviceLocale() const;
    // The device record without `store`: uniqueId, bundleId, version, type, locale.
    nlohmann::json getDeviceInfo() const;
    // Posts the record with `store` to "init", keeps the reply, stores its
    // country code and hands it to the configuration store, then onComplete.
    // Failures are the service call's: onComplete waits for a success.
    void initDevice(std::function<void()> onComplete);
    // The last "init" reply; null before the first.
    const nlohmann::json& getDeviceConfigData() const;

    bool isDevEnvironment() const;
    void hideSystemStatusBarUI();
    // nullptr in the simulator.
    engine::platform::Facebook* getFacebookPlugin() const;
    const std::string& getDeviceOrientation() const { return orientation_; }

private:
    std::int64_t memory_ = -1;
    std::unique_ptr<nlohmann::json> initReply_;
    std::string orientation_ = "landscapeRight";
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

extern engine::Global<DeviceConfigManager> deviceConfig;
