/*
 * Runs the device's first contact against a real server in the same process, over TLS, and checks
 * both the request bodies and what the client keeps of the reply. The fixture resets the shared
 * server, adds its certificate authority and points the service address at it before a test sends
 * anything. Replies arrive through the runtime's loop, so tests wait with runUntil() instead of
 * reading results straight after a call. One test breaks the first replies to walk through the
 * retry alert, and another follows the install attribution up to its single post.
 */
#include <chrono>
#include <regex>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/net/NetSettings.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/appsflyerManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/native/nativeLibs.h"
#include "testserver/server.h"
#include "tests/src/manager/DeviceServicesTest.h"
#include "tests/support/TreePaths.h"

using nlohmann::json;

namespace {

// One server serves all tests in the process: it is created at the first call and started again if
// it is not running. The log callback does nothing, which keeps the test output quiet.
testserver::Server& server() {
    static testserver::Server instance([] {
        testserver::Options options;
        options.log = [](std::string_view) {};
        return options;
    }());
    if (!instance.running()) instance.start();
    return instance;
}

json bodyOf(const testserver::RecordedRequest& request) { return json::parse(request.body); }

// The device's first contact with the in-process test game server over TLS.
class DeviceInitTest : public DeviceServicesTest {
protected:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        // The server outlives the single test, so requests and replies set earlier have to be
        // cleared, or the request counts below would be wrong.
        server().reset();
        // Without this authority the client would have no reason to accept the test server's
        // certificate. A failure here is fatal, and GoogleTest then skips the test body.
        ASSERT_TRUE(engine::net::setExtraCaFile(testpaths::testserverCaFile()));
        appConfig->serviceUrl = server().url("/");
    }
    // The extra authority is set outside the fixture, so it is taken back here and does not carry
    // over into later tests.
    void TearDown() override {
        (void)engine::net::setExtraCaFile({});
        DeviceServicesTest::TearDown();
    }
    // Runs the loop until the callback fires. False means that it did not come within 10000 ms.
    bool initDevice() {
        bool done = false;
        deviceConfig->initDevice([&done] { done = true; });
        return engine::runtime().runUntil([&done] { return done; }, 10000);
    }
};

TEST_F(DeviceInitTest, TheDefaultReplyBecomesTheConfiguration) {
    ASSERT_TRUE(initDevice());
    auto requests = server().requests("/init");
    ASSERT_EQ(requests.size(), 1u);
    json record = bodyOf(requests[0]);
    EXPECT_EQ(record["uniqueId"], nativeLibs->getDeviceId());
    // The fake phone is not attached, so the id is a generated one: "fallback-" followed by 32
    // hexadecimal digits.
    EXPECT_TRUE(std::regex_match(record["uniqueId"].get<std::string>(), std::regex("fallback-[0-9a-f]{32}.*")));
    EXPECT_EQ(record["bundleId"], "de.vantrel.glimmora");
    EXPECT_EQ(record["type"], "android");
    EXPECT_EQ(record["store"], "de");
    EXPECT_EQ(record["version"], appConfig->currentVersion);
    EXPECT_FALSE(record.contains("sessionId"));

    EXPECT_TRUE(dataManager->hasConfig());
    EXPECT_EQ(dataManager->getCountryCode(), "de");
    EXPECT_EQ(deviceConfig->getDeviceConfigData().value("deviceId", ""), "testserver-device-0001");
    // Three ids, kept apart: the server's, the device's and the record's.
    EXPECT_EQ(dataManager->getDeviceId(), "testserver-device-0001");
    EXPECT_NE(nativeLibs->getDeviceId(), dataManager->getDeviceId());
    EXPECT_TRUE(dataManager->isFeatureEnabled("offers"));
    EXPECT_EQ(dataManager->getMaxLevel(), 10000);
    EXPECT_EQ(dataManager->getFacebookAppId(), std::optional<std::string>("000000000000000"));
    EXPECT_EQ(dataManager->getRoadToVegasResetShopId(), "rtv_reset_1");
}

TEST_F(DeviceInitTest, AFailedInitAsksToTryAgainAndWaitsForSuccess) {
    // Two kinds of failure come in turn: an HTTP 500 with an empty body, then a delivered body
    // whose own status is 503. Both must lead to the alert. After them the server goes back to its
    // default reply.
    server().setReply("init", {{"@replies", json::array({json{{"http", 500}, {"empty", true}},
                                                         json{{"body", {{"status", 503}}}}})},
                               {"@after", "fallback"}});
    bool done = false;
    // Called directly and not through the helper, which would wait for a callback that cannot come
    // before the alert is answered.
    deviceConfig->initDevice([&done] { done = true; });
    auto& alerts = engine::platform::alerts();
    ASSERT_TRUE(engine::runtime().runUntil([&alerts] { return alerts.openAlerts().size() == 1; }, 10000));
    const auto alert = alerts.openAlerts()[0];
    EXPECT_EQ(alert.title, "Service not available!");
    // rfind() with position 0 matches only at the very start, so this checks how the message
    // begins and leaves the rest open.
    EXPECT_EQ(alert.message.rfind("Temporary server error in the initialization phase.", 0), 0u);
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"Try again"}));
    EXPECT_FALSE(done);

    // The alert has a single button and 1 presses it, so buttons are counted from 1.
    ASSERT_TRUE(alerts.answer(alert.id, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&alerts] { return alerts.openAlerts().size() == 1; }, 10000));
    EXPECT_FALSE(done);
    ASSERT_TRUE(alerts.answer(alerts.openAlerts()[0].id, 1));
    ASSERT_TRUE(engine::runtime().runUntil([&done] { return done; }, 10000));
    EXPECT_EQ(server().requests("/init").size(), 3u);
    // The three requests are the two failures and the success. The retry sends the same record as
    // the first attempt.
    EXPECT_EQ(bodyOf(server().requests("/init")[2]), bodyOf(server().requests("/init")[0]));
    EXPECT_TRUE(dataManager->hasConfig());
}

TEST_F(DeviceInitTest, AReplyWithoutCountryCodeLeavesTheCountryUnset) {
    server().setReply("init", {{"status", 200}, {"deviceId", "d-2"}, {"config", {{"revision", 2}}}});
    ASSERT_TRUE(initDevice());
    EXPECT_EQ(dataManager->getCountryCode(), "us");  // the device region
    EXPECT_EQ(dataManager->getDeviceId(), "d-2");
}

TEST_F(DeviceInitTest, TheFirstLaunchAfterInstallPostsItsAttributionOnce) {
    auto fake = phone("android", "amazon");
    engine::runtime().device().region = "AT";
    // The last entry, which tells whether this is the first launch, is still null. That leaves the
    // question open, so another try follows after 3000 ms.
    fake->setResult("getAppsFlyerData", json{"media", "camp", "agency", nullptr, "site", nullptr});
    dataManager->setDeviceId("srv-1");
    appsflyerManager->sendInstallConversionData();
    fake->setResult("getAppsFlyerData", json{"media", "camp", "agency", nullptr, "site", "true"});
    engine::runtime().advance(3000);
    // The post travels over a real connection, which advancing the clock does not complete, so the
    // loop runs until no request is pending.
    ASSERT_TRUE(engine::runtime().runUntil([] { return !engine::runtime().ioPending(); }, 10000));
    // Once the post is out, neither another call nor more time may ask the plug-in or post again:
    // the totals stay at two questions and one post.
    appsflyerManager->sendInstallConversionData();
    engine::runtime().advance(10000);

    auto posts = server().requests("/appsflyer/onAppUserCall");
    ASSERT_EQ(posts.size(), 1u);
    // Without a session the body carries no session id.
    EXPECT_EQ(bodyOf(posts[0]), json({{"deviceId", "srv-1"},
                                      {"mediaSource", "media"},
                                      {"campaign", "camp"},
                                      {"agency", "agency"},
                                      {"siteId", "site"},
                                      {"appId", "de.vantrel.glimmora"},
                                      {"countryCode", "AT"},
                                      {"platform", "amazon"}}));
    EXPECT_EQ(fake->count("getAppsFlyerData"), 2);
}

}  // namespace
