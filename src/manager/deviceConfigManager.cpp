#include "src/manager/deviceConfigManager.h"

#include "engine/core/Runtime.h"
#include "src/manager/localizationManager.h"

engine::Global<DeviceConfigManager> deviceConfig;

std::string DeviceConfigManager::getDeviceLocale() const {
    const std::string& language = engine::runtime().device().language;
    if (language.empty()) return "de";
    return LocalizationManager::localeLongToShort(language);
}

bool DeviceConfigManager::isAndroidDevice() const { return engine::runtime().device().platform == "android"; }
