/*
 * Checks when the ad manager shows an interstitial and that the game goes on afterwards in each
 * case. Each check takes a callback: without an ad it runs at once, with one it runs after the ad
 * reports that it closed or failed, and the wait blocker is up in between. Whether an ad comes
 * depends on the advertisement record, the split test group, the configured rates or modes and the
 * build. The fake ad plug-in reports only what a test raises, so a test that gets an ad must also
 * end it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/platform/native/FakeNativePlugin.h"
#include "src/manager/adManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/splitTestManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/shop/AdTest.h"

using nlohmann::json;
namespace adEvents = engine::platform::adEvents;

namespace {

class InterstitialTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        // The starting point is a record that allows interstitials; tests about a missing or
        // forbidding record replace it.
        advertisements({{"interstitials", true}});
    }
    static void group(const char* name) {
        // Null clears the split tests, which leaves the player in no group.
        splitTestManager->setTests(name ? json{{AdManager::kInterstitialTest, name}} : json::object());
    }
    // Runs a check that takes a callback; true when an interstitial was asked
    // for, which then closes 100 ms later, before this returns. `done`
    // counts the callbacks.
    template <class Check>
    bool shows(Check check) {
        // A request shows up as a new entry at the plug-in, so the count is taken before the check
        // runs.
        const auto before = ads->received().size();
        check([this] { ++done; });
        const bool asked = ads->received().size() > before;
        if (asked) {
            EXPECT_TRUE(uiManager->isWaitBlockerShown());
            // The report is raised only when an ad was asked for; otherwise the callback has
            // already run inside the check. `done` goes up by one either way.
            ads->raise(adEvents::kInterstitialClosed, engine::platform::Timing::after(100));
            engine::runtime().advance(100);
            EXPECT_FALSE(uiManager->isWaitBlockerShown());
        }
        return asked;
    }
    bool gameStartShows() {
        return shows([](std::function<void()> cb) { adManager->checkGameStartInterstitial(std::move(cb)); });
    }
    bool pjpShows() {
        return shows([](std::function<void()> cb) { adManager->checkPJPInterstitial(std::move(cb)); });
    }
    int done = 0;
};

TEST_F(InterstitialTest, GroupAShowsTheFirstGameStartOfEachLocalDay) {
    // The day is that of the player's time zone. Berlin is an hour ahead of UTC here, so the local
    // day changes while UTC is still on the old one.
    engine::setTimeZone("Europe/Berlin");
    group("ad-interstitial-a");
    const std::int64_t evening = 1767220200;  // 2025-12-31 22:30 UTC, 23:30 in Berlin
    dataManager->setServerTime(evening);
    EXPECT_TRUE(gameStartShows());
    // The server time of the last ad shown is kept, and the next start is compared with it by
    // local day.
    EXPECT_EQ(dataManager->getLocalConfigValue(AdManager::kLastInterstitialKey), evening);
    dataManager->setServerTime(evening + 1200);  // 23:50 in Berlin
    EXPECT_FALSE(gameStartShows());
    dataManager->setServerTime(evening + 2400);  // 00:10 in Berlin, still the 31st in UTC
    EXPECT_TRUE(gameStartShows());
    // The refused start counts too: it calls back without an ad.
    EXPECT_EQ(done, 3);
}

TEST_F(InterstitialTest, TheGameStartByGroupRateAndCountedStarts) {
    struct Case {
        const char* group;
        json settings;
        json flags;
        int starts;
        bool shows;
    };
    // Without a group, both the rate and the flag are needed, and the count of starts must be a
    // multiple of the rate: with 3, starts 0 and 3 show and 2 does not. Groups b and c show with
    // neither setting, and an unknown group is treated like none.
    const json rate3 = {{"gamestart-interstitial-rate", 3}};
    const json flagOn = {{"gamestart-interstitial", true}};
    // In the order of the starts counted, which only go up during a run.
    const std::vector<Case> cases = {
        {nullptr, rate3, flagOn, 0, true},
        {"ad-interstitial-b", json::object(), json::object(), 1, true},
        {"ad-interstitial-c", json::object(), json::object(), 1, true},
        {nullptr, rate3, flagOn, 2, false},
        {nullptr, rate3, flagOn, 3, true},
        {nullptr, rate3, json::object(), 3, false},
        {nullptr, json::object(), flagOn, 3, false},
        {"some-other-group", rate3, flagOn, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group ? c.group : "no group") + " " + c.settings.dump() + " " +
                     std::to_string(c.starts));
        // Group and settings are set anew for each case, so nothing carries over but the count of
        // starts.
        group(c.group);
        configure(c.settings, c.flags);
        while (dataManager->getGameStarts() < c.starts) dataManager->increaseGameStarts();
        // Cleared for each case, because every start must call back exactly once, shown or not.
        done = 0;
        EXPECT_EQ(gameStartShows(), c.shows);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(InterstitialTest, TheSpinCheckFollowsItsRate) {
    // With a rate of 2, spins 2 and 4 ask for an ad and spins 1 and 3 do not.
    configure({{"spincount-interstitial-rate", 2}});
    for (int spin = 1; spin <= 4; ++spin) {
        dataManager->increaseSpinCount();  // runs the check
        // Raised after each spin, also when no ad is waiting; such a report changes nothing.
        ads->raise(adEvents::kInterstitialClosed);
        engine::runtime().advance(20);
    }
    // The spin check asks under the same placement name as the game start.
    EXPECT_EQ(adCalls(), (std::vector<std::string>{"showAdMobInterstitial game-start-interstitial",
                                                   "showAdMobInterstitial game-start-interstitial"}));
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
}

// Four openings of the personal-jackpot draw in one run.
struct ModeCase {
    // Null leaves the mode out of the settings altogether.
    json mode;
    const char* group;
    std::vector<bool> shown;
};

class PersonalJackpotMode : public InterstitialTest, public ::testing::WithParamInterface<ModeCase> {};

// A positive mode is the number of openings that show an ad, so 2 gives two and then none; -1
// shows at each opening, and 0 or no mode at none. The group goes first: a and b show none even
// with 2 or -1, and c shows at each one even with 0.
TEST_P(PersonalJackpotMode, CountsPerRunAndTheSplitTestOverrulesIt) {
    const auto& c = GetParam();
    group(c.group);
    configure(c.mode.is_null() ? json::object() : json{{"pjp-interstitial-mode", c.mode}});
    std::vector<bool> shown;
    for (int k = 0; k < 4; ++k) shown.push_back(pjpShows());
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(done, 4);
    // The treasure chest has a counter and a mode of its own, unset here.
    adManager->checkRevarevsInterstitial([this] { ++done; });
    // Only group c has an ad to close here. In the other cases the callback has already run, so
    // `done` reaches 5 on both ways.
    ads->raise(adEvents::kInterstitialClosed);
    engine::runtime().advance(20);
    EXPECT_EQ(done, 5);
    // The counter goes up only when an ad was shown, and with no mode set that takes group c.
    EXPECT_EQ(adManager->revarevsInterstitials(), c.group && std::string(c.group) == "ad-interstitial-c" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PersonalJackpotMode,
                         ::testing::Values(ModeCase{2, nullptr, {true, true, false, false}},
                                           ModeCase{-1, nullptr, {true, true, true, true}},
                                           ModeCase{0, nullptr, {false, false, false, false}},
                                           ModeCase{nullptr, nullptr, {false, false, false, false}},
                                           ModeCase{2, "ad-interstitial-a", {false, false, false, false}},
                                           ModeCase{-1, "ad-interstitial-b", {false, false, false, false}},
                                           ModeCase{0, "ad-interstitial-c", {true, true, true, true}}));

TEST_F(InterstitialTest, WithoutTheRecordOnlyTheTimedOneOfGroupCShows) {
    // Takes the advertisement record away, which is not the same as a record that says false: the
    // timed ad still comes without one.
    advertisements(nullptr);
    group("ad-interstitial-c");
    // A rate of 1 and a mode of -1 would show an ad every time, so what holds them back here is
    // the missing record.
    configure({{"spincount-interstitial-rate", 1}, {"pjp-interstitial-mode", -1}});
    EXPECT_FALSE(gameStartShows());
    EXPECT_FALSE(pjpShows());
    dataManager->increaseSpinCount();
    EXPECT_TRUE(ads->received().empty());
    EXPECT_EQ(done, 2);
    // No check is called for this one: it comes by itself once the interval has passed.
    engine::runtime().advance(AdManager::kTimedInterstitialMs);
    ads->raise(adEvents::kInterstitialClosed);
    engine::runtime().advance(20);
    EXPECT_FALSE(uiManager->isWaitBlockerShown());
    EXPECT_EQ(adCalls(), std::vector<std::string>{"showAdMobInterstitial game-start-interstitial"});

    // A record that forbids them stops the timed one too; other groups never see it.
    advertisements({{"interstitials", false}});
    // A whole interval passes under each condition, first forbidden and then allowed but in group
    // b. The count of 1 at the end is the ad from before.
    engine::runtime().advance(AdManager::kTimedInterstitialMs);
    advertisements({{"interstitials", true}});
    group("ad-interstitial-b");
    engine::runtime().advance(AdManager::kTimedInterstitialMs);
    EXPECT_EQ(ads->received().size(), 1u);
}

TEST_F(InterstitialTest, HuaweiAndAmazonBuildsGoOnAtOnce) {
    group("ad-interstitial-c");
    // Group and settings are those that would show an ad at each check, so only the build can be
    // what stops them.
    configure({{"spincount-interstitial-rate", 1}, {"pjp-interstitial-mode", -1}, {"revarevs-interstitial-mode", -1}});
    auto plugin = engine::platform::FakeNativePlugin::install();
    plugin->onCall("getBundleId", [](const json&) { return json("net.vantrel.glimmora.huawei"); });
    // Both builds run in one test, so the second pass replaces the bundle id that the first one
    // used.
    for (const char* build : {"huawei", "amazon"}) {
        SCOPED_TRACE(build);
        const bool huawei = std::string(build) == "huawei";
        if (huawei) {
            engine::runtime().device().environment = "device";
            engine::runtime().device().targetStore = "huawei";
        } else {
            plugin->onCall("getBundleId", [](const json&) { return json("de.vantrel.glimmorauniversal"); });
            amazonBuild();
        }
        done = 0;
        adManager->checkGameStartInterstitial([this] { ++done; });
        adManager->checkPJPInterstitial([this] { ++done; });
        adManager->checkRevarevsInterstitial([this] { ++done; });
        dataManager->increaseSpinCount();
        adManager->checkTimedInterstitial();
        // No time is advanced, so the three callbacks ran inside their checks. The spin and the
        // timed check take no callback and must only leave the plug-in alone.
        EXPECT_EQ(done, 3);
        EXPECT_TRUE(ads->received().empty());
        EXPECT_FALSE(uiManager->isWaitBlockerShown());
    }
}

TEST_F(InterstitialTest, OverlappingRequestsEachGoOnOnce) {
    group("ad-interstitial-b");
    std::vector<std::string> started;
    adManager->checkGameStartInterstitial([&] { started.push_back("first"); });
    adManager->checkGameStartInterstitial([&] { started.push_back("second"); });
    // The second request does not replace the first; both wait in the order they came.
    EXPECT_EQ(adManager->waitingInterstitials(), 2u);
    // A failed load ends a request just as a close does, and one report ends only the oldest one
    // waiting.
    ads->raise(adEvents::kInterstitialFailedToLoad);
    engine::runtime().advance(20);
    EXPECT_EQ(started, std::vector<std::string>{"first"});
    ads->raise(adEvents::kInterstitialClosed);
    // By now nothing is waiting, so this report must not start a game a second time.
    ads->raise(adEvents::kInterstitialClosed);  // a second report for the same one
    engine::runtime().advance(20);
    EXPECT_EQ(started, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(adManager->waitingInterstitials(), 0u);
}

TEST_F(InterstitialTest, WithoutThePlugInTheGameStartsAtOnce) {
    group("ad-interstitial-b");
    // Without the plug-in no report could ever come, so the request must not be left waiting: the
    // callback runs inside the check.
    ads->setPresent(false);
    adManager->checkGameStartInterstitial([this] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(adManager->waitingInterstitials(), 0u);
}

}  // namespace
