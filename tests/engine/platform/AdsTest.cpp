/*
 * Exercises the ad and full-screen video services against interchangeable backends: placeholders
 * that finish after a set time, scripted ones that answer as told, and an absent one that stays
 * silent. Calls go through the shared ads() and video() objects, and ad results come back as named
 * runtime events, which the fixture collects in arrival order. Videos report through callbacks
 * passed to play instead. Time is the runtime's virtual clock, so nothing happens until a test
 * steps a frame or advances it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/ads/Ads.h"
#include "engine/platform/ads/FullScreenVideo.h"
#include "engine/platform/ads/PlaceholderAds.h"
#include "engine/platform/ads/ScriptedAds.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;
using engine::runtime;

namespace {

class AdsTest : public AppTest {
protected:
    // Event names in the order they arrived, so comparing the whole vector checks order and
    // absence of extras as well as presence.
    std::vector<std::string> seen;
    void listen() {
        for (const char* name : {adEvents::kRewarded, adEvents::kRewardedClosed, adEvents::kRewardedFailedToLoad,
                                 adEvents::kRewardedStartPlaying, adEvents::kInterstitialClosed,
                                 adEvents::kInterstitialFailedToLoad, adEvents::kAmazonInterstitialRewarded}) {
            // The name is captured by value because the loop variable changes with each pass. The
            // fixture itself is captured by pointer, as the listener writes into seen.
            runtime().events().addEventListener(name, [this, name](const engine::NamedEvent&) { seen.push_back(name); });
        }
    }
};

TEST_F(AdsTest, PlaceholderRewardedVideoCompletesOnTheVirtualClock) {
    ads().setBackend(std::make_shared<PlaceholderAds>(2000));
    listen();
    ASSERT_TRUE(ads().present());
    ads().showAdMobRewardedVideo("Shop-default", true);
    runtime().stepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{adEvents::kRewardedStartPlaying}));
    // 1900 ms is still short of the 2000 ms playing time, so just the start has been reported. The
    // next 200 ms cross the end, where the reward must come before the close.
    runtime().advance(1900);
    EXPECT_EQ(seen.size(), 1u);
    runtime().advance(200);
    EXPECT_EQ(seen, (std::vector<std::string>{adEvents::kRewardedStartPlaying, adEvents::kRewarded,
                                              adEvents::kRewardedClosed}));
    ASSERT_EQ(ads().calls().size(), 1u);
    EXPECT_EQ(ads().calls()[0].adUnit, "Shop-default");
    EXPECT_EQ(ads().calls()[0].isPayUser, true);

    seen.clear();
    ads().showAdMobInterstitial("game-start-interstitial", std::nullopt);
    ads().showAmazonInterstitialAd();
    // Both ads were requested at the same moment and share the 2000 ms playing time, so one
    // advance finishes them, and their events arrive in the order of the calls.
    runtime().advance(2100);
    EXPECT_EQ(seen, (std::vector<std::string>{adEvents::kInterstitialClosed, adEvents::kAmazonInterstitialRewarded}));
}

TEST_F(AdsTest, ScriptedAdsAnswerAsScriptedAndOtherwiseNever) {
    auto scripted = ScriptedAds::install();
    listen();
    // The script is keyed by call name, so it covers the rewarded video and leaves the
    // interstitial requested below without any answer.
    scripted->script("showAdMobRewardedVideo", {{adEvents::kRewardedFailedToLoad, 300}});
    ads().showAdMobRewardedVideo("teaser-rewardedvideo", false);
    ads().showAdMobInterstitial("pjp-interstitial", false);
    // Stops 1 ms before the scripted 300 ms, then adds that millisecond, which pins the delay
    // exactly.
    runtime().advance(299);
    EXPECT_TRUE(seen.empty());
    runtime().advance(1);
    EXPECT_EQ(seen, (std::vector<std::string>{adEvents::kRewardedFailedToLoad}));
    runtime().advance(60000);
    EXPECT_EQ(seen.size(), 1u) << "the unscripted interstitial never closes";
    EXPECT_EQ(scripted->received().size(), 2u);

    // An event can also be raised by hand, unconnected to a scripted call.
    scripted->raise(adEvents::kInterstitialClosed);
    runtime().stepFrame();
    EXPECT_EQ(seen.back(), adEvents::kInterstitialClosed);
}

TEST_F(AdsTest, AbsentPluginAnswersNothing) {
    ads().setBackend(makeAbsentAds());
    listen();
    EXPECT_FALSE(ads().present());
    ads().showAdMobInterstitial("game-start-interstitial", true);
    // Absence is silent: no failure event comes either, so a caller waiting for one would wait
    // forever. Checking present() is how to tell.
    runtime().advance(10000);
    EXPECT_TRUE(seen.empty());
}

TEST_F(AdsTest, AdCallsAndResultsAreTraced) {
    // Capturing starts before the backend is used, so that both the call and its later result fall
    // into the captured text.
    TraceCapture trace;
    ads().setBackend(std::make_shared<PlaceholderAds>(100));
    ads().showAdMobRewardedVideo("Shop-default", std::nullopt);
    runtime().advance(200);
    std::string text = trace.all();
    EXPECT_NE(text.find(R"("call":"showAdMobRewardedVideo")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("event":"onAdMobRewarded")"), std::string::npos) << text;
}

TEST_F(AdsTest, FullScreenVideoEndsOnceAndANewPlayReplacesTheOld) {
    video().setBackend(std::make_shared<PlaceholderVideo>(1000));
    int first = 0, second = 0;
    video().play("https://files.example/mobile/app/videos/fallback-glimmora-de.mp4", [&] { ++first; });
    runtime().advance(500);
    // The first video would have ended at 1000 ms. The second starts at 500 ms and so ends at 1500
    // ms.
    video().play("https://files.example/other.mp4", [&] { ++second; });
    EXPECT_TRUE(video().isPlaying());
    // Now at 1100 ms, past the first video's end, which must stay unreported. The following 500 ms
    // reach 1600 ms and complete the second one.
    runtime().advance(600);
    EXPECT_EQ(first, 0) << "a replaced playback never reports its end";
    EXPECT_EQ(second, 0);
    runtime().advance(500);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(video().isPlaying());
    // Replaced playbacks still count in the record of what was played.
    EXPECT_EQ(video().played().size(), 2u);

    auto scripted = ScriptedVideo::install();
    int ended = 0;
    video().play("https://files.example/v.mp4", [&] { ++ended; });
    runtime().advance(60000);
    EXPECT_EQ(ended, 0);
    scripted->end();
    // The second end finds no playback running and must not call back again.
    scripted->end();
    EXPECT_EQ(ended, 1);
}

TEST_F(AdsTest, AVideoThatCannotPlayReportsItsFailureOnce) {
    int ended = 0, failed = 0;
    // Both callbacks count into the same locals for all three playbacks below, so the expected
    // totals are cumulative: failed goes from 1 to 2 and then stays.
    auto onEnded = [&] { ++ended; };
    auto onFailed = [&] { ++failed; };
    // The second argument makes the placeholder fail rather than finish. By 1000 ms the failure
    // must have arrived.
    video().setBackend(std::make_shared<PlaceholderVideo>(1000, true));
    video().play("https://files.example/v.mp4", onEnded, onFailed);
    runtime().advance(1000);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(video().isPlaying());

    auto scripted = ScriptedVideo::install();
    video().play("https://files.example/v.mp4", onEnded, onFailed);
    scripted->fail();
    scripted->end();  // the playback is over: nothing more
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(ended, 0);
    // Without a failure callback a failure just ends the playback.
    video().play("https://files.example/v.mp4", onEnded);
    scripted->fail();
    EXPECT_FALSE(video().isPlaying());
    EXPECT_EQ(ended, 0);
}

}  // namespace
