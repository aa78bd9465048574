/*
 * Drives the rewarded-video flow against a fake server, a scripted ad plug-in and a clock that the
 * tests move by hand. adManager asks video/bookable, from its timed poll or from startVideoAd,
 * plays the ad when the reply allows one, and books the reward with video/book, after which the
 * collect overlay shows the chips. The plug-in's events have to be scripted before startVideoAd,
 * because the ad call goes out as soon as the bookable reply is in. The millisecond values passed
 * to advance decide which timers have fired when a check runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include "engine/platform/ads/FullScreenVideo.h"
#include "engine/display/Group.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/alerts/Alerts.h"
#include "src/manager/adManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/offerManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/shop/videoAdCollectOverlay.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "tests/src/shop/AdTest.h"

using nlohmann::json;
using engine::platform::AdStep;
namespace adEvents = engine::platform::adEvents;

namespace {

// GoogleTest builds a new fixture object for each test, so the states collected by one test do not
// reach the next. The server, the scripted ads and the waiting helpers are inherited through
// AdTest.
class RewardedVideoTest : public AdTest {
protected:
    // Counts the requests the server has received so far, whether the timed poll or startVideoAd
    // sent them, so expected counts in a test add up over both sources.
    std::size_t polls() const { return server().requests("video/bookable").size(); }
    // Static, so that it can also be handed to runUntil as a plain predicate.
    static bool idle() { return engine::net::pendingCount() == 0; }

    // The plug-in plays a watched video: it starts, then rewards and closes.
    void watchedVideo() {
        // The reward stands before the close, and that order matters: a close without a reward
        // counts as an aborted video, books nothing and brings the game's web view back.
        ads->script("showAdMobRewardedVideo", {{adEvents::kRewardedStartPlaying, 0},
                                               {adEvents::kRewarded, 3000},
                                               {adEvents::kRewardedClosed, 3000}});
    }
    // Gives null both when another overlay is on top and when the overlay made under that name has
    // a different type, so callers check for null before they use the screen.
    std::shared_ptr<VideoAdCollectOverlay> collectScreen() const {
        if (uiManager->getCurrentOverlayName() != std::optional<std::string>(AdManager::kCollectOverlay)) return nullptr;
        return std::dynamic_pointer_cast<VideoAdCollectOverlay>(uiManager->overlays().made(AdManager::kCollectOverlay));
    }
    std::vector<std::string> states;
};

// The listener gets one state for the change to bookable, and a settled bookable status stops
// further questions.
TEST_F(RewardedVideoTest, ThePollAsksAfterFiveSecondsAndThenOnlyWhileNotBookable) {
    adManager->addEventListener("test", [this](const std::string& state) { states.push_back(state); });
    // 4999 ms is one short of the first poll at 5000 ms, so the single millisecond added below
    // pins the exact moment of the question.
    engine::runtime().advance(4999);
    EXPECT_TRUE(idle());
    EXPECT_EQ(polls(), 0u);
    engine::runtime().advance(1);
    ASSERT_TRUE(answered("video/bookable", 1));
    EXPECT_TRUE(adManager->adBonusBookable);
    EXPECT_EQ(states, std::vector<std::string>{AdManager::MAGIC_BONUS_CHANGE});

    // Bookable and settled: the 10 s polls ask nothing more.
    engine::runtime().advance(30000);
    // 30000 ms spans three of the 10 s polls, yet the request count stays at the one from the
    // first poll.
    EXPECT_TRUE(idle());
    EXPECT_EQ(polls(), 1u);
}

TEST_F(RewardedVideoTest, ThePollWaitsForNextVideoAndAsksNothingWithoutAPlayer) {
    // The reply says that no video is bookable and that the next one is 600 seconds of server time
    // away. The poll has to hold back until that time is reached.
    reply("video/bookable", steps({{{"body", {{"status", 200}, {"video", {{"video", false}, {"nextVideo", 600}}}}}}}));
    dataManager->setServerTime(1000);
    engine::runtime().advance(5000);
    ASSERT_TRUE(answered("video/bookable", 1));
    EXPECT_FALSE(adManager->adBonusBookable);
    engine::runtime().advance(30000);  // still before the next video
    EXPECT_TRUE(idle());
    EXPECT_EQ(polls(), 1u);
    // Server time jumps by the full 600, so the wait is over however far the clock ran in between.
    // The next 10 s poll then sends the second question.
    dataManager->setServerTime(dataManager->getServerTime() + 600);
    engine::runtime().advance(10000);
    ASSERT_TRUE(answered("video/bookable", 2));

    // Logged out: no poll, however long.
    dataManager->setServerTime(dataManager->getServerTime() + 6000);
    // Server time was first moved 6000 on, well past another wait of 600, so the missing question
    // can come from the logout alone and not from a wait still running.
    loginSession->end("test logout");
    connectionManager->hasLoggedOut = true;
    engine::runtime().advance(60000);
    EXPECT_TRUE(idle());
    EXPECT_EQ(polls(), 2u);
}

// The first start asks the server. A second one inside the window sends nothing, but still renews
// the offer block and records its ad unit.
TEST_F(RewardedVideoTest, ASecondStartWithinThreeSecondsOnlyBlocksOffersAgain) {
    reply("video/bookable", steps({{{"body", {{"status", 200}, {"video", {{"video", false}, {"nextVideo", 20}}}}}}}));
    adManager->startVideoAd(true);
    EXPECT_EQ(offerManager->hardBlocks.at("ad"), 60);
    ASSERT_TRUE(answered("video/bookable", 1));
    engine::runtime().advance(2000);
    // Emptied so that the 60 found after the second start must have been set by that start and is
    // not left over from the first.
    offerManager->hardBlocks.clear();
    adManager->startVideoAd(true, AdManager::kTeaserUnit);
    EXPECT_EQ(offerManager->hardBlocks.at("ad"), 60);
    EXPECT_EQ(adManager->lastAdUnit(), AdManager::kTeaserUnit);
    EXPECT_TRUE(idle());
    EXPECT_EQ(polls(), 1u);
    // 2000 + 1001 = 3001 ms since the first start. The third start asks again although the second
    // was just 1001 ms ago, so an ignored start does not lengthen the window.
    engine::runtime().advance(1001);
    adManager->startVideoAd(true);
    ASSERT_TRUE(answered("video/bookable", 2));
    EXPECT_TRUE(ads->received().empty());  // no video while none is bookable
}

// Seconds are rounded up to minutes and never fall below one.
TEST_F(RewardedVideoTest, TheLimitAlertNamesTheWaitInWholeMinutes) {
    struct Case {
        json video;
        std::int64_t minutes;
    };
    // 90 / 60 = 1.5 gives 2 and 150 / 60 = 2.5 gives 3, also when the number arrives as a string.
    // A missing nextVideo or a null video gives 1.
    const std::vector<Case> cases = {
        {{{"video", false}, {"nextVideo", 20}}, 1},   {{{"video", false}, {"nextVideo", 90}}, 2},
        {{{"video", false}, {"nextVideo", 150}}, 3},  {{{"video", false}, {"nextVideo", "150"}}, 3},
        {{{"video", false}}, 1},                      {nullptr, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AdManager::limitWaitMinutes({{"video", c.video}}), c.minutes) << c.video.dump();
    }

    reply("video/bookable", steps({{{"body", {{"status", 200}, {"video", {{"video", false}, {"nextVideo", 90}}}}}}}));
    // The number of alerts is compared with the count before the start, so alerts shown earlier do
    // not disturb the check.
    const auto before = engine::platform::alerts().shown().size();
    adManager->startVideoAd(false);
    ASSERT_TRUE(answered("video/bookable", 1));
    ASSERT_EQ(engine::platform::alerts().shown().size(), before + 1);
    EXPECT_EQ(engine::platform::alerts().shown().back().buttons.size(), 1u);
}

// The booked chips, from the default answer and from one without `booked`.
class WatchedVideo : public RewardedVideoTest, public ::testing::WithParamInterface<std::pair<json, double>> {};

// The whole path of a watched video: bookable question, ad call, hidden game view, booking,
// collect overlay. The offer block that startVideoAd sets is gone at the end.
TEST_P(WatchedVideo, IsBookedAndItsChipsShown) {
    const auto& [book, amount] = GetParam();
    // A null parameter leaves the server's default booking answer in place.
    if (!book.is_null()) reply("video/book", steps({{{"body", book}}}));
    enterGame();
    watchedVideo();
    adManager->startVideoAd();
    ASSERT_TRUE(answered("video/bookable", 1));
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    EXPECT_EQ(adCalls(), std::vector<std::string>{"showAdMobRewardedVideo Shop-default"});
    // The start event has a delay of 0 but is delivered by the clock, so time has to move a little
    // before the web view is hidden.
    engine::runtime().advance(20);
    EXPECT_EQ(AdTestWebView::calls, std::vector<std::string>{"hide"});
    engine::runtime().advance(3000);
    ASSERT_TRUE(answered("video/book", 1));
    EXPECT_EQ(bodyOf("video/book").value("provider", ""), "admob");
    ASSERT_NE(collectScreen(), nullptr);
    EXPECT_EQ(collectScreen()->amount(), amount);
    // After a reward the close leaves the game's web view hidden.
    EXPECT_EQ(std::count(AdTestWebView::calls.begin(), AdTestWebView::calls.end(), "show"), 0);
    EXPECT_FALSE(offerManager->hardBlocks.count("ad"));
}

// The default answer books 1000 chips. An answer with an empty video object has no amount to read,
// and the overlay then opens with 0.
INSTANTIATE_TEST_SUITE_P(Bookings, WatchedVideo,
                         ::testing::Values(std::make_pair(json(), 1000.0),
                                           std::make_pair(json{{"status", 200}, {"video", json::object()}}, 0.0)));

TEST_F(RewardedVideoTest, AnUnrewardedCloseShowsTheGameAgainAndBooksNothing) {
    enterGame();
    ads->script("showAdMobRewardedVideo", {{adEvents::kRewardedStartPlaying, 0}, {adEvents::kRewardedClosed, 500}});
    adManager->startVideoAd();
    ASSERT_TRUE(answered("video/bookable", 1));
    engine::runtime().advance(500);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(AdTestWebView::calls, (std::vector<std::string>{"hide", "show"}));
    EXPECT_TRUE(server().requests("video/book").empty());
    engine::runtime().advance(5000);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
}

// With the setting on, the reward opens a pick overlay in place of the booking, and the heartbeat
// pauses until that overlay closes.
TEST_F(RewardedVideoTest, WithTheGiftBoxSettingThePickOpensWithTheHeartbeatStopped) {
    configure({{"video-gift-box-reward", true}});
    // Started here so that the stop and the later restart can be seen at all.
    connectionManager->startHeartbeat();
    watchedVideo();
    adManager->startVideoAd();
    ASSERT_TRUE(answered("video/bookable", 1));
    engine::runtime().advance(3000);
    EXPECT_TRUE(idle());
    EXPECT_TRUE(server().requests("video/book").empty());
    EXPECT_FALSE(connectionManager->isHeartbeatRunning());
    EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>("src.view.boostershop.reward.overlay"));
    // The blocker of the video does not lie over the pick.
    EXPECT_FALSE(uiManager->isWaitBlockerShown());

    // Emptied so that the count below covers just what closing the overlay sets off: a single
    // heartbeat, not one for the restart and another for the timer.
    events.clear();
    uiManager->hideOverlay();
    EXPECT_TRUE(connectionManager->isHeartbeatRunning());
    EXPECT_EQ(std::count(events.begin(), events.end(), "heartbeat"), 1);
    // Then the status is asked again at once.
    ASSERT_TRUE(answered("video/bookable", 2));
}

// The fallback needs its flag, the second argument of configure. The locale goes into the file
// name, so "de" ends the address in -de.mp4, and the booking names "fallback" as its provider.
TEST_F(RewardedVideoTest, TheFallbackVideoPlaysWhenNoneLoadsAndItsEndIsBooked) {
    configure(json::object(), {{"fallbackVideo", true}});
    dataManager->setLocale("de");
    auto video = engine::platform::ScriptedVideo::install();
    enterGame();
    ads->script("showAdMobRewardedVideo", {{adEvents::kRewardedFailedToLoad, 0}});
    adManager->startVideoAd();
    ASSERT_TRUE(answered("video/bookable", 1));
    engine::runtime().advance(20);
    ASSERT_EQ(engine::platform::video().played().size(), 1u);
    EXPECT_EQ(engine::platform::video().played()[0],
              appConfig->fallbackVideoUrl + "mobile/app/videos/fallback-glimmora-de.mp4");
    EXPECT_EQ(AdTestWebView::calls, std::vector<std::string>{"hide"});
    // Playing to the end counts as watched: the game view returns and the booking goes out.
    video->end();
    EXPECT_EQ(AdTestWebView::calls, (std::vector<std::string>{"hide", "show"}));
    ASSERT_TRUE(answered("video/book", 1));
    EXPECT_EQ(bodyOf("video/book").value("provider", ""), "fallback");
    ASSERT_TRUE(answered("video/bookable", 2));  // the booking asks again at once

    // A fallback that cannot play ends the same way: the game shows again.
    uiManager->hideOverlay();
    // 4000 ms clears the three-second window after the first start. Without it the second start
    // would be ignored and no third question would come.
    engine::runtime().advance(4000);
    // Emptied so that the list checked at the end holds the second round alone.
    AdTestWebView::calls.clear();
    enterGame();
    ASSERT_EQ(uiManager->getCurrentSceneName(), kGameWebViewScene);
    ads->script("showAdMobRewardedVideo", {{adEvents::kRewardedFailedToLoad, 0}});
    adManager->startVideoAd();
    // The third question: the first start and the refresh after the booking made the other two.
    ASSERT_TRUE(answered("video/bookable", 3));
    engine::runtime().advance(20);
    video->fail();
    EXPECT_EQ(AdTestWebView::calls, (std::vector<std::string>{"hide", "show"}));
}

// The wait blocker outlives the failed load and is taken away by time, not by an event from the
// plug-in.
TEST_F(RewardedVideoTest, WithoutTheFallbackFlagAFailedLoadLeavesOnlyTheBlockerThatGoes) {
    ads->script("showAdMobRewardedVideo", {{adEvents::kRewardedFailedToLoad, 0}});
    adManager->startVideoAd();
    ASSERT_TRUE(answered("video/bookable", 1));
    engine::runtime().advance(20);
    EXPECT_TRUE(engine::platform::video().played().empty());
    EXPECT_TRUE(uiManager->isWaitBlockerShown());
    engine::runtime().advance(5000);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
}

// The reduction skips the bookable question, plays its own ad unit and reports the reward to
// video/magicWheel instead of video/book.
TEST_F(RewardedVideoTest, TheWheelReductionEndsWithItsListenerStateAfterAHeartbeat) {
    connectionManager->resumeHeartbeat();
    adManager->addEventListener("MAGIC_BONUS_V2_LISTENER", [this](const std::string& state) { states.push_back(state); });
    ads->script("showAdMobRewardedVideo", {{adEvents::kRewarded, 1000}});
    adManager->executeReducerMagicBonusTime();
    EXPECT_EQ(adCalls(), std::vector<std::string>{"showAdMobRewardedVideo timer-reduction-rewarded"});
    EXPECT_TRUE(server().requests("video/bookable").empty());
    engine::runtime().advance(1000);
    ASSERT_TRUE(answered("video/magicWheel", 1));
    // The state is awaited for up to 10 s, since it does not have to arrive together with the
    // magicWheel reply.
    ASSERT_TRUE(engine::runtime().runUntil([this] { return !states.empty(); }, 10000));
    EXPECT_EQ(states, std::vector<std::string>{AdManager::MAGIC_BONUS_REDUCE_TIME});
    EXPECT_TRUE(server().requests("video/book").empty());

    // A late reward event for the ended reduction books nothing.
    ads->raise(adEvents::kRewarded);
    engine::runtime().advance(20);
    // The heartbeat's own follow-ups (a live event's status) settle first.
    EXPECT_TRUE(engine::runtime().runUntil(idle, 10000));
    EXPECT_TRUE(server().requests("video/book").empty());
    adManager->removeEventListener("MAGIC_BONUS_V2_LISTENER");
}

TEST_F(RewardedVideoTest, AnAmazonBuildPlaysItsInterstitialAndNeverOffersTheReduction) {
    amazonBuild();
    // The setting is switched on so that the refusal below can come from the store alone.
    advertisements({{"magicWheelRefreshReduce", true}});
    EXPECT_FALSE(adManager->isMagicBonusTimerReductionAvailable());
    ads->script("showAmazonInterstitialAd", {{adEvents::kAmazonInterstitialRewarded, 3000}});
    adManager->startVideoAd();
    ASSERT_TRUE(answered("video/bookable", 1));
    EXPECT_EQ(adCalls(), std::vector<std::string>{"showAmazonInterstitialAd"});
    engine::runtime().advance(3000);
    ASSERT_TRUE(answered("video/book", 1));
    EXPECT_EQ(bodyOf("video/book").value("provider", ""), "amazonInterstitialAd");

    // Changing nothing but the target store makes the reduction available, which shows that the
    // setting itself was in force.
    engine::runtime().device().targetStore = "google";
    EXPECT_TRUE(adManager->isMagicBonusTimerReductionAvailable());
}

TEST_F(RewardedVideoTest, AReplyAfterTheSessionEndedChangesNothing) {
    watchedVideo();
    adManager->startVideoAd();
    // Ended after the question went out and before its reply is handled. The reply still arrives,
    // but it must neither play the scripted video nor mark one as bookable.
    loginSession->end("test logout");
    ASSERT_TRUE(answered("video/bookable", 1));
    engine::runtime().advance(5000);
    EXPECT_TRUE(ads->received().empty());
    EXPECT_FALSE(adManager->adBonusBookable);
}

}  // namespace

namespace {

// The overlay is opened directly with no amount, an unusable one and a valid one. The first two
// count as 0.
TEST_F(RewardedVideoTest, TheCollectScreenCountsUpAndLeavesNothingRunningWhenClosed) {
    for (const json& params : {json::object(), json{{"amount", "bad"}}, json{{"amount", 1000}}}) {
        SCOPED_TRACE(params.dump());
        uiManager->showOverlay(AdManager::kCollectOverlay, params, {}, {.ignoreBlock = true});
        auto screen = collectScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->sparkles().size(), 101u);
        engine::runtime().advance(1500);
        const double amount = params.contains("amount") && params["amount"].is_number() ? 1000 : 0;
        EXPECT_EQ(screen->amountText()->text(), kit::Utils::formatNumber(amount));
        auto tween = screen->tweenGroup();
        // Something must still be running at this point, otherwise the zero after closing would
        // prove nothing.
        EXPECT_GT(tween->timerCount() + tween->transitionObjectCount(), 0u);
        EXPECT_TRUE(engine::input::tap(*screen->collectButton().view));
        EXPECT_EQ(uiManager->getCurrentOverlayName(), std::optional<std::string>(""));
        // The extra time would let a timer that survived the closing show up in the counts.
        engine::runtime().advance(5000);
        EXPECT_EQ(tween->timerCount() + tween->transitionObjectCount(), 0u);
    }
}

}  // namespace
