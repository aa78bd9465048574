#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "engine/platform/signin/Facebook.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;
using engine::runtime;

namespace {

class SignInTest : public AppTest {};

TEST_F(SignInTest, FacebookIsAbsentUnlessConfigured) {
    EXPECT_FALSE(facebook().present());
    int events = 0;
    // Without a configuration the call is ignored without an error, so a caller that needs an
    // answer has to check present() first.
    facebook().login([&](const FacebookEvent&) { ++events; }, {"public_profile", "email"});
    runtime().advance(5000);
    EXPECT_EQ(events, 0);
}

TEST_F(SignInTest, ScriptedFacebookLoginAnswersWithItsPhasesAndTraceHidesTheToken) {
    TraceCapture trace;
    auto fb = ScriptedFacebook::install();
    // Scripted answers are used in the order they were queued, one per login. The first has no
    // timing and comes with the next frame; the second is due 1000 after its own call.
    fb->scriptLogin({"session", "loginCancelled", ""});
    fb->scriptLogin({"session", "login", "FB-TOKEN-123"}, Timing::after(1000));
    std::vector<FacebookEvent> events;
    auto listener = [&](const FacebookEvent& e) { events.push_back(e); };

    facebook().login(listener, {"public_profile", "email"});
    runtime().stepFrame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, "loginCancelled");

    facebook().login(listener, {"public_profile", "email"});
    // One short of the scripted 1000, so nothing new may have arrived yet; the single step after
    // it brings the answer.
    runtime().advance(999);
    EXPECT_EQ(events.size(), 1u);
    runtime().advance(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, "session");
    EXPECT_EQ(events[1].phase, "login");
    EXPECT_EQ(events[1].token, "FB-TOKEN-123");
    EXPECT_EQ(fb->logins().at(0), (std::vector<std::string>{"public_profile", "email"}));

    facebook().showDialog("feed", {{"description", "Level 10!"}, {"link", "http://Glimmora"}});
    ASSERT_EQ(facebook().dialogs().size(), 1u);
    EXPECT_EQ(facebook().dialogs()[0].kind, "feed");
    // The dialog record keeps its parameters as JSON text, so they have to be parsed before a
    // field can be compared.
    EXPECT_EQ(nlohmann::json::parse(facebook().dialogs()[0].params)["link"], "http://Glimmora");

    std::string text = trace.all();
    // The phase must be found first; otherwise an empty trace would pass the check for the missing
    // token.
    EXPECT_NE(text.find(R"("phase":"login")"), std::string::npos) << text;
    EXPECT_EQ(text.find("FB-TOKEN-123"), std::string::npos) << text;
}

TEST_F(SignInTest, VkAnswersEachCallAndGoogleTokenArrivesAsAnEvent) {
    TraceCapture trace;
    auto fake = FakeNativePlugin::install();
    fake->useDeviceProfile("android");
    fake->scriptVkAnswer({true, "", "", ""});
    fake->scriptVkAnswer({false, "VK-TOKEN", "42", "a@b.de"}, Timing::after(500));
    std::vector<std::pair<bool, VkAnswer>> answers;
    // Both calls are made before any time passes. The first answer is due at once and the second
    // after 500, so 100 brings one and 400 more brings the other. Capturing firstTry by value ties
    // each answer to its call.
    for (bool firstTry : {true, false}) {
        nativePlugin().vkLogin([&answers, firstTry](const VkAnswer& a) { answers.emplace_back(firstTry, a); },
                               firstTry);
    }
    runtime().advance(100);
    ASSERT_EQ(answers.size(), 1u);
    runtime().advance(400);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_TRUE(answers[0].second.isError);
    EXPECT_FALSE(answers[1].first);
    EXPECT_EQ(answers[1].second.accessToken, "VK-TOKEN");
    EXPECT_EQ(answers[1].second.accessUserId, "42");
    EXPECT_EQ(fake->argsOf("vkLogin").at(1), nlohmann::json::array({false}));

    std::vector<std::string> tokens;
    runtime().events().addEventListener("onGoogleSignInTokenReceived", [&](const engine::NamedEvent& e) {
        tokens.push_back(e.fields.value("idToken", ""));
    });
    fake->scriptGoogleToken("GOOGLE-ID-TOKEN", Timing::after(200));
    nativePlugin().showGoogleSignIn();
    runtime().advance(250);
    EXPECT_EQ(tokens, (std::vector<std::string>{"GOOGLE-ID-TOKEN"}));

    std::string text = trace.all();
    EXPECT_NE(text.find(R"("provider":"vk")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("provider":"google")"), std::string::npos) << text;
    EXPECT_EQ(text.find("VK-TOKEN"), std::string::npos) << text;
    EXPECT_EQ(text.find("GOOGLE-ID-TOKEN"), std::string::npos) << text;
}

TEST_F(SignInTest, VkAnswerAfterResetIsDropped) {
    auto fake = FakeNativePlugin::install();
    fake->scriptVkAnswer({false, "t", "1", ""}, Timing::after(100));
    int answers = 0;
    nativePlugin().vkLogin([&](const VkAnswer&) { ++answers; }, true);
    // The answer is still due at 100 when the app is reset, and the advance by 1000 goes well past
    // that, so a count of 0 means it was dropped and not merely late.
    engine::resetApp();
    runtime().advance(1000);
    EXPECT_EQ(answers, 0);
}

}  // namespace
