#pragma once

#include <optional>
#include <string>

// The store product ids of the running store and edition: price ids ("499")
// and inventory slugs turned into the ids the store sells them under. The
// store follows the device profile's platform and target store; the edition
// follows the bundle id the native plug-in reports. These are storeHelper's
// mapping functions, kept in the service layer because the shop data maps
// its packages with them.
namespace productids {

// Absent in, absent out. productType "offer" adds the "offer_" prefix; on
// any other platform or Android store the id comes back unchanged.
std::optional<std::string> getMappedProductId(const std::optional<std::string>& productIdentifier,
                                              const std::string& productType = {});
// "_2" on Apple devices, except in the Cindral and Zentrix editions.
std::string getProductPriceExtension();
// "" for an empty slug. additionalDE asks for the German store variant of the
// default edition on Apple devices.
std::string getMappedInventoryProductId(const std::string& productIdentifier, bool additionalDE = false);
// The mapped "offer" id of a price id, the price extension appended first.
std::optional<std::string> offerIdForPrice(const std::string& priceId);

// The prefix and suffix of the configuration-style ids ("appstore_" + id +
// "_glimmora"): Google, Amazon, or every other device.
struct ConfigIdParts {
    std::string prefix;
    std::string suffix;
};
ConfigIdParts configIdParts();

// The bundle id the native plug-in reports; the edition's own without one.
std::string bundleId();
bool onApple();
// "google", "amazon", "huawei" or another target store, on Android only;
// "" elsewhere.
std::string androidStore();

}  // namespace productids
