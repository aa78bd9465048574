/*
 * Checks the facts the device configuration reports, such as type, platform, memory, locale, notch
 * and orientation, both on a fake phone and in the simulator. Until a test calls phone() it runs
 * as the simulator, whose answers come from the build settings; afterwards the fake plug-in and
 * the runtime's device record supply them. Several tests change these sources midway and ask
 * again, so their steps depend on order. Memory is the exception, as it is stored after the first
 * answer.
 */
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/native/nativeLibs.h"
#include "tests/src/manager/DeviceServicesTest.h"

using nlohmann::json;

namespace {

// Type and platform are separate answers: an android device from the huawei store has the type
// "huawei" but the platform "android", whereas amazon gives "amazon" for both.
struct Platform {
    bool simulator;
    const char* platform;  // the device's, or the build settings' default in the simulator
    const char* store;
    const char* type;
    const char* getPlatform;
    bool android, amazon;
};

class DevicePlatform : public DeviceServicesTest, public ::testing::WithParamInterface<Platform> {};

TEST_P(DevicePlatform, TypeAndPlatformFollowTheStore) {
    const Platform& p = GetParam();
    // No phone() call is made for these rows, so the store and platform can only come from the
    // build settings.
    if (p.simulator) {
        appConfig->defaultPlatform = p.platform;
        appConfig->defaultTargetAppStore = p.store;
    } else {
        phone(p.platform, p.store);
    }
    EXPECT_EQ(deviceConfig->isSimulator(), p.simulator);
    EXPECT_EQ(deviceConfig->getDeviceType(), p.type);
    EXPECT_EQ(deviceConfig->getDeviceInfo()["type"], p.type);
    EXPECT_EQ(deviceConfig->getPlatform(), p.getPlatform);
    EXPECT_EQ(deviceConfig->isAndroidDevice(), p.android);
    EXPECT_EQ(deviceConfig->isAmazonDevice(), p.amazon);
}

// Two simulator rows spell the platform "Android" and "iOS" and expect lower case back, so the
// spelling in the settings does not matter.
INSTANTIATE_TEST_SUITE_P(
    Table, DevicePlatform,
    ::testing::Values(Platform{false, "android", "google", "android", "android", true, false},
                      Platform{false, "android", "amazon", "amazon", "amazon", true, true},
                      Platform{false, "android", "huawei", "huawei", "android", true, false},
                      Platform{false, "ios", "apple", "ios", "ios", false, false},
                      Platform{true, "Android", "google", "android", "android", true, false},
                      Platform{true, "android", "amazon", "amazon", "amazon", true, true},
                      Platform{true, "android", "huawei", "huawei", "android", true, false},
                      Platform{true, "iOS", "apple", "ios", "ios", false, false}));

TEST_F(DeviceServicesTest, HuaweiGoesByTheBundleIdAloneAndNeverInTheSimulator) {
    EXPECT_FALSE(deviceConfig->isHuaweiDevice());
    auto fake = phone("android", "google");
    fake->setBundleId("net.vantrel.glimmora.huawei");
    EXPECT_TRUE(deviceConfig->isHuaweiDevice());
    // The store is still google, so the type stays "android" even though the bundle id makes this
    // a Huawei device. The two answers can differ.
    EXPECT_EQ(deviceConfig->getDeviceType(), "android");
}

TEST_F(DeviceServicesTest, MemoryIsAskedOncePerInstallationUnknownIncluded) {
    appConfig->derive(3);
    auto fake = phone();
    // -1 stands for an unknown size. It is stored like any other answer, so the second question
    // does not reach the plug-in again.
    fake->setTotalDeviceMemory(-1);
    EXPECT_EQ(deviceConfig->totalDeviceMemory(), -1);
    EXPECT_EQ(deviceConfig->totalDeviceMemory(), -1);
    EXPECT_EQ(fake->count("getTotalDeviceMemory"), 1);
    EXPECT_EQ(dataManager->getLocalConfigValue("totalDeviceMemory"), -1);
    EXPECT_EQ(sent("trackGoogleAnalyticsEvent"),
              (std::vector<json>{json({"User Status", "Total Device-Memory", "unkonwn", 0.0})}));
}

TEST_F(DeviceServicesTest, AStoredMemoryValueIsUsedWithoutAsking) {
    auto fake = phone();
    // Stored before the first question, so the value wins and the plug-in is not asked at all.
    dataManager->setLocalConfigValue("totalDeviceMemory", 3072);
    EXPECT_EQ(deviceConfig->totalDeviceMemory(), 3072);
    EXPECT_EQ(fake->count("getTotalDeviceMemory"), 0);
}

TEST_F(DeviceServicesTest, TheSimulatorTakesItsFactsFromTheBuildSettings) {
    EXPECT_EQ(deviceConfig->totalDeviceMemory(), 9999999);
    EXPECT_EQ(deviceConfig->getConnectionType(), 2);
    EXPECT_TRUE(deviceConfig->isWifiConnection());
    EXPECT_EQ(deviceConfig->getDeviceLocale(), "de");
    appConfig->simulatorCountry = "de_CH";
    // The region after the underscore decides, in lower case: "de_CH" gives "ch". An empty setting
    // falls back to "de".
    EXPECT_EQ(deviceConfig->getDeviceLocale(), "ch");
    appConfig->simulatorCountry = "";
    EXPECT_EQ(deviceConfig->getDeviceLocale(), "de");
    EXPECT_FALSE(deviceConfig->isIPhoneX());
    EXPECT_EQ(deviceConfig->getFacebookPlugin(), nullptr);
    EXPECT_FALSE(deviceConfig->isDevEnvironment());  // the store build
    // The answer follows the build derived last, so it can change within one run.
    appConfig->derive(STAGING_BUILD);
    EXPECT_TRUE(deviceConfig->isDevEnvironment());
    appConfig->derive(RELEASE_BUILD);
    EXPECT_FALSE(deviceConfig->isDevEnvironment());
}

TEST_F(DeviceServicesTest, TheDeviceRecordOfASwissDevice) {
    auto fake = phone();
    fake->setResult("getSpecialLocale", "de_CH");
    fake->setDeviceId("hw-1");
    json record = deviceConfig->getDeviceInfo();
    // The whole record is compared, so an extra key would fail too. Its locale is not the special
    // one set above: the record says en_GB while getDeviceLocale() takes "ch" from de_CH.
    EXPECT_EQ(record, json({{"uniqueId", "hw-1"},
                            {"bundleId", "de.vantrel.glimmora"},
                            {"version", appConfig->currentVersion},
                            {"type", "android"},
                            {"locale", "en_GB"}}));
    EXPECT_EQ(deviceConfig->getDeviceLocale(), "ch");
}

TEST_F(DeviceServicesTest, NotchRules) {
    EXPECT_FALSE(deviceConfig->hasNotch());
    { auto m = engine::displayMetrics(); m.safeArea.left = 1; engine::setDisplayMetrics(m); }
    // A left inset of 1 counts as a notch and 0.5 does not, so a fraction left over from scaling
    // is not taken for one.
    EXPECT_TRUE(deviceConfig->hasNotch());  // also in the simulator
    { auto m = engine::displayMetrics(); m.safeArea.left = 0.5; engine::setDisplayMetrics(m); }
    EXPECT_FALSE(deviceConfig->hasNotch());

    auto fake = phone("android");
    fake->setResult("hasNotch", true);
    EXPECT_TRUE(deviceConfig->hasNotch());
    // The safe area is unchanged between the two android checks, so the plug-in's answer alone
    // turns the result.
    fake->setResult("hasNotch", false);
    EXPECT_FALSE(deviceConfig->hasNotch());

    phone("ios", "apple");
    // The model identifier sits inside a longer string, so it has to be found as a part and not by
    // comparing the whole.
    engine::runtime().device().architecture = "hw:iPhone11,2;rev";
    EXPECT_TRUE(deviceConfig->isIPhoneX());
    EXPECT_TRUE(deviceConfig->hasNotch());
    // The platform is still ios here, which shows that this check looks at the model name and not
    // at the platform.
    engine::runtime().device().model = "SM-G973F";
    EXPECT_TRUE(deviceConfig->isSG10());
    EXPECT_EQ(deviceConfig->getNotchWidth(), 14);
}

TEST_F(DeviceServicesTest, OrientationAndTheSystemBars) {
    EXPECT_EQ(deviceConfig->getDeviceOrientation(), "landscapeRight");
    // Until an orientation event arrives the answer is "landscapeRight"; the event then replaces
    // it.
    engine::runtime().dispatchSystemEvent({engine::SystemEventType::Orientation, "portrait"});
    EXPECT_EQ(deviceConfig->getDeviceOrientation(), "portrait");

    auto fake = phone("android");
    deviceConfig->hideSystemStatusBarUI();
    EXPECT_EQ(fake->count("hideSystemUI"), 0);
    // The first call did nothing because the bars were not in the "default" mode. Only in that
    // mode is the plug-in asked to hide them.
    engine::runtime().device().systemUiMode = "default";
    deviceConfig->hideSystemStatusBarUI();
    EXPECT_EQ(fake->count("hideSystemUI"), 1);
    // Hiding the bars is optional, so an exception from the plug-in must not reach the caller.
    fake->onCall("hideSystemUI", [](const json&) -> json { throw std::runtime_error("no"); });
    EXPECT_NO_THROW(deviceConfig->hideSystemStatusBarUI());
}

}  // namespace
