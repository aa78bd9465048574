/*
 * Builds store product ids by wrapping a price id or inventory slug in the running store's prefix
 * and suffix. Each call reads the device profile, dataManager and the native plug-in anew, and
 * nothing is cached. bundleId() supplies the Amazon prefix and, through appleEditionKey(), most of
 * the Apple suffixes.
 */
#include "src/manager/storehelper/productIds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/native/NativePlugin.h"
#include "src/manager/dataManager.h"

namespace productids {
namespace {

const engine::DeviceProfile& device() { return engine::runtime().device(); }

// The third dot-separated part of the bundle id ("de.vantrel.glimmora" gives
// "glimmora"); the edition key when the id has fewer parts.
std::string appleEditionKey() {
    const std::string id = bundleId();
    auto first = id.find('.');
    auto second = first == std::string::npos ? std::string::npos : id.find('.', first + 1);
    if (second == std::string::npos) return dataManager->getBundleName();
    auto third = id.find('.', second + 1);
    // Stops at a third dot if there is one: "a.b.c.d" gives "c", as does "a.b.c".
    return id.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
}

}  // namespace

std::string bundleId() {
    auto& plugin = engine::platform::nativePlugin();
    std::string id = plugin.present() ? plugin.getBundleId() : std::string();
    return id.empty() ? dataManager->getBundleId() : id;
}

bool onApple() { return device().platform == "ios"; }

std::string androidStore() { return device().platform == "android" ? device().targetStore : std::string(); }

std::optional<std::string> getMappedProductId(const std::optional<std::string>& productIdentifier,
                                              const std::string& productType) {
    if (!productIdentifier) return std::nullopt;
    // With type "offer", "499" becomes "offer_499" and on Google ends as "offer_499_playstore".
    const std::string id = (productType == "offer" ? "offer_" : "") + *productIdentifier;
    if (onApple()) return id + "_appstore_" + appleEditionKey();
    const std::string store = androidStore();
    if (store == "google") return id + "_playstore";
    if (store == "huawei") return id + "_huawei";
    if (store == "amazon") return bundleId() + "." + id + "_amazon_appstore";
    // Returns the input rather than id, so the "offer_" prefix is dropped here as well.
    return productIdentifier;
}

std::string getProductPriceExtension() {
    if (!onApple() || dataManager->isCindral() || dataManager->isZentrixApp()) return {};
    return "_2";
}

std::optional<std::string> offerIdForPrice(const std::string& priceId) {
    // On an Apple device with the "_2" extension, "499" becomes "offer_499_2_appstore_" and the
    // edition key.
    return getMappedProductId(priceId + getProductPriceExtension(), "offer");
}

std::string getMappedInventoryProductId(const std::string& productIdentifier, bool additionalDE) {
    if (productIdentifier.empty()) {
        engine::log::error("storeHelper.getMappedInventoryProductId: no inventory slug");
        return {};
    }
    std::string x = productIdentifier;
    std::replace(x.begin(), x.end(), '-', '_');
    // Dashes are replaced first, so "inv-gold" becomes "inv_gold" and gets no second prefix, while
    // "gold-pack" becomes "inv_gold_pack".
    if (x.find("inv_") == std::string::npos) x = "inv_" + x;
    // Tests for anything but Android, not onApple(), so every other platform gets an "appstore_"
    // id here, whereas getMappedProductId leaves such ids unchanged.
    if (device().platform != "android") {
        std::string ending;
        if (dataManager->isTolvaneApp()) {
            ending = "universalapp";
        } else if (dataManager->isSorvaneApp()) {
            ending = "ambrelle";
        } else {
            ending = appleEditionKey();
            // The flag matters only for the "glimmora" key; other editions ignore it.
            if (ending == "glimmora" && additionalDE) ending = "glimmorade";
        }
        return "appstore_" + x + "_" + ending;
    }
    const std::string store = device().targetStore;
    if (store == "google") return "playstore_" + x;
    if (store == "huawei") return "huawei_" + x;
    // Only Amazon ids carry the bundle id in front.
    if (store == "amazon") return bundleId() + ".amazon_appstore_" + x;
    return x;
}

ConfigIdParts configIdParts() {
    const std::string store = device().targetStore;
    if (store == "google") return {"playstore_", ""};
    if (store == "amazon") return {bundleId() + ".amazon_appstore_", ""};
    // Takes dataManager's bundle name directly, so this suffix does not follow the native bundle
    // id as appleEditionKey() does.
    return {"appstore_", "_" + dataManager->getBundleName()};
}

}  // namespace productids
