/*
 * Answers questions about the device from the runtime's profile and the native plug-in, or from
 * the build settings in the simulator. Most answers are worked out anew on each call; the memory
 * size, the last init reply and the orientation are held here. The orientation follows system
 * events, and the reply arrives through initDevice, which passes it on to the data manager before
 * its caller continues.
 */
#include "src/manager/deviceConfigManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/signin/Facebook.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "src/manager/localizationManager.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/native/nativeLibs.h"

engine::Global<DeviceConfigManager> deviceConfig;

namespace {

using engine::platform::nativePlugin;

const engine::DeviceProfile& profile() { return engine::runtime().device(); }

std::string lowerCased(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Matched as parts of the architecture text, so an identifier counts even with other text around
// it.
constexpr std::array<std::string_view, 9> kNotchedIPhones{"iPhone10,3", "iPhone10,6", "iPhone11,8",
                                                          "iPhone11,2", "iPhone11,6", "iPhone11,4",
                                                          "iPhone12,1", "iPhone12,3", "iPhone12,5"};

constexpr const char* kMemoryKey = "totalDeviceMemory";

}  // namespace

DeviceConfigManager::DeviceConfigManager() {
    // The listener holds a raw this and can outlive the manager. The weak token expires with
    // alive_, and the handler then returns before touching a member.
    std::weak_ptr<int> alive = alive_;
    // Kept by the runtime until its reset; the token guards a late event.
    engine::runtime().addSystemListener([this, alive](const engine::SystemEvent& event) {
        if (alive.expired() || event.type != engine::SystemEventType::Orientation) return;
        orientation_ = event.orientation;
    });
}

DeviceConfigManager::~DeviceConfigManager() = default;

bool DeviceConfigManager::isSimulator() const { return profile().isSimulator(); }

std::string DeviceConfigManager::getPlatform() const {
    // The store is asked only for Android, so a store of "amazon" on another platform still gives
    // "ios". A Huawei build is plain "android" here; getDeviceType tells it apart.
    if (!isAndroidDevice()) return "ios";
    return isAmazonDevice() ? "amazon" : "android";
}

bool DeviceConfigManager::isAndroidDevice() const {
    if (isSimulator()) return lowerCased(appConfig->defaultPlatform) == "android";
    return profile().platform == "android";
}

std::string DeviceConfigManager::getTargetAppStore() const {
    return isSimulator() ? lowerCased(appConfig->defaultTargetAppStore) : profile().targetStore;
}

bool DeviceConfigManager::isAmazonDevice() const { return getTargetAppStore() == "amazon"; }

bool DeviceConfigManager::isHuaweiDevice() const {
    // Decided by the bundle id rather than the target store, and false in the simulator before the
    // plug-in is asked.
    return !isSimulator() && nativePlugin().getBundleId() == "net.vantrel.glimmora.huawei";
}

std::string DeviceConfigManager::getDeviceType() const {
    std::string platform = isSimulator() ? lowerCased(appConfig->defaultPlatform) : profile().platform;
    // The simulator hands back its default platform in lower case, whatever it is, while a real
    // device that is not Android becomes "ios". A simulator set to "Android" with the store
    // "Huawei" passes this line and ends as "huawei".
    if (platform != "android") return isSimulator() ? platform : "ios";
    std::string store = getTargetAppStore();
    if (store == "amazon" || store == "huawei") return store;
    return "android";
}

std::string DeviceConfigManager::getDeviceModel() const { return profile().model; }
std::string DeviceConfigManager::getDeviceName() const { return profile().name; }
std::string DeviceConfigManager::getArchitectureInfo() const { return profile().architecture; }

bool DeviceConfigManager::isIPhoneX() const {
    if (isSimulator()) return false;
    const std::string& arch = profile().architecture;
    return std::any_of(kNotchedIPhones.begin(), kNotchedIPhones.end(), [&](std::string_view id) {
        return contains(arch, id);
    });
}

// A part of the model name is enough: "SM-G973F" contains "G97" and matches.
bool DeviceConfigManager::isSG10() const { return !isSimulator() && contains(profile().model, "G97"); }

bool DeviceConfigManager::hasNotch() const {
    if (isIPhoneX()) return true;
    if (!isSimulator() && profile().platform == "android" && nativePlugin().hasNotch()) return true;
    // The first two tests are false in the simulator, so there the left safe-area inset alone
    // decides: 0.5 is no notch, 1 is one.
    return engine::displayMetrics().safeArea.left >= 1;
}

std::int64_t DeviceConfigManager::totalDeviceMemory() {
    // The simulator's figure is neither cached nor stored, so a changed build setting shows at
    // once.
    if (isSimulator()) return appConfig->simulatorMinDeviceMemory;
    // Here -1 means both "not read yet" and "unknown". If the plug-in answers -1, that is stored
    // too, and a later call finds it as a whole number and returns it without asking the device
    // again.
    if (memory_ != -1) return memory_;
    nlohmann::json stored = dataManager->getLocalConfigValue(kMemoryKey);
    if (stored.is_number_integer()) {
        memory_ = stored.get<std::int64_t>();
        return memory_;
    }
    if (!stored.is_null()) engine::log::warn("the stored device memory is not a whole number; asking the device");
    memory_ = nativePlugin().getTotalDeviceMemory();
    // Tracked only when the plug-in had to be asked; a stored value returns earlier, which keeps
    // the event from repeating on each start.
    googleAnalyticsManager->trackEvent("User Status", "Total Device-Memory",
                                       memory_ == -1 ? std::string("unkonwn") : std::to_string(memory_), 0);
    dataManager->setLocalConfigValue(kMemoryKey, memory_);
    return memory_;
}

int DeviceConfigManager::getConnectionType() const {
    return isSimulator() ? 2 : nativePlugin().getConnectionType();
}

std::string DeviceConfigManager::getDeviceLocale() const {
    std::string locale = isSimulator() ? appConfig->simulatorCountry : nativePlugin().getSpecialLocale();
    // Without a locale the answer is "de" directly, as there is nothing to shorten.
    if (locale.empty()) return "de";
    return LocalizationManager::localeLongToShort(locale);
}

nlohmann::json DeviceConfigManager::getDeviceInfo() const {
    return {{"uniqueId", nativeLibs->getDeviceId()},
            {"bundleId", dataManager->getBundleId()},
            {"version", appConfig->currentVersion},
            {"type", getDeviceType()},
            {"locale", localizationManager->getLocaleLong()}};
}

void DeviceConfigManager::initDevice(std::function<void()> onComplete) {
    nlohmann::json record = getDeviceInfo();
    // The field named "store" carries the short locale, not the app store.
    record["store"] = getDeviceLocale();
    std::weak_ptr<int> alive = alive_;
    connectionManager->initDeviceData(record, [this, alive, onComplete](const nlohmann::json& reply) {
        // A reply that comes after the manager is gone is dropped whole, and onComplete is not
        // called either.
        if (alive.expired()) return;
        // The reply, the country and the configuration are set in this order before onComplete, so
        // the caller can read all three there.
        initReply_ = std::make_unique<nlohmann::json>(reply);
        std::string country = engine::json::getString(reply, "countryCode", {}, "init reply");
        // A reply without a country code leaves the one set earlier untouched.
        if (!country.empty()) dataManager->setCountryCode(lowerCased(country));
        dataManager->setConfig(reply);
        if (onComplete) onComplete();
    });
}

const nlohmann::json& DeviceConfigManager::getDeviceConfigData() const {
    // The result is a reference, so the null returned before the first reply has to outlive the
    // call. A further init reply replaces the held object, and references taken before it are then
    // invalid.
    static const nlohmann::json none;
    return initReply_ ? *initReply_ : none;
}

bool DeviceConfigManager::isDevEnvironment() const { return !appConfig->isReleaseBuild; }

void DeviceConfigManager::hideSystemStatusBarUI() {
    try {
        // Recorded in the simulator as well; the native call below is made only on Android, and
        // not when the profile already says "immersiveSticky".
        engine::runtime().systemUi().record("statusBar:hidden");
        if (!isSimulator() && profile().platform == "android" && profile().systemUiMode != "immersiveSticky") {
            nativePlugin().hideSystemUI();
        }
    } catch (...) {
        // A failure here is only logged, so the caller carries on with the bars showing.
        engine::log::debug("hiding the system bars failed");
    }
}

engine::platform::Facebook* DeviceConfigManager::getFacebookPlugin() const {
    return isSimulator() ? nullptr : &engine::platform::facebook();
}
