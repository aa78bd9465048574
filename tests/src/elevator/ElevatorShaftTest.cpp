// The shaft beside the slot on the virtual clock: three floor views drawn
// from the test server's pictures, rides between floors and their
// recycling, with the manager against the test server.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "src/manager/dataManager.h"
#include "src/view/events-v2/elevator-action/GameViewTeaserClass.h"
#include "src/view/events-v2/elevator-action/components/floorElevatorComponent.h"
#include "src/view/events-v2/elevator-action/components/floorLevelCounterComponent.h"
#include "src/view/events-v2/elevator-action/components/floorViewComponent.h"
#include "src/view/events-v2/elevator-action/elevatorManager.h"
#include "tests/src/shell/ShellTest.h"
#include "tests/support/ShownText.h"

using nlohmann::json;
using Shaft = GameViewTeaserElevator;

namespace {

constexpr const char* kUserData = "penthouse-party/userData";
// Time for one complete change, door and ride, with 100 ms to spare. Advancing by this after a new
// level brings the car to its target.
constexpr std::int64_t kChangeMs = Shaft::kDoorMs + Shaft::kRideMs + 100;

// Builds a whole reply, status included, so it can be used directly or as the "body" of a delayed
// one.
json record(int level) {
    return {{"status", 200},
            {"data", {{"level", level}, {"status", "progress"}, {"group", "active"}, {"winTarget", 5000}, {"progress", 10}}}};
}

class ElevatorShaftTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        dataManager->setSession({{"id", "sess-1"}});
    }
    void TearDown() override {
        // Runs before the base class takes the shell down. One test destroys its first teaser
        // itself, so destroy() has to bear a second call.
        for (auto& t : teasers) t->destroy();
        ShellTest::TearDown();
    }
    // The manager started on `level` (answered), or waiting when level is null:
    // its answer comes late enough for the pictures to load first, even on a
    // busy machine.
    void startManager(std::optional<int> level) {
        if (level) {
            server().setReply(kUserData, record(*level));
        } else {
            // The 2500 ms are on the virtual clock, and this branch returns without waiting for
            // the answer, so the caller meets a manager with no floor yet.
            server().setReply(kUserData, {{"@replies", json::array({{{"body", record(5)}, {"delayMs", 2500}}})}});
        }
        elevatorManager->init(json::object(), "penthouse-party");
        if (level) { ASSERT_TRUE(runUntil([&] { return elevatorManager->currentFloorNr() == *level; })); }
    }
    // Returns once the pictures are loaded. The reference stays valid when a second teaser is
    // added, because the vector holds shared pointers and growing it does not move the teasers
    // themselves.
    Shaft& makeTeaser() {
        auto teaser = Shaft::create("penthouse-party", nullptr);
        engine::stage().topLayer()->insert(teaser->view());
        teaser->view()->setPosition(60, 180);
        teaser->inView(true);
        // Taken before the move below, which leaves `teaser` empty while the wait still needs the
        // object.
        auto* raw = teaser.get();
        teasers.push_back(std::move(teaser));
        EXPECT_TRUE(runUntil([raw] { return raw->isInit(); })) << "the pictures";
        return *raw;
    }
    // Collects the floor numbers of the views whether they are visible or not. Being a set, it
    // ignores their order and would merge two views of the same floor.
    static std::set<std::int64_t> shown(const Shaft& t) {
        std::set<std::int64_t> floors;
        for (const auto& view : t.floors()) floors.insert(view->floorNr());
        return floors;
    }
    static void push(const json& partial) { elevatorManager->updateData(partial); }
    static void advance(std::int64_t ms) { engine::runtime().advance(ms); }

    std::vector<std::shared_ptr<Shaft>> teasers;
};

}  // namespace

TEST_F(ElevatorShaftTest, WithTheRecordFirstTheShaftStandsAtTheFloorWithTheDoorOpening) {
    startManager(5);
    auto& t = makeTeaser();
    EXPECT_EQ(t.currentFocusFloorNr(), 5);
    EXPECT_EQ(shown(t), (std::set<std::int64_t>{4, 5, 6}));
    ASSERT_TRUE(t.focusedFloor());
    EXPECT_EQ(t.focusedFloor()->floorNr(), 5);
    // The offset of the shaft is the floor number times the height of a floor, so floor 5 stands
    // at five heights.
    EXPECT_DOUBLE_EQ(t.shaftY(), t.floorHeight() * 5);
    advance(Shaft::kDoorMs + 50);
    EXPECT_EQ(t.focusedFloor()->car().doorOpen(), true);
    ASSERT_TRUE(screenshot("elevator-shaft"));
}

TEST_F(ElevatorShaftTest, PicturesBeforeTheRecordRideFromNoFloorToThePlayersFloor) {
    startManager(std::nullopt);
    auto& t = makeTeaser();
    EXPECT_EQ(t.currentFocusFloorNr(), ElevatorManager::NO_FLOOR_ID);
    // Without a record the views already exist, with one of them in focus, but all stay hidden.
    // The counter of the focused one carries -99, the number that stands for no floor.
    for (const auto& view : t.floors()) EXPECT_FALSE(view->getView()->isVisible());
    ASSERT_TRUE(t.focusedFloor());
    EXPECT_EQ(firstText(*t.focusedFloor()->counter().getView()), "-99");
    ASSERT_TRUE(runUntil([] { return elevatorManager->currentFloorNr() == 5; }));
    // Checked with no further advance, since the ride has to begin with the arrival of the record
    // itself.
    EXPECT_TRUE(t.levelIsChanging());
    advance(kChangeMs);
    EXPECT_FALSE(t.levelIsChanging());
    EXPECT_EQ(t.currentFocusFloorNr(), 5);
    ASSERT_TRUE(t.focusedFloor());
    EXPECT_EQ(t.focusedFloor()->floorNr(), 5);
}

TEST_F(ElevatorShaftTest, EveryRideTakesFiveSecondsAndEndsWithAViewAtTheTarget) {
    startManager(5);
    auto& t = makeTeaser();
    // The rides cover 1, 50 and 943 floors, starting from 5, 6 and 56, yet all get the same time.
    for (int target : {6, 56, 999}) {
        push({{"level", target}});
        // Stops 200 ms before the end, and the next 300 ms go 100 ms past it. The end of the ride
        // is thus pinned between the two checks.
        advance(Shaft::kDoorMs + Shaft::kRideMs - 200);
        EXPECT_TRUE(t.levelIsChanging()) << target;
        advance(300);
        EXPECT_FALSE(t.levelIsChanging()) << target;
        EXPECT_DOUBLE_EQ(t.shaftY(), t.floorHeight() * target) << target;
        ASSERT_TRUE(t.focusedFloor()) << target;
        EXPECT_EQ(t.focusedFloor()->floorNr(), target) << target;
        // The name has to follow the floor the view now shows, not the one it was first made for.
        EXPECT_EQ(t.focusedFloor()->getView()->name(), "elevator.floor." + std::to_string(target));
    }
    // At the top the floor above has no view.
    EXPECT_FALSE(shown(t).count(1000));
}

TEST_F(ElevatorShaftTest, ARideToFloorZeroBuildsTheShaftAnew) {
    startManager(7);
    auto& t = makeTeaser();
    // Kept to compare addresses and not read through later, since the ride to floor 0 replaces the
    // views.
    const auto* before = t.floors().front().get();
    push({{"level", 0}});
    advance(kChangeMs);
    EXPECT_NE(t.floors().front().get(), before);
    EXPECT_EQ(t.currentFocusFloorNr(), 0);
    // The first view is the one below the focused floor. At floor 0 that would be -1, which is
    // outside the valid range, so the view exists but is hidden.
    EXPECT_FALSE(t.floors().front()->getView()->isVisible()) << "floor -1 is disabled";
    EXPECT_EQ(t.focusedFloor()->floorNr(), 0);
}

TEST_F(ElevatorShaftTest, AChangeDuringARideIsRiddenOnAtArrival) {
    startManager(5);
    auto& t = makeTeaser();
    push({{"level", 8}});
    // Leaves the car one second into its ride to floor 8, so the next level arrives while it is
    // moving.
    advance(Shaft::kDoorMs + 1000);
    push({{"level", 12}});
    // One second of the ride was already over, so this ends about a second after the arrival at 8.
    // By then the target has to be 12 with no further push.
    advance(Shaft::kRideMs);
    EXPECT_EQ(t.targetFloor(), 12) << "riding on";
    advance(kChangeMs);
    EXPECT_EQ(t.currentFocusFloorNr(), 12);
}

TEST_F(ElevatorShaftTest, TheFlagHoldsTheCarUntilTheFlowsOwnNotification) {
    startManager(5);
    auto& t = makeTeaser();
    elevatorManager->setInteractAnimation(true);
    push({{"level", 9}});
    // The record already says 9, but a full change time passes without a ride because the flag is
    // set.
    advance(kChangeMs);
    EXPECT_EQ(t.currentFocusFloorNr(), 5);
    elevatorManager->setInteractAnimation(false);
    // No new level is pushed here. The notification alone makes the shaft look at the record again
    // and find the 9 that was stored while the car was held.
    elevatorManager->notify();
    advance(kChangeMs);
    EXPECT_EQ(t.currentFocusFloorNr(), 9);
}

TEST_F(ElevatorShaftTest, ASecondTeaserKeepsItsListenersWhenTheFirstGoes) {
    startManager(5);
    auto& first = makeTeaser();
    auto& second = makeTeaser();
    EXPECT_NE(first.listenerKey(), second.listenerKey());
    std::set<std::string> keys;
    for (const auto* t : {&first, &second}) {
        for (const auto& view : t->floors()) keys.insert(view->listenerKey());
    }
    // Two teasers with three views each give six keys. A shared key would let one view replace or
    // remove the listener of another.
    EXPECT_EQ(keys.size(), 6u) << "no floor view shares a key";
    push({{"level", 6}});
    advance(kChangeMs);
    EXPECT_EQ(first.currentFocusFloorNr(), 6);
    EXPECT_EQ(second.currentFocusFloorNr(), 6);
    // Destroying the first teaser must remove its own listeners alone. The ride to floor 7 then
    // shows that those of the second are still called, not just still registered.
    first.destroy();
    EXPECT_TRUE(elevatorManager->hasUpdateListener(second.listenerKey()));
    for (const auto& view : second.floors()) EXPECT_TRUE(elevatorManager->hasUpdateListener(view->listenerKey()));
    push({{"level", 7}});
    advance(kChangeMs);
    EXPECT_EQ(second.currentFocusFloorNr(), 7);
}
