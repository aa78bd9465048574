/*
 * Opens the pages outside the app that a teaser can lead to, the store page and the Facebook
 * group. Both read their targets from the build settings, the device and the server configuration,
 * and pass them to the platform's URL opener.
 */
#include "src/manager/teasermanager/OutsideLinks.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/url/UrlOpener.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/firebaseManager.h"

namespace {

// A server value that may come as text or as a number.
std::string textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // A whole number such as 1234 becomes "1234"; other kinds, null included, become empty text.
    if (value.is_number_integer() || value.is_number_unsigned()) return value.dump();
    return {};
}

}  // namespace

void openStorePage() {
    auto& urls = engine::platform::urls();
    if (deviceConfig->isAndroidDevice()) {
        const std::string bundleId = engine::platform::nativePlugin().getBundleId();
        const std::string store = deviceConfig->getTargetAppStore();
        if (store == "google") urls.openURL(appConfig->playStoreHost + "/store/apps/details?id=" + bundleId);
        if (store == "amazon") urls.openURL(appConfig->amazonAppLink + bundleId);
        // Android is finished here whichever store was named, so a third store opens nothing.
        return;
    }
    if (engine::runtime().device().platform != "ios") return;
    urls.showStoreSheet(textOf(dataManager->getConfigValue("apple_store_id")));
}

void openFacebookFanPage() {
    const std::string country = dataManager->getCountryCode();
    const nlohmann::json& pages = dataManager->getConfigValue("facebookFanPage");
    // contains() has to come first, because operator[] on a const object needs the key to exist.
    const std::string groupId = pages.is_object() && pages.contains(country) ? textOf(pages[country]) : std::string();
    if (groupId.empty()) return;
    // Tracked only once a group is known, so taps that lead nowhere are not counted.
    firebaseManager->trackEvent("facebookfanpagebutton", nlohmann::json{{"locale", country}});
    auto& urls = engine::platform::urls();
    const std::string appLink = appConfig->facebookGroupAppLink + groupId;
    if (urls.canOpenURL(appLink)) {
        urls.openURL(appLink);
    } else {
        urls.openURL(appConfig->facebookMobileHost + "/groups/" + groupId);
    }
}
