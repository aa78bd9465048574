// The risky-bar manager against the test server: the record and its gem
// count, the risk countdown on the virtual clock and its end with the login,
// the pushed patches, the event's lookups and themes, and both services.
#include <algorithm>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "src/manager/connectionManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/riskyBarManager.h"
#include "src/manager/uiManager.h"
#include "tests/src/events/EventsTest.h"

using nlohmann::json;

namespace {

// The overlay the services open, keeping what it was given.
class ParamsOverlay : public Overlay {
public:
    // The overlays are created by the registered factory and the tests never hold one, so the
    // parameters are collected on the class. They outlive a single test, which is why SetUp clears
    // them.
    static inline std::vector<json> opened;
    void init(const OverlayParams& params) override { opened.push_back(params.data()); }
    void destroy() override {}
};

// The 9 is chosen apart from every gem count the risk cases expect, so a test fails if the
// record's own count is used in a risk round. Countdown and base are json so that text and null
// can be passed as well.
json riskRecord(json countdown, json base) {
    return {{"roundType", "risk"}, {"countdown", std::move(countdown)}, {"countdownBase", std::move(base)},
            {"collectedItems", 9}, {"totalCollectableItems", 12}};
}

// The theme is json because a case also sends null in its place.
json riskyEvent(const std::string& slug, const json& theme = "billy") {
    return {{"slug", slug}, {"event_type", "risky-bar"},
            {"outputData", {{"theme", theme}, {"webview_left", 0}, {"webview_right", 60}}}};
}

// Fixture around the one shared manager. It swaps the reward overlay for the recording one and
// starts and ends each test without a record.
class RiskyBarTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        ParamsOverlay::opened.clear();
        // Registered under the real overlay's name, so the manager opens the recording one through
        // its normal path.
        uiManager->overlays().add(RiskyBarManager::kRewardOverlay, [] { return std::make_shared<ParamsOverlay>(); });
        riskyBarManager->updateData(nullptr);
    }
    void TearDown() override {
        // The manager outlives the test. Dropping the record first keeps a countdown from one test
        // from ticking on, and sending its heartbeat, in the next.
        riskyBarManager->updateData(nullptr);
        EventsTest::TearDown();
    }
    long heartbeats() const {
        // The log holds other calls too, so entries are picked by their beginning, whatever
        // follows the name.
        return std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("heartbeat", 0) == 0; });
    }
};

TEST_F(RiskyBarTest, TheGemCountFollowsTheRoundAndTheCountdownsShare) {
    struct Case {
        json countdown, base;
        double gems;
    };
    // The gems are the countdown's share of the 12: 30 of 60 gives 6, and 25 of 300 gives 1. One
    // second of 60 would be 0.2 but still shows one gem, so the last goes only at 0. Numbers sent
    // as text count as numbers, and a base of 0 or null gives 0 instead of a division.
    const Case cases[] = {{60, 60, 12}, {30, 60, 6}, {5, 60, 1}, {1, 60, 1}, {0, 60, 0},
                          {25, 300, 1}, {"30", "60", 6}, {10, 0, 0}, {10, nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countdown.dump() + " of " + c.base.dump());
        riskyBarManager->updateData(riskRecord(c.countdown, c.base));
        EXPECT_EQ(riskyBarManager->getCollectedItems(), c.gems);
    }
    // Outside a risk round the record's own count, numeric text included.
    riskyBarManager->updateData({{"roundType", "collect"}, {"collectedItems", "4"}, {"totalCollectableItems", 12}});
    EXPECT_EQ(riskyBarManager->getCollectedItems(), 4);
    EXPECT_FALSE(riskyBarManager->hasAllGemsCollected());
    riskyBarManager->updateData({{"roundType", "Collect"}, {"collectedItems", 12}, {"totalCollectableItems", "12"}});
    EXPECT_EQ(riskyBarManager->getRoundType(), "Collect") << "the text unchanged";
    // The round type is compared with its case, so "Collect" is no collect round. The gem count
    // still works, since only a risk round replaces the record's own number.
    EXPECT_FALSE(riskyBarManager->isCollectRound());
    EXPECT_TRUE(riskyBarManager->hasAllGemsCollected());
    EXPECT_EQ(riskyBarManager->getRewardRisk(), 0) << "absent";

    // A count no ladder holds shows no gems (each gem is a picture), in both rounds.
    for (const json& bad : {json(1e300), json(-1), json(2147483648.0), json(1e9), json("many"), json(nullptr)}) {
        SCOPED_TRACE(bad.dump());
        riskyBarManager->updateData({{"roundType", "collect"}, {"collectedItems", bad}, {"totalCollectableItems", bad}});
        EXPECT_EQ(riskyBarManager->getCollectedItems(), 0);
        EXPECT_EQ(riskyBarManager->getTotalCollectableItems(), 0);
    }
    // The limit also applies to the computed count: a share of 1e9 over 1 times 12 gems would be
    // 12 billion.
    riskyBarManager->updateData(riskRecord(1e9, 1));
    EXPECT_EQ(riskyBarManager->getCollectedItems(), 0);
}

TEST_F(RiskyBarTest, AHeartbeatWithoutTheFieldClearsTheRecord) {
    reply("heartbeat", {{"status", 200}, {"riskyBar", {{"roundType", "collect"}, {"collectedItems", 3}}}});
    connectionManager->makeHeartbeat();
    ASSERT_TRUE(engine::runtime().runUntil([] { return riskyBarManager->hasData(); }, 10000));
    EXPECT_EQ(riskyBarManager->getCollectedItems(), 3);
    // A heartbeat is taken as the full state, so a reply that lacks the field removes the record
    // held since the first one. A push, in contrast, only patches.
    ASSERT_TRUE(heartbeatWith(json::array()));
    EXPECT_FALSE(riskyBarManager->hasData());
    EXPECT_EQ(riskyBarManager->getCollectedItems(), 0);
    EXPECT_EQ(riskyBarManager->getRoundType(), "");
}

TEST_F(RiskyBarTest, ThePushPatchesAHeldRecordButNeverItsCountdown) {
    int updates = 0;
    riskyBarManager->addUpdateListener("t", [&updates] { ++updates; });
    // A patch has nothing to apply to without a record. It neither creates one nor tells the
    // listeners.
    riskyBarManager->updateProgress({{"progress", 40}});
    EXPECT_FALSE(riskyBarManager->hasData()) << "dropped without a record";
    EXPECT_EQ(updates, 0);

    riskyBarManager->updateData(riskRecord(10, 60));
    engine::runtime().advance(600);
    // The push comes 600 ms into the first second. Its progress and reward are taken over, the
    // latter from text, while its countdown of 50 and base of 100 are ignored in favour of 10 and
    // 60.
    riskyBarManager->updateProgress({{"progress", 40}, {"countdown", 50}, {"countdownBase", 100}, {"rewardRisk", "900"}});
    EXPECT_EQ(riskyBarManager->getProgress(), 40);
    EXPECT_EQ(riskyBarManager->getRewardRisk(), 900);
    EXPECT_EQ(riskyBarManager->getCountdown(), 10);
    EXPECT_EQ(riskyBarManager->getCountdownBase(), 60);
    // The next tick comes 1000 ms after the push, not after the record.
    engine::runtime().advance(900);
    EXPECT_EQ(riskyBarManager->getCountdown(), 10);
    engine::runtime().advance(100);
    EXPECT_EQ(riskyBarManager->getCountdown(), 9);
    // One update each for the record, the push and the tick.
    EXPECT_EQ(updates, 3);
    // The listener refers to a local variable and the manager outlives the test, so it has to be
    // removed before the variable is gone.
    riskyBarManager->removeUpdateListener("t");
}

TEST_F(RiskyBarTest, TheCountdownsLastTickSendsOneHeartbeatAndStops) {
    riskyBarManager->updateData(riskRecord(2, 60));
    engine::runtime().advance(1000);
    EXPECT_EQ(riskyBarManager->getCountdown(), 1);
    EXPECT_EQ(heartbeats(), 0);
    engine::runtime().advance(1000);
    EXPECT_EQ(riskyBarManager->getCountdown(), 0);
    // The heartbeat goes out with the tick that reaches 0, not a second later, and the earlier
    // tick from 2 to 1 sends none.
    EXPECT_EQ(heartbeats(), 1);
    engine::runtime().advance(5000);
    EXPECT_EQ(heartbeats(), 1) << "no tick after 0";

    // A collect round does not tick.
    riskyBarManager->updateData({{"roundType", "collect"}, {"countdown", 5}});
    engine::runtime().advance(3000);
    EXPECT_EQ(riskyBarManager->getCountdown(), 5);
}

TEST_F(RiskyBarTest, ALogoutEndsTheCountdownWithoutItsHeartbeat) {
    riskyBarManager->updateData(riskRecord(3, 60));
    engine::runtime().advance(1000);
    loginSession->end("test logout");
    engine::runtime().advance(5000);
    // One tick took the countdown from 3 to 2 before the logout. Five more seconds would have run
    // it out, so an unchanged 2 shows the timer has stopped, though the record is still readable.
    EXPECT_EQ(riskyBarManager->getCountdown(), 2);
    EXPECT_EQ(heartbeats(), 0);
}

TEST_F(RiskyBarTest, TheEventItsSlugAndItsTheme) {
    // A record is held throughout the first checks, so the slug alone decides whether the event is
    // enabled.
    riskyBarManager->updateData({{"roundType", "collect"}});
    eventManager->refreshFromServer(json::array({riskyEvent("risky-bar-2")}), true);
    // Running goes by the event's type, whereas enabled also needs the exact slug and a record.
    // The bar is created only for an enabled event.
    EXPECT_TRUE(riskyBarManager->isEventRunning());
    EXPECT_FALSE(riskyBarManager->isEventEnabled()) << "another slug";
    EXPECT_FALSE(riskyBarManager->createRiskyBar());

    struct Case {
        json theme;
        const char* pack;
    };
    // A usable theme is appended to the pack's prefix, so gold gives riskybargold. Null, a name
    // with other characters such as ../x, and the capital in Gold all fall back to billy.
    const Case cases[] = {{"billy", "riskybarbilly"}, {"", "riskybarbilly"},  {nullptr, "riskybarbilly"},
                          {"../x", "riskybarbilly"}, {"gold", "riskybargold"}, {"Gold", "riskybarbilly"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme.dump());
        eventManager->refreshFromServer(json::array({riskyEvent("risky-bar", c.theme)}), true);
        EXPECT_TRUE(riskyBarManager->isEventEnabled());
        EXPECT_EQ(riskyBarManager->themeName(), c.pack);
    }
    // The event is still there, so the missing record alone turns it off.
    riskyBarManager->updateData(nullptr);
    EXPECT_FALSE(riskyBarManager->isEventEnabled()) << "no record";
    eventManager->refreshFromServer(json::array(), true);
    EXPECT_FALSE(riskyBarManager->isEventRunning());
    EXPECT_EQ(riskyBarManager->themeName(), "riskybarbilly");
}

TEST_F(RiskyBarTest, TheCollectReplyOpensTheRewardAtOnceAndResetsTheViews) {
    int resets = 0;
    riskyBarManager->addResetListener("t", [&resets] { ++resets; });
    riskyBarManager->updateData({{"roundType", "collect"}, {"collectedItems", 12}, {"totalCollectableItems", 12}});
    reply("riskybar/collectReward",
          {{"status", 200},
           {"riskyBar", {{"roundType", "collect"}, {"collectedItems", 0}, {"bookedChips", "1500"}, {"bookedLps", 20}}}});
    int done = 0;
    riskyBarManager->requestCollectReward([&done] { ++done; });
    ASSERT_TRUE(waitForAnswers(1));
    ASSERT_EQ(ParamsOverlay::opened.size(), 1u);
    // The booked amounts reach the overlay under other names and as numbers, even when sent as
    // text: bookedChips "1500" becomes rewardChips 1500. The level isn't in the reply and is
    // passed on as 0.
    EXPECT_EQ(ParamsOverlay::opened[0], json({{"rewardChips", 1500.0}, {"riskLoyalty", 20.0}, {"riskLevel", 0.0}}));
    // The reply's record has replaced the held one, taking the count from 12 to 0.
    EXPECT_EQ(riskyBarManager->getCollectedItems(), 0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bodyOf("riskybar/collectReward"), json({{"deviceId", "dev-1"}, {"sessionId", "sess-1"}}));

    // The risk: the new record, no overlay.
    uiManager->hideOverlay();
    reply("riskybar/triggerRisk", {{"status", 200}, {"riskyBar", riskRecord(60, 60)}});
    riskyBarManager->requestTriggerRisk();
    ASSERT_TRUE(waitForAnswers(2));
    EXPECT_TRUE(riskyBarManager->isRiskRound());
    // 60 of 60 seconds gives all 12 gems, although the record itself says 9.
    EXPECT_EQ(riskyBarManager->getCollectedItems(), 12);
    EXPECT_EQ(resets, 2);
    // Still the one from the collect, so the risk opened none.
    EXPECT_EQ(ParamsOverlay::opened.size(), 1u);

    // A reply without the record only calls back; an error changes nothing.
    reply("riskybar/triggerRisk", {{"status", 200}});
    riskyBarManager->requestTriggerRisk([&done] { ++done; });
    ASSERT_TRUE(waitForAnswers(3));
    // The success callback runs even without a record in the reply, while the risk round stays as
    // it was. The reset count checked at the end shows that the views weren't reset either.
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(riskyBarManager->isRiskRound());
    reply("riskybar/collectReward", {{"status", 500}});
    int failed = 0;
    riskyBarManager->requestCollectReward([&done] { ++done; }, [&failed] { ++failed; });
    // An error reply calls the failure callback and not the first one, so the wait is on failed
    // and done has to stay at 2.
    ASSERT_TRUE(engine::runtime().runUntil([&failed] { return failed == 1; }, 10000));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(resets, 2);
    EXPECT_TRUE(riskyBarManager->isRiskRound());
    riskyBarManager->removeResetListener("t");
}

}  // namespace
