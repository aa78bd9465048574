/*
 * Checks which analytics and attribution events reach the native plug-in for a given build,
 * platform, store, tracking switch and bundle. A table of rows runs one event through each sender
 * against a fake phone and compares the calls the fake recorded with the row's expectations.
 * Separate tests cover the stored switch, the error events and the desktop, where no fake phone is
 * attached. The build is derived first in each test, since the senders' decisions depend on it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "src/manager/analyticsManager.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/googleAnalyticsManager.h"
#include "tests/src/manager/DeviceServicesTest.h"

using nlohmann::json;

namespace {

constexpr const char* kMain = "de.vantrel.glimmora";
constexpr const char* kOther = "net.vantrel.glimmora.huawei";

// The first five members set the scene and the last five are the expected outcome. Filling and
// sending are kept apart for Firebase because they can differ: build 2 on google fills the
// parameters and still sends nothing.
struct Gate {
    int build;
    const char* platform;
    const char* store;
    bool switchOn;
    const char* bundle;
    // What goes out:
    bool firebaseFilled, firebaseSent, webAnalytics, gameAnalytics, attribution;
};

// GoogleTest prints the parameter of a failing case through this operator and would otherwise show
// raw bytes. It stands in the same namespace as Gate so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& os, const Gate& g) {
    return os << "build " << g.build << " " << g.platform << "/" << g.store << " switch " << g.switchOn << " "
              << g.bundle;
}

class AnalyticsGating : public DeviceServicesTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(AnalyticsGating, EachSenderDecidesByBuildStoreSwitchAndBundle) {
    const Gate& g = GetParam();
    appConfig->derive(g.build);
    auto fake = phone(g.platform, g.store);
    fake->setBundleId(g.bundle);
    firebaseManager->setEnabledTracking(g.switchOn);
    // The player has to be set before the first event, because level 12 and wallet 5000 are
    // expected among the filled parameters.
    givePlayer(12, 5000);

    json params = json::object();
    // trackEvent() writes the category, level and wallet into the caller's object, so params is
    // inspected afterwards even when nothing was sent.
    firebaseManager->trackEvent("shop_open", params, "shop");
    json filled{{"category", "shop"}, {"level", 12}, {"wallet", 5000}};
    EXPECT_EQ(params, g.firebaseFilled ? filled : json::object());
    auto firebase = fake->argsOf("trackFirebaseEvent");
    ASSERT_EQ(firebase.size(), g.firebaseSent ? 1u : 0u);
    if (g.firebaseSent) {
        EXPECT_EQ(firebase[0][0], "shop_open");
        // The plug-in receives the parameters as JSON text. Parsing it back makes the comparison
        // independent of key order.
        EXPECT_EQ(json::parse(firebase[0][1].get<std::string>()), filled);
    }

    googleAnalyticsManager->trackEvent("Userflow", "login", "", 0);
    EXPECT_EQ(fake->count("trackGoogleAnalyticsEvent"), g.webAnalytics ? 1 : 0);
    analyticsManager->trackTutorialStepComplete(3);
    EXPECT_EQ(fake->count("trackTutorialCompleteEvent"), g.gameAnalytics ? 1 : 0);
    appsflyerManager->trackLoginSuccessful();
    EXPECT_EQ(fake->count("trackAppsFlyerEvent"), g.attribution ? 1 : 0);

    // The purchase event needs only the plug-in.
    appsflyerManager->trackPaymentEvent(199, "EUR", std::nullopt, std::nullopt, "chips_1");
    // Even the build 8 row, whose five flags are all false, expects one call here.
    EXPECT_EQ(fake->count("trackAppsFlyerPaymentEvent"), 1);
}

// In these rows the web and attribution columns agree: out for builds 3 and 5, held back for 1, 2
// and 8, in whatever store. The switch shows only in the game column, as the build 5 google row
// still sends Firebase with it off. The huawei row with kOther and the ios row have no game event
// although the switch is on. The amazon rows leave Firebase unfilled.
INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsGating,
    ::testing::Values(
        //   build platform   store     switch bundle   filled sent   web    game   attribution
        Gate{3, "android", "google", true, kMain, true, true, true, true, true},
        Gate{5, "android", "google", false, kMain, true, true, true, false, true},
        Gate{2, "android", "google", true, kMain, true, false, false, true, false},
        Gate{1, "android", "google", true, kMain, false, false, false, true, false},
        Gate{8, "android", "google", false, kMain, false, false, false, false, false},
        Gate{3, "android", "amazon", true, kMain, false, false, true, true, true},
        Gate{2, "android", "amazon", true, kMain, false, false, false, true, false},
        Gate{5, "android", "huawei", true, kOther, true, true, true, false, true},
        Gate{3, "ios", "apple", true, kMain, true, true, true, false, true}));

TEST_F(DeviceServicesTest, TheAppStartEventAndTheSwitch) {
    appConfig->derive(3);
    auto fake = phone();
    EXPECT_TRUE(dataManager->getLocalConfigValue("trackingAnalytics").is_null());
    // Asking has a side effect: with nothing stored yet, the answer is true and that true is
    // written to the local configuration, as the next check shows.
    EXPECT_TRUE(firebaseManager->isTrackingEnabled());
    EXPECT_EQ(dataManager->getLocalConfigValue("trackingAnalytics"), true);

    firebaseManager->init();
    EXPECT_EQ(fake->argsOf("trackFirebaseEvent").at(0), json({FirebaseManager::kAppStartEvent, "{}"}));

    firebaseManager->setEnabledTracking(false);
    // An empty optional leaves the stored false alone. The call without an argument then passes
    // that false on to the plug-in, while an explicit true both overrides and replaces it.
    firebaseManager->setEnabledTracking(std::nullopt);
    firebaseManager->switchFireBaseState();
    EXPECT_EQ(fake->argsOf("setFirebaseAnalyticsEnabled").at(0), json({false}));
    firebaseManager->switchFireBaseState(true);
    EXPECT_EQ(dataManager->getLocalConfigValue("trackingAnalytics"), true);
}

TEST_F(DeviceServicesTest, ErrorEventsSendTheLabelAndNothingOfTheData) {
    appConfig->derive(5);
    auto fake = phone();
    googleAnalyticsManager->trackErrorWithData("Load Profile", json{{"status", 500}, {"secret", "x"}});
    // The whole argument list is compared, so neither the status nor the secret can slip in
    // unnoticed.
    EXPECT_EQ(fake->argsOf("trackGoogleAnalyticsEvent").at(0), json({"Error", "Load Profile", "", 0.0}));
    googleAnalyticsManager->trackError("Request", "Bad Connection", 0);
    EXPECT_EQ(fake->argsOf("trackGoogleAnalyticsEvent").at(1), json({"Error", "Request", "Bad Connection", 0.0}));

    // With the screen call withheld, trackScreen() must get by without it and without throwing.
    fake->withhold("trackGoogleAnalyticsScreen");
    googleAnalyticsManager->trackScreen("Main Lobby");
    EXPECT_EQ(fake->count("trackGoogleAnalyticsScreen"), 0);
}

TEST_F(DeviceServicesTest, OnTheDesktopEventsAreBuiltAndNothingFails) {
    appConfig->derive(3);
    // The stale category shows that an event without a category clears the key instead of sending
    // the caller's old value.
    json params{{"category", "stale"}};
    firebaseManager->trackEvent("magicbonus_collected", params);
    EXPECT_EQ(params, json::object());  // no category given, no player yet
    googleAnalyticsManager->trackEvent("Userflow", "login");
    analyticsManager->trackLevelup(5, 100);
    appsflyerManager->trackAppResumed();
    appsflyerManager->trackPaymentEvent(199, "EUR", std::nullopt, std::nullopt, "chips_1");
    EXPECT_TRUE(logged("no native plug-in for the event appResumed"));
}

}  // namespace
