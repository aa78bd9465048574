/*
 * Checks nativeLibs with and without a native plug-in behind it. With no plug-in, calls must give
 * a usable fallback and raise no error; with FakeNativePlugin or ScriptedAds installed, the tests
 * read back which calls arrived and with what arguments. The device id links both sides: a
 * fallback id is made once, stored through dataManager and returned again until its table is
 * deleted, while a usable id from the plug-in goes before it. A double has to be installed before
 * the call it is meant to receive.
 */
#include <regex>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/ScriptedAds.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/dataManager.h"
#include "engine/scene/DisplayMetrics.h"
#include "src/native/nativeLibs.h"
#include "tests/src/manager/StateTest.h"

using engine::platform::FakeNativePlugin;
using nlohmann::json;

namespace {

// regex_match needs the whole string to fit: the prefix, exactly 32 lower-case hex digits and the
// suffix, with its dots escaped so that they match only dots.
const std::regex kFallbackId("fallback-[0-9a-f]{32}de\\.vantrel\\.glimmora");

class NativeLibsTest : public StateTest {};

TEST_F(NativeLibsTest, WithoutThePlugInEveryCallTakesItsFallBack) {
    engine::platform::ads().setBackend(engine::platform::makeAbsentAds());
    { auto m = engine::displayMetrics(); m.actualContentWidth = 480; engine::setDisplayMetrics(m); }
    { auto m = engine::displayMetrics(); m.actualContentHeight = 320; engine::setDisplayMetrics(m); }
    EXPECT_EQ(nativeLibs->getDeviceSize(), std::make_pair(480.0, 320.0));
    auto cookie = nativeLibs->getInstantAppCookie();
    EXPECT_FALSE(cookie.level);
    EXPECT_FALSE(cookie.chips);

    bool called = false;
    nativeLibs->showAdMobInterstitial("unit-1", [&called] { called = true; });
    EXPECT_TRUE(called);  // before it returned
    nativeLibs->showTextBubble("hi", 1, 2, 100);
    nativeLibs->hideBubbleDialog();
    nativeLibs->showGoogleSignIn();
    // Runs past the 1000 ms after which a sign-in may ask for a fresh token, so an error raised by
    // such a late call would be in the list too.
    engine::runtime().advance(2000);
    EXPECT_TRUE(engine::runtime().errors().empty());

    std::string id = nativeLibs->getDeviceId();
    EXPECT_TRUE(std::regex_match(id, kFallbackId)) << id;
    // The second call must return the stored id; making a new one each time would turn one device
    // into many.
    EXPECT_EQ(nativeLibs->getDeviceId(), id);
    EXPECT_EQ(dataManager->loadTable(NativeLibs::kDeviceIdTable), json({{"uUId", id}}));

    // With the table gone a different id appears, which shows that the table is the only place the
    // id is kept.
    dataManager->deleteTable(NativeLibs::kDeviceIdTable);
    std::string next = nativeLibs->getDeviceId();
    EXPECT_TRUE(std::regex_match(next, kFallbackId));
    EXPECT_NE(next, id);
}

// One answer of the plug-in to the id question, nullopt standing for no id at all, and whether the
// fallback must take its place.
struct IdCase {
    std::optional<std::string> pluginId;
    bool replaced;
};

class DeviceIdRule : public NativeLibsTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(DeviceIdRule, PlaceholderIdsGiveTheFallbackId) {
    auto fake = FakeNativePlugin::install();
    fake->setDeviceId(GetParam().pluginId);
    std::string id = nativeLibs->getDeviceId();
    if (GetParam().replaced) {
        EXPECT_TRUE(std::regex_match(id, kFallbackId)) << id;
        EXPECT_EQ(nativeLibs->getDeviceId(), id);
    } else {
        EXPECT_EQ(id, *GetParam().pluginId);
        // A usable id is passed through and nothing is written, so no fallback table comes into
        // being.
        EXPECT_TRUE(dataManager->loadTable(NativeLibs::kDeviceIdTable).is_null());
    }
}

// The replaced ids that hold text all end in the suffix that kFallbackId expects. The digits
// 0123456789ABCDEF alone are kept, but with the suffix they are replaced; the suffix followed by a
// 0 is kept, as it no longer stands at the end.
INSTANTIATE_TEST_SUITE_P(
    Ids, DeviceIdRule,
    ::testing::Values(IdCase{std::nullopt, true}, IdCase{"", true}, IdCase{"de.vantrel.glimmora", true},
                      IdCase{"0123456789ABCDEFde.vantrel.glimmora", true}, IdCase{"unknownde.vantrel.glimmora", true},
                      IdCase{"0de.vantrel.glimmora", true}, IdCase{"blankde.vantrel.glimmora", true},
                      IdCase{"0123456789ABCDEF", false}, IdCase{"a1b2c3-real-device", false},
                      IdCase{"de.vantrel.glimmora0", false}));

TEST_F(NativeLibsTest, AStoredFallbackIdIsKeptOnceAUsableIdComesAlong) {
    // Asked for before the plug-in is installed, so that a fallback is made and stored first.
    std::string fallback = nativeLibs->getDeviceId();
    auto fake = FakeNativePlugin::install();
    fake->setDeviceId("hw-42");
    EXPECT_EQ(nativeLibs->getDeviceId(), "hw-42");
    EXPECT_EQ(nativeLibs->getFallbackDeviceId(), fallback);
}

TEST_F(NativeLibsTest, AThrowingBubbleCallIsCaughtAndLogged) {
    auto fake = FakeNativePlugin::install();
    fake->onCall("showTextBubble", [](const json&) -> json { throw std::runtime_error("native crash"); });
    EXPECT_NO_THROW(nativeLibs->showTextBubble("hi", 1, 2, 100));
    EXPECT_TRUE(logged("nativeLibs|showTextBubble failed: native crash"));
    // The failed call must not cut off the plug-in: the next one still reaches it.
    nativeLibs->hideTextBubble();
    EXPECT_EQ(fake->count("hideTextBubble"), 1);
}

TEST_F(NativeLibsTest, BubbleCallsPassTheirArgumentsWithPointerNoneByDefault) {
    auto fake = FakeNativePlugin::install();
    nativeLibs->showTextBubble("hi", 10, 20, 150);
    nativeLibs->showBubbleDialog("q?", "yes", "no", 3, 4, "left");
    // The fifth argument was not given and arrives as "none"; the whole numbers arrive as doubles.
    EXPECT_EQ(fake->argsOf("showTextBubble").at(0), json({"hi", 10.0, 20.0, 150.0, "none"}));
    EXPECT_EQ(fake->argsOf("showBubbleDialog").at(0), json({"q?", "yes", "no", 3.0, 4.0, "left"}));
}

TEST_F(NativeLibsTest, AdsCarryThePaymentFlagAndLeaveTheCallbackToTheAdManager) {
    auto ads = engine::platform::ScriptedAds::install();
    bool called = false;
    nativeLibs->showAdMobInterstitial("unit-1", [&called] { called = true; });
    // Set between the two ads on purpose: the first goes out with no user known and carries no
    // flag at all, which is different from false, and the second carries true.
    dataManager->setUser(json{{"id", 7}, {"isPayUser", true}});
    nativeLibs->showAdMobRewardedVideo("unit-2");
    engine::runtime().advance(100);
    // With an ad backend present the callback is not called on the spot, as it is when ads are
    // absent.
    EXPECT_FALSE(called);
    ASSERT_EQ(ads->received().size(), 2u);
    EXPECT_FALSE(ads->received()[0].isPayUser.has_value());
    EXPECT_EQ(ads->received()[1].isPayUser, std::optional<bool>(true));
}

TEST_F(NativeLibsTest, GoogleSignInOnAndroidAsksForAFreshToken1000msLater) {
    auto fake = FakeNativePlugin::install();
    fake->useDeviceProfile("android");
    nativeLibs->showGoogleSignIn();
    EXPECT_EQ(fake->count("showGoogleSignIn"), 1);
    // 999 ms and then 1 ms pin the delay to exactly 1000 ms.
    engine::runtime().advance(999);
    EXPECT_EQ(fake->count("googleSignInRefreshToken"), 0);
    engine::runtime().advance(1);
    EXPECT_EQ(fake->count("googleSignInRefreshToken"), 1);

    fake->useDeviceProfile("ios");
    nativeLibs->showGoogleSignIn();
    engine::runtime().advance(5000);
    // The count is still the one from Android, so the sign-in on iOS has asked for no token in
    // 5000 ms.
    EXPECT_EQ(fake->count("googleSignInRefreshToken"), 1);
}

TEST_F(NativeLibsTest, WithThePlugInTheRealScreenSizeIsAnswered) {
    auto fake = FakeNativePlugin::install();
    fake->setDeviceSize(2400, 1080);
    EXPECT_EQ(nativeLibs->getDeviceSize(), std::make_pair(2400.0, 1080.0));
    // The answer is a plain array read by position, the level first and then the chips.
    fake->setResult("getInstantAppCookie", json{12, 5000});
    auto cookie = nativeLibs->getInstantAppCookie();
    EXPECT_EQ(cookie.level, std::optional<std::int64_t>(12));
    EXPECT_EQ(cookie.chips, std::optional<std::int64_t>(5000));
}

}  // namespace
