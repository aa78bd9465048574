/*
 * Drives the elevator manager with server replies and partial updates, then checks the record it
 * keeps, the notifications it sends and the requests it makes. A typical test sets a reply and
 * starts the manager through startWith, which leaves an answered record for updateData to change.
 * The listener is added after that start, so that `seen` holds just the notifications the test
 * causes. Starting with another event type gives a fresh record but keeps the listeners, while the
 * reset at logout drops both.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/loginSession.h"
#include "tests/src/elevator/ElevatorTest.h"

namespace elevatortest {
namespace {

using Manager = ElevatorManager;

class ElevatorManagerTest : public ElevatorTest {
protected:
    // Each notification adds one entry, and the flag is read at the moment of the call. A failed
    // floor therefore gives "level-failed flagged" if the flag was raised before the listeners
    // were told, and plain "level-failed" if it came later.
    void listen() {
        elevatorManager->addUpdateListener("test", [this](ElevatorLevelRecord& record) {
            seen.push_back(record.status + (elevatorManager->isInteractAnimation() ? " flagged" : ""));
        });
    }
    std::vector<std::string> seen;
};

TEST_F(ElevatorManagerTest, TheFirstInitAsksForTheRecordALaterOneChangesNothing) {
    // The failed reply brings no data, so the checks below see the defaults of the record and
    // nothing from the server.
    reply(kUserData, {{"status", 500}});
    // A null event type falls back to "penthouse-party", and the record exists as soon as init
    // returns, before an answer has come.
    elevatorManager->init(json::object(), nullptr);
    EXPECT_EQ(elevatorManager->eventType(), "penthouse-party");
    const auto* record = elevatorManager->getFloorData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->level, Manager::NO_FLOOR_ID);
    EXPECT_EQ(record->status, "progress");
    EXPECT_EQ(record->spinBase, 100);
    EXPECT_EQ(record->group, "active");
    EXPECT_EQ(record->rewardChips, 0);
    // The first request has to be counted before the second init. The 500 ms after that init then
    // give an unwanted second request time to show up.
    ASSERT_TRUE(waitForRequests(kUserData, 1));
    elevatorManager->init(json::object(), "penthouse-party");
    engine::runtime().advance(500);
    EXPECT_EQ(requestsOf(kUserData), 1u);
    EXPECT_EQ(elevatorManager->getFloorData(), record) << "the same record";
}

TEST_F(ElevatorManagerTest, AMergeCopiesTheFieldsWithAValueAndTellsEveryListener) {
    ASSERT_TRUE(startWith("penthouse-party", {{"level", 5}, {"winTarget", 5000}, {"group", "passive"}, {"spinBase", 60}}));
    listen();
    // One update mixes good and bad fields: 700 and 14 are taken, while the null level and the
    // text in spinBase are skipped one by one without rejecting the rest.
    elevatorManager->updateData({{"winCurrent", 700}, {"progress", 14}, {"level", nullptr}, {"spinBase", "many"}});
    const auto& record = *elevatorManager->getFloorData();
    EXPECT_EQ(record.winCurrent, 700);
    EXPECT_EQ(record.progress, 14);
    EXPECT_EQ(record.level, 5) << "null keeps the value";
    EXPECT_EQ(record.spinBase, 60) << "a mistyped field keeps the value";
    EXPECT_EQ(record.winTarget, 5000);
    EXPECT_EQ(record.group, "passive");
    // Two changed fields make one notification, not two. The status is "progress" because neither
    // the start data nor the update sets it, so the default stands.
    EXPECT_EQ(seen, std::vector<std::string>{"progress"});

    // A failed floor holds the car before anyone hears of it.
    elevatorManager->updateData({{"status", "level-failed"}});
    EXPECT_EQ(seen.back(), "level-failed flagged");
    // What is no partial record changes nothing.
    elevatorManager->updateData(nullptr);
    // Null and an array are refused before the notification, so the count stays at the two entries
    // made by the updates above.
    elevatorManager->updateData(json::array({1}));
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ElevatorManagerTest, TheLastWalletIsAnsweredOnceAndOnlyWhenNotZero) {
    ASSERT_TRUE(startWith("penthouse-party", {{"level", 1}}));
    struct Case {
        const char* name;
        json update;
        // Nullopt means that no wallet is waiting. A wallet of 0 is treated the same way, and
        // reading 123456 clears it, so the second read finds nothing.
        std::optional<std::int64_t> first, second;
    } cases[] = {
        {"zero", {{"userWalletChips", 0}}, std::nullopt, std::nullopt},
        {"absent", json::object(), std::nullopt, std::nullopt},
        {"a value", {{"userWalletChips", 123456}}, 123456, std::nullopt},
    };
    for (const auto& c : cases) {
        elevatorManager->updateData(c.update);
        EXPECT_EQ(elevatorManager->getAndResetLastWinWallet(), c.first) << c.name;
        EXPECT_EQ(elevatorManager->getAndResetLastWinWallet(), c.second) << c.name;
    }
}

TEST_F(ElevatorManagerTest, FloorsAreValidFromZeroTo999) {
    // Tests both ends of the range and their nearest neighbours outside it. The shaft relies on
    // the same limits when it stands at floor 0 or 999.
    for (auto [floor, valid] : std::vector<std::pair<int, bool>>{{-1, false}, {0, true}, {999, true}, {1000, false}}) {
        EXPECT_EQ(Manager::isFloorValid(floor), valid) << floor;
    }
}

TEST_F(ElevatorManagerTest, OnlyACollectableRewardMakesTheAfterEventTeaser) {
    EXPECT_TRUE(elevatorManager->createAfterEventTeaser().is_null()) << "no record";
    // Fixed before the teaser is made, because the end of the teaser is counted from the server
    // time.
    dataManager->setServerTime(1'700'000'000);
    // The reward is 0 on purpose: the status "collectable" is enough to make the teaser, whatever
    // the amount.
    ASSERT_TRUE(startWith("penthouse-party-after", {{"status", "collectable"}, {"rewardChips", 0}}));
    EXPECT_TRUE(elevatorManager->isAfterEvent());
    const json teaser = elevatorManager->createAfterEventTeaser();
    const json expected = json::array(
        {{{"slug", "penthouse-party-after-teaser"},
          {"order", 999},
          {"end", std::int64_t{1'700'000'000} + 999999999},
          {"mobileTeasers",
           {{"gamelistteaser", {{"slug", "elevator-action-after"}, {"source", "elevator-action-after"}}}}}}});
    EXPECT_EQ(teaser, expected);
    for (const char* status : {"booked-open-reward", "progress", "level-finished", "terminated", "not-set"}) {
        elevatorManager->updateData({{"status", status}});
        EXPECT_TRUE(elevatorManager->createAfterEventTeaser().is_null()) << status;
    }
}

TEST_F(ElevatorManagerTest, ResettingTheRewardTouchesOnlyThePassiveGroup) {
    ASSERT_TRUE(startWith("penthouse-party", {{"rewardChips", 900}}));
    listen();
    // "passive" has to come last, since its reset leaves 0 and the other two groups expect to find
    // the 900 chips untouched.
    for (auto [group, after] : std::vector<std::pair<const char*, int>>{{"active", 900}, {"other", 900}, {"passive", 0}}) {
        // Written straight into the record, because updateData would notify the listener and spoil
        // the check that resetReward stays silent.
        elevatorManager->getFloorData()->group = group;
        elevatorManager->resetReward();
        EXPECT_EQ(elevatorManager->getRewardChips(), after) << group;
    }
    EXPECT_TRUE(seen.empty()) << "no notification";
}

TEST_F(ElevatorManagerTest, TakingTheChipsCompletesOnlyAfterAnAnswerWithData) {
    ASSERT_TRUE(startWith("penthouse-party", {{"level", 3}, {"rewardChips", 900}}));
    struct Case {
        const char* name;
        json rule;
        const char* expected;
    } cases[] = {
        {"data", answer({{"level", 2}, {"userWalletChips", 5000}}), "done level 2"},
        {"no data", {{"status", 200}}, "failed"},
        {"refused", {{"status", 500}}, "failed"},
    };
    for (const auto& c : cases) {
        reply(kCollect, c.rule);
        std::vector<std::string> ends;
        // Requests add up over the cases, so each case waits for one more than were there before
        // it.
        const auto before = requestsOf(kCollect);
        elevatorManager->serverCallCollectChips(
            [&] { ends.push_back("done level " + std::to_string(elevatorManager->currentFloorNr())); },
            [&] { ends.push_back("failed"); });
        ASSERT_TRUE(waitForRequests(kCollect, before + 1)) << c.name;
        ASSERT_TRUE(until([&] { return !ends.empty(); })) << c.name;
        // Comparing the whole list also shows that one callback ran, and ran once, by this point.
        EXPECT_EQ(ends, std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST_F(ElevatorManagerTest, AnEventThatEndsWhileTheAppRunsStartsTheManagerAgain) {
    ASSERT_TRUE(startWith("penthouse-party", {{"level", 5}}));
    listen();
    // Unlike a repeated init for the same event, another event type is not ignored. The new answer
    // carries no level, so floor 5 can no longer be found in the record.
    ASSERT_TRUE(startWith("penthouse-party-after", {{"status", "collectable"}, {"rewardChips", 250000}}));
    EXPECT_EQ(requestsOf(kUserAfterData), 1u);
    EXPECT_EQ(elevatorManager->currentFloorNr(), Manager::NO_FLOOR_ID) << "a fresh record";
    EXPECT_EQ(elevatorManager->getRewardChips(), 250000);
    EXPECT_EQ(seen, std::vector<std::string>{"collectable"}) << "the listeners stay";
}

TEST_F(ElevatorManagerTest, AnAnswerForAnEarlierStartIsDropped) {
    reply(kUserData, delayed(answer({{"level", 5}}), 300));
    elevatorManager->init(json::object(), "penthouse-party");
    ASSERT_TRUE(waitForRequests(kUserData, 1));
    ASSERT_TRUE(startWith("penthouse-party-after", {{"status", "collectable"}}));
    // The late answer must really have arrived before the check. Otherwise the test would pass
    // merely because floor 5 was still on its way.
    ASSERT_TRUE(waitForAnswersOf(kUserData, 1));
    EXPECT_EQ(elevatorManager->currentFloorNr(), Manager::NO_FLOOR_ID);
}

TEST_F(ElevatorManagerTest, TheLogoutForgetsThePlayersFloor) {
    // A failed floor raises the flag that holds the car, so the reset has a flag to clear as well
    // as a record.
    ASSERT_TRUE(startWith("penthouse-party", {{"level", 5}, {"status", "level-failed"}}));
    listen();
    eventManager->reset();
    EXPECT_FALSE(elevatorManager->hasData());
    EXPECT_FALSE(elevatorManager->isInteractAnimation());
    EXPECT_EQ(elevatorManager->eventType(), "penthouse-party");
    // The event type is unchanged, and a repeated init would normally send nothing. The second
    // request therefore shows that the reset made the manager forget its earlier start.
    ASSERT_TRUE(startWith("penthouse-party", {{"level", 1}}));
    EXPECT_EQ(requestsOf(kUserData), 2u) << "the next login asks again";
    EXPECT_TRUE(seen.empty()) << "the last player's listeners are gone";
}

}  // namespace
}  // namespace elevatortest
