/*
 * Checks how the app's short product names become the ids each store knows. The result depends on
 * three things that use() sets together: the platform, the target store and the bundle id of the
 * edition. Tables of devices then run through storeHelper's product and inventory mappings and
 * through productids::configIdParts. The expected ids are written out in full, because they have
 * to match the stores' own lists letter by letter.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/dataManager.h"
#include "src/manager/storeHelper.h"
#include "src/manager/storehelper/productIds.h"
#include "tests/support/AppTest.h"

namespace {

// A device of one store running one edition: the profile's platform and
// target store, the bundle id the plug-in reports and the edition's own.
struct Device {
    const char* platform;
    const char* store;
    const char* bundleId;
};

class ProductIdsTest : public AppTest {
protected:
    // Turns the running app into the given device. The bundle id is set twice, as the app's
    // default and as the plug-in's answer, so both sources agree on the edition.
    void use(const Device& device) {
        engine::runtime().device().platform = device.platform;
        engine::runtime().device().targetStore = device.store;
        dataManager->setDefaultBundleId(device.bundleId);
        // Copied into a string that the handler owns, so the handler doesn't depend on the Device
        // passed in.
        std::string bundle = device.bundleId;
        plugin_->onCall("getBundleId", [bundle](const nlohmann::json&) { return nlohmann::json(bundle); });
    }

    // Installed while the fixture is constructed, so the plug-in is there before a test body calls
    // use().
    std::shared_ptr<engine::platform::FakeNativePlugin> plugin_ = engine::platform::FakeNativePlugin::install();
};

// The default edition on Apple is the one device here with a price extension, "_2", and with a
// separate German inventory id.
constexpr Device kApple{"ios", "apple", "de.vantrel.glimmora"};
constexpr Device kGoogle{"android", "google", "de.vantrel.glimmora"};
constexpr Device kHuawei{"android", "huawei", "de.vantrel.glimmora"};
constexpr Device kAmazon{"android", "amazon", "de.vantrel.glimmora"};
// Another edition on the same store: the last part of the bundle id becomes the suffix and there
// is no price extension.
constexpr Device kCindralApple{"ios", "apple", "de.vantrel.cindral"};
constexpr Device kZentrixApple{"ios", "apple", "net.blumvale.vuzidi"};
// A target store without a mapping of its own: its ids stay as they were given.
constexpr Device kOtherAndroid{"android", "samsung", "de.vantrel.glimmora"};
// Neither ios nor android. Product ids stay bare although the target store is google, while
// inventory ids take Apple's form.
constexpr Device kDesktop{"linux", "google", "de.vantrel.glimmora"};

// The ids one device must produce, each for the call named beside it.
struct IdCase {
    Device device;
    const char* extension;  // getProductPriceExtension
    const char* plain;      // getMappedProductId("499")
    const char* offer;      // the caller's "499" + extension as an offer
    const char* inventory;  // getMappedInventoryProductId("inv_dice_roll_paid_499")
    // The same inventory id asked for with the second argument true; it differs from the plain one
    // only on kApple and kDesktop, where "de" is added at the end.
    const char* inventoryDE;
};

TEST_F(ProductIdsTest, IdsFollowPlatformStoreAndEdition) {
    // The parts sit in different places by store. Apple and Google put the store's name behind a
    // product id but in front of an inventory id, and Apple adds the edition at the very end.
    // Amazon puts the whole bundle id in front of both. On kOtherAndroid and kDesktop even the
    // "offer" type adds nothing, so the offer is "499" again.
    const IdCase cases[] = {
        {kApple, "_2", "499_appstore_glimmora", "offer_499_2_appstore_glimmora",
         "appstore_inv_dice_roll_paid_499_glimmora", "appstore_inv_dice_roll_paid_499_glimmorade"},
        {kGoogle, "", "499_playstore", "offer_499_playstore", "playstore_inv_dice_roll_paid_499",
         "playstore_inv_dice_roll_paid_499"},
        {kHuawei, "", "499_huawei", "offer_499_huawei", "huawei_inv_dice_roll_paid_499", "huawei_inv_dice_roll_paid_499"},
        {kAmazon, "", "de.vantrel.glimmora.499_amazon_appstore", "de.vantrel.glimmora.offer_499_amazon_appstore",
         "de.vantrel.glimmora.amazon_appstore_inv_dice_roll_paid_499",
         "de.vantrel.glimmora.amazon_appstore_inv_dice_roll_paid_499"},
        {kCindralApple, "", "499_appstore_cindral", "offer_499_appstore_cindral",
         "appstore_inv_dice_roll_paid_499_cindral", "appstore_inv_dice_roll_paid_499_cindral"},
        {kZentrixApple, "", "499_appstore_vuzidi", "offer_499_appstore_vuzidi", "appstore_inv_dice_roll_paid_499_vuzidi",
         "appstore_inv_dice_roll_paid_499_vuzidi"},
        {kOtherAndroid, "", "499", "499", "inv_dice_roll_paid_499", "inv_dice_roll_paid_499"},
        {kDesktop, "", "499", "499", "appstore_inv_dice_roll_paid_499_glimmora",
         "appstore_inv_dice_roll_paid_499_glimmorade"},
    };
    for (const auto& c : cases) {
        // Names the device in a failure message, since all rows share the same lines below.
        SCOPED_TRACE(std::string(c.device.platform) + "/" + c.device.store + "/" + c.device.bundleId);
        use(c.device);
        EXPECT_EQ(storeHelper->getProductPriceExtension(), c.extension);
        EXPECT_EQ(storeHelper->getMappedProductId(std::string("499")), std::optional<std::string>(c.plain));
        // The caller adds the extension before mapping. On kApple "499" becomes "499_2" and then
        // "offer_499_2_appstore_glimmora"; where the extension is empty it stays "499".
        EXPECT_EQ(storeHelper->getMappedProductId("499" + storeHelper->getProductPriceExtension(), "offer"),
                  std::optional<std::string>(c.offer));
        EXPECT_EQ(storeHelper->getMappedInventoryProductId("inv_dice_roll_paid_499"), c.inventory);
        EXPECT_EQ(storeHelper->getMappedInventoryProductId("inv_dice_roll_paid_499", true), c.inventoryDE);
        // No id in gives no id out, with or without a type, instead of a prefix and suffix around
        // nothing.
        EXPECT_EQ(storeHelper->getMappedProductId(std::nullopt), std::nullopt);
        EXPECT_EQ(storeHelper->getMappedProductId(std::nullopt, "offer"), std::nullopt);
    }
}

// Dashes become underscores and "inv_" is put in front only where it is missing, so
// "inv_dice-roll" doesn't end up with two. An empty slug stays empty and gets no store prefix.
TEST_F(ProductIdsTest, InventorySlugsAreNormalisedOnce) {
    use(kGoogle);
    EXPECT_EQ(storeHelper->getMappedInventoryProductId("dice-roll-paid-499"), "playstore_inv_dice_roll_paid_499");
    EXPECT_EQ(storeHelper->getMappedInventoryProductId("inv_dice-roll"), "playstore_inv_dice_roll");
    EXPECT_EQ(storeHelper->getMappedInventoryProductId(""), "");
}

// The prefix and suffix around configuration ids follow a coarser rule than the product ids:
// huawei gets Apple's parts here, although its product ids end in "_huawei".
TEST_F(ProductIdsTest, ConfigurationIdPrefixAndSuffix) {
    struct Case {
        Device device;
        const char* prefix;
        const char* suffix;
    };
    const Case cases[] = {
        {kGoogle, "playstore_", ""},
        {kAmazon, "de.vantrel.glimmora.amazon_appstore_", ""},
        {kApple, "appstore_", "_glimmora"},
        {kHuawei, "appstore_", "_glimmora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.store);
        use(c.device);
        auto parts = productids::configIdParts();
        EXPECT_EQ(parts.prefix, c.prefix);
        EXPECT_EQ(parts.suffix, c.suffix);
    }
}

}  // namespace
