/*
 * Checks the interface to the native plug-in in two states: absent, as it is by default, and
 * replaced by a fake that holds preset answers and records calls. Without a plug-in, queries give
 * empty values, effect calls still reach the trace, and the bubble dialog becomes an alert that
 * raises the plug-in's own event. With the fake, arguments are read back as JSON arrays by call
 * name, and events reach listeners at once or on the engine clock. Resetting the app removes the
 * fake again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;
using engine::runtime;
using nlohmann::json;

namespace {

class NativePluginTest : public AppTest {};

// At namespace scope because keepLine is a plain function and can't capture a local vector. It
// outlives a single test, so it has to be cleared before use.
std::vector<std::string> tracedLines;
void keepLine(const std::string& line) { tracedLines.push_back(line); }

// The Linux app has no plug-in; the fly animations still show in the trace.
TEST_F(NativePluginTest, ParticleCallsAreTracedWithNoPluginInstalled) {
    NativePlugin& p = nativePlugin();
    ASSERT_FALSE(p.present());
    tracedLines.clear();
    // Set just before the calls and taken off right after them, so lines traced elsewhere don't
    // end up in the list. No assertion that could leave the test early stands between the two.
    engine::trace::setObserver(keepLine);
    p.showParticleEffect(3, "carnival_item_id_2", 10, 20);
    p.startEMAnimation("icon", 10.5, 20.25);
    p.startParticleAnimationWithPath("carnival2019sb/carnival_item_id_2", "", 10, 20);
    engine::trace::setObserver(nullptr);
    std::vector<std::string> calls;
    for (const auto& line : tracedLines) {
        // Parsing throws on a line that isn't JSON, which fails the test. A line without a "kind"
        // falls back to the empty string and is passed over.
        const json j = json::parse(line);
        if (j.value("kind", "") == "native") calls.push_back(j.value("call", ""));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"showParticleEffect", "startEMAnimation",
                                               "startParticleAnimationWithPath"}));
}

// What "nothing" looks like depends on the return type: an empty string, an empty optional, -1 for
// the memory, or a null JSON value. Callers have to check for the matching one.
TEST_F(NativePluginTest, AbsentPluginAnswersNothingAndTakesNoCall) {
    NativePlugin& p = nativePlugin();
    EXPECT_FALSE(p.present());
    EXPECT_FALSE(p.offers("trackGoogleAnalyticsEvent"));
    EXPECT_EQ(p.getBundleId(), "");
    EXPECT_FALSE(p.getDeviceSize());
    EXPECT_EQ(p.getTotalDeviceMemory(), -1);
    EXPECT_FALSE(p.getDeviceId());
    EXPECT_FALSE(p.getFCMToken());
    EXPECT_TRUE(p.getStartingParams().is_null());
    InstantAppCookie cookie = p.getInstantAppCookie();
    EXPECT_FALSE(cookie.level);
    EXPECT_FALSE(cookie.chips);
    EXPECT_FALSE(p.openWebViewHiddenWithPosition("https://pay.example", 0, 40, 320, 500, "wkwebview"));
    int vk = 0;
    p.vkLogin([&](const VkAnswer&) { ++vk; }, true);
    // Gives a late answer a full second of engine time to turn up, so a login without a plug-in is
    // shown to stay silent, not merely slow.
    runtime().advance(1000);
    EXPECT_EQ(vk, 0);
}

TEST_F(NativePluginTest, WithoutAPluginTheBubbleDialogIsAnAlertThatAnswersAsThePlugInWould) {
    NativePlugin& p = nativePlugin();
    std::vector<std::string> answers;
    // The app listens for the same event with or without a plug-in, so it needs no separate path
    // for the alert.
    runtime().events().addEventListener("onClickBubbleDialog", [&](const engine::NamedEvent& e) {
        answers.push_back(e.fields.value("returnValue", std::string()));
    });
    // Button 1 must come out as "btn1" and button 2 as "btn2". Finding exactly one open alert in
    // the second round also shows that the first answer closed its alert.
    for (int button : {1, 2}) {
        p.showBubbleDialog("Skip the tutorial?", "Yes", "No", 10, 20, "left");
        auto open = alerts().openAlerts();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].message, "Skip the tutorial?");
        EXPECT_EQ(open[0].buttons, (std::vector<std::string>{"Yes", "No"}));
        ASSERT_TRUE(alerts().answer(open[0].id, button));
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"btn1", "btn2"}));
    // Hidden by the app: the alert goes without an answer.
    p.showBubbleDialog("Skip?", "Yes", "No", 10, 20, "left");
    p.hideBubbleDialog();
    EXPECT_TRUE(alerts().openAlerts().empty());
    // Still the two answers from the loop: hiding the dialog raises no event, so the app can't
    // mistake it for a choice.
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(NativePluginTest, FakeAnswersDeviceFactsAndRecordsCallsWithTheirArguments) {
    auto fake = FakeNativePlugin::install();
    fake->setBundleId("de.vantrel.glimmora.edition");
    fake->setDeviceSize(1080, 2340);
    fake->setTotalDeviceMemory(2048);
    fake->setPushToken("push-token");
    fake->setStartingParams({{"dl", "abc"}, {"rewardId", "7"}});
    // Withholds this one name; the event call next to it is still offered, so a plug-in can be
    // present and yet lack single calls.
    fake->withhold("trackGoogleAnalyticsScreen");

    NativePlugin& p = nativePlugin();
    EXPECT_TRUE(p.present());
    EXPECT_EQ(p.getBundleId(), "de.vantrel.glimmora.edition");
    EXPECT_EQ(p.getDeviceSize(), std::make_pair(1080.0, 2340.0));
    EXPECT_EQ(p.getTotalDeviceMemory(), 2048);
    EXPECT_EQ(p.getFCMToken(), "push-token");
    EXPECT_EQ(p.getStartingParams()["dl"], "abc");
    // Starting parameters stay readable until they are deleted; afterwards they read as null, just
    // as with no plug-in.
    p.deleteStartingParams();
    EXPECT_TRUE(p.getStartingParams().is_null());
    EXPECT_TRUE(p.offers("trackGoogleAnalyticsEvent"));
    EXPECT_FALSE(p.offers("trackGoogleAnalyticsScreen"));

    // Goes in through the plug-in's interface and is read back through it; the fake can then take
    // the id away again.
    p.setDeviceId("device-9");
    EXPECT_EQ(p.getDeviceId(), "device-9");
    fake->setDeviceId(std::nullopt);
    EXPECT_FALSE(p.getDeviceId());

    LocalNotification n;
    n.nativeId = 12;
    n.type = 2;
    n.title = "Bonus";
    n.timeType = 2;
    n.time = 3600;
    p.createNotification(n);
    p.showTextBubble("Tap here", 100, 200, 300, "left");
    // The braces pick the overload with a numeric first value. Its three numbers are recorded
    // flat, as 3, 1, 640, 360, in the same places as in the overload that takes a name.
    p.showParticleEffect(3, {1, 640, 360});
    p.showParticleEffect(3, "carnival_item_id_2", 641, 360);
    p.startEMAnimation("wm_ball", 640.5, 360.25);
    // Notifications are recorded by position: the native id comes first and the time sixth.
    EXPECT_EQ(fake->argsOf("createNotification").at(0)[0], 12);
    EXPECT_EQ(fake->argsOf("createNotification").at(0)[5], 3600);
    EXPECT_EQ(fake->argsOf("showTextBubble").at(0), json::array({"Tap here", 100, 200, 300, "left"}));
    EXPECT_EQ(fake->argsOf("showParticleEffect").at(0), json::array({3, 1, 640, 360}));
    EXPECT_EQ(fake->argsOf("showParticleEffect").at(1), json::array({3, "carnival_item_id_2", 641, 360}));
    EXPECT_EQ(fake->argsOf("startEMAnimation").at(0), json::array({"wm_ball", 640.5, 360.25}));

    // The answer is a list read by position: 12 becomes the level, and the null leaves the chips
    // empty instead of zero.
    fake->setResult("getInstantAppCookie", json::array({12, nullptr}));
    EXPECT_EQ(p.getInstantAppCookie().level, 12);
    EXPECT_FALSE(p.getInstantAppCookie().chips);
    fake->setResult("getAppsFlyerData", json::array({"organic", nullptr, nullptr, nullptr, nullptr, "true"}));
    AppsFlyerData af = p.getAppsFlyerData();
    EXPECT_EQ(af.mediaSource, "organic");
    EXPECT_FALSE(af.campaign);
    // The sixth entry stays the text "true"; it isn't turned into a boolean.
    EXPECT_EQ(af.firstlaunch, "true");

    // Answers of the wrong type read as "nothing", never as a crash.
    fake->setResult("getDeviceSize", "wide");
    fake->setResult("getTotalDeviceMemory", "lots");
    EXPECT_FALSE(p.getDeviceSize());
    EXPECT_EQ(p.getTotalDeviceMemory(), -1);

    auto first = p.openWebViewHiddenWithPosition("https://pay.example", 0, 40, 320, 500, "wkwebview");
    auto second = p.openWebViewHiddenWithPosition("https://pay.example", 0, 40, 320, 500, "wkwebview");
    ASSERT_TRUE(first && second);
    // Equal arguments still give two different ids, so each open view can be addressed by itself.
    EXPECT_NE(*first, *second);
    // The seventh argument was left out of the call and is recorded as null, so the list keeps its
    // full length.
    EXPECT_EQ(fake->argsOf("openWebViewHiddenWithPosition").at(0)[6], nullptr);
}

TEST_F(NativePluginTest, FakeRaisesEventsAndSwitchesTheDeviceProfile) {
    auto fake = FakeNativePlugin::install();
    EXPECT_TRUE(runtime().device().isSimulator());
    fake->useDeviceProfile("ios", "apple");
    EXPECT_EQ(runtime().device().environment, "device");
    EXPECT_EQ(runtime().device().platform, "ios");
    EXPECT_EQ(runtime().device().targetStore, "apple");

    std::vector<std::string> got;
    runtime().events().addEventListener("onKeyboardHeightChanged", [&](const engine::NamedEvent& e) {
        got.push_back("keyboard:" + std::to_string(e.fields.value("height", -1)));
    });
    runtime().events().addEventListener("onClickBubbleDialog", [&](const engine::NamedEvent& e) {
        got.push_back("bubble:" + e.fields.value("returnValue", std::string()));
    });
    // Listeners have run by the time raise returns. The delayed event waits for the engine clock,
    // so the list holds one entry until 300 ms have been advanced.
    fake->raise("onKeyboardHeightChanged", {{"height", 640}});
    fake->raiseAt(Timing::after(300), "onClickBubbleDialog", {{"returnValue", "btn2"}});
    EXPECT_EQ(got, (std::vector<std::string>{"keyboard:640"}));
    runtime().advance(300);
    EXPECT_EQ(got, (std::vector<std::string>{"keyboard:640", "bubble:btn2"}));

    // A reset brings back the absent plug-in and the simulator.
    engine::resetApp();
    EXPECT_FALSE(nativePlugin().present());
    EXPECT_TRUE(runtime().device().isSimulator());
}

}  // namespace
