/*
 * Drives the teaser that pays out an elevator reward after its event, from the event list to the
 * end of the payout. The fixture first lets the manager fetch a collectable record, which makes
 * the event list carry a synthetic teaser event, and builds the teaser from that. A tap sends the
 * collect request, and a good answer starts a count-down followed by one heartbeat. The tests then
 * break this path at different points: quick taps, failed answers, a destroyed teaser, a logout
 * and a missing record.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "src/manager/loginSession.h"
#include "src/manager/eventManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/events-v2/elevator-action-after/GameListTeaserClass.h"
#include "tests/src/elevator/ElevatorTest.h"

namespace elevatortest {
namespace {

using Teaser = GameListTeaserElevatorAfter;

const json kAfterEvent = {{"slug", "penthouse-party"},
                          {"event_type", "penthouse-party-after"},
                          {"order", 5},
                          {"outputData", {{"manager", "elevator"}}}};
// Both records carry the same 250000, only the status differs. A shown reward of 0 after
// collecting therefore comes from the count-down and not from the record.
const json kCollectable = {{"status", "collectable"}, {"rewardChips", 250000}, {"bookRewardChips", 0}};
const json kBooked = {{"status", "booked-open-reward"}, {"rewardChips", 250000}, {"bookRewardChips", 0}};

class ElevatorAfterTeaserTest : public ElevatorTest {
protected:
    void SetUp() override {
        ElevatorTest::SetUp();
        // The reply must stand before the refresh, because the refresh is what makes the manager
        // ask for its record. That first list is built without the record, hence the second
        // refresh once the answer is in.
        reply(kUserAfterData, answer(kCollectable));
        eventManager->refreshFromServer(json::array({kAfterEvent}));
        ASSERT_TRUE(waitForAnswersOf(kUserAfterData, 1));
        // The next rebuild carries the synthetic event.
        eventManager->refreshFromServer(json::array({kAfterEvent}));
        ASSERT_TRUE(eventManager->getGameListTeaserBySlug("elevator-action-after"));
        teaser = Teaser::create("elevator-action-after");
        engine::stage().topLayer()->insert(teaser->view());
        ASSERT_TRUE(teaser->content());
    }
    void TearDown() override {
        // Some tests destroy the teaser themselves, so destroy() can run here for a second time.
        if (teaser) teaser->destroy();
        ElevatorTest::TearDown();
    }
    void tapCollect() {
        auto button = teaser->view()->findByName(Teaser::kCollectButton);
        ASSERT_TRUE(button);
        engine::input::tap(*button);
    }
    long heartbeats() const { return std::count(events.begin(), events.end(), "heartbeat"); }

    std::shared_ptr<Teaser> teaser;
};

TEST_F(ElevatorAfterTeaserTest, TwoQuickTapsCollectOnceAndPayOutOnce) {
    EXPECT_EQ(teaser->afterRewardShown(), 250000);
    // The 200 ms delay puts the second tap into the wait for the answer. The third tap below falls
    // into the running count-down, and neither may send a request.
    reply(kCollectAfter, delayed(answer(kBooked), 200));
    tapCollect();
    tapCollect();
    ASSERT_TRUE(waitForAnswersOf(kCollectAfter, 1));
    EXPECT_TRUE(teaser->animating());
    tapCollect();
    engine::runtime().advance(Teaser::kCountDownMs);
    EXPECT_EQ(teaser->afterRewardShown(), 0);
    EXPECT_EQ(heartbeats(), 0);
    // Both times count from the start of the payout, so only the difference is left to wait for
    // the heartbeat.
    engine::runtime().advance(Teaser::kHeartbeatMs - Teaser::kCountDownMs);
    EXPECT_EQ(heartbeats(), 1);
    EXPECT_EQ(requestsOf(kCollectAfter), 1u);

    // The next rebuild no longer carries the reward's event.
    eventManager->refreshFromServer(json::array({kAfterEvent}));
    EXPECT_FALSE(eventManager->getGameListTeaserBySlug("elevator-action-after"));
}

TEST_F(ElevatorAfterTeaserTest, AFailedCollectLeavesTheRewardCollectableAndTheButtonArmed) {
    // Two kinds of failure: an error status, and a status of 200 that brings no data.
    for (const json& rule : {json{{"status", 500}}, json{{"status", 200}}}) {
        reply(kCollectAfter, rule);
        const auto before = requestsOf(kCollectAfter);
        tapCollect();
        ASSERT_TRUE(waitForRequests(kCollectAfter, before + 1)) << rule;
        // The server sees the request before the client has handled its answer, so the checks wait
        // until the manager no longer collects.
        ASSERT_TRUE(until([] { return !elevatorManager->isCollectingAfterEventReward(); })) << rule;
        EXPECT_FALSE(elevatorManager->isAfterEventRewardCollected()) << rule;
        EXPECT_FALSE(elevatorManager->createAfterEventTeaser().is_null()) << "still listed: " << rule;
        EXPECT_FALSE(teaser->animating()) << rule;
    }
    reply(kCollectAfter, answer(kBooked));
    const auto answered = answersOf(kCollectAfter);
    tapCollect();
    ASSERT_TRUE(waitForAnswersOf(kCollectAfter, answered + 1));
    EXPECT_TRUE(teaser->animating()) << "the third tap collects";
}

TEST_F(ElevatorAfterTeaserTest, ATeaserDestroyedDuringThePayOutSendsNoHeartbeat) {
    reply(kCollectAfter, answer(kBooked));
    tapCollect();
    ASSERT_TRUE(waitForAnswersOf(kCollectAfter, 1));
    ASSERT_TRUE(teaser->animating());
    // The clock stops in the middle of the payout, so the heartbeat is still to come when the
    // teaser goes.
    engine::runtime().advance(1000);
    teaser->destroy();
    // The manager outlives the teaser, so a listener left behind would be called for a teaser that
    // is gone.
    EXPECT_FALSE(elevatorManager->hasUpdateListener(Teaser::kListener));
    engine::runtime().advance(Teaser::kHeartbeatMs);
    EXPECT_EQ(heartbeats(), 0);
}

TEST_F(ElevatorAfterTeaserTest, ALogoutWhileCollectingDropsTheLateAnswer) {
    reply(kCollectAfter, delayed(answer(kBooked), 300));
    tapCollect();
    ASSERT_TRUE(waitForRequests(kCollectAfter, 1));
    // The request is already at the server and its answer is held back for 300 ms, so the logout
    // falls in between.
    eventManager->reset();
    loginSession->end("test logout");
    engine::runtime().advance(1000);
    EXPECT_TRUE(until([] { return server().requests(kCollectAfter).size() == 1; }));
    // The condition is never true, so this just keeps the runtime going for 600 ms, longer than
    // the delay. A late answer gets its chance to do harm.
    engine::runtime().runUntil([] { return false; }, 600);
    EXPECT_FALSE(teaser->animating());
    EXPECT_FALSE(elevatorManager->hasData());
}

TEST_F(ElevatorAfterTeaserTest, WithoutARecordNothingIsBuiltUntilItIsInViewWithOne) {
    teaser->destroy();
    eventManager->reset();
    teaser = Teaser::create("elevator-action-after");
    EXPECT_FALSE(teaser->content());
    teaser->inView(true);
    EXPECT_FALSE(teaser->content());
    // Coming into view builds the content only once the manager has data, so the same call that
    // did nothing before now succeeds.
    elevatorManager->init(json::object(), "penthouse-party-after");
    teaser->inView(true);
    EXPECT_TRUE(teaser->content());
}

TEST_F(ElevatorAfterTeaserTest, AThemeThatIsNoPlainNameBuildsNoPicturePath) {
    const std::string locale = localizationManager->getLocaleShort();
    // Without a theme the slug names the picture's folder. A theme replaces the slug, but one with
    // path characters gives an empty path and does not fall back to the slug.
    EXPECT_EQ(Teaser::picturePath({{"slug", "elevator-action-after"}}),
              "events/elevator-action-after/lobbyteaser_" + locale + ".png");
    EXPECT_EQ(Teaser::picturePath({{"slug", "x"}, {"theme", "lift"}}), "events/lift/lobbyteaser_" + locale + ".png");
    EXPECT_EQ(Teaser::picturePath({{"slug", "x"}, {"theme", "../secret"}}), "");
}

}  // namespace
}  // namespace elevatortest
