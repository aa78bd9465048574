// The slot-race track on the virtual clock: the path of five laps, progress
// to points, drives, the idle creep, laps, places and their sounds.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/DisplayObject.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceplace.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/raceround.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/racetrack.h"
#include "tests/src/events/SlotRaceTest.h"

namespace {

// Moves cars along the track's path on the virtual clock and checks point, speed, lap, place and
// sound at exact milliseconds. Cars are placed at once with movePos(point, false) or sent on a
// drive with movePos(point); after either they creep on slowly if their point allows it. The track
// ranks them by point and reports them through the callback set in SetUp, which stores id, point
// and finish state in reports. Tests that look at the reports of one step clear that vector first.
class SlotRaceTrackTest : public SlotRaceTest {
protected:
    void SetUp() override {
        SlotRaceTest::SetUp();
        track = SlotRaceTrack::init(setup);
        track->setOnCarUpdateCallBack([this](SlotRaceCar& car) {
            reports.push_back({car.getCarId(), car.getCurrentCarPos(), car.isFinished()});
        });
    }
    void TearDown() override {
        track->destroy();
        track.reset();
        SlotRaceTest::TearDown();
    }
    // A car standing on `point` (placed without animation).
    SlotRaceCar& carOn(const std::string& id, int point, bool own = false) {
        track->addRaceCar(SlotRaceCar::createDataVo(id, "", 0, own));
        // The reference is to the car held by the track under this id, so it must not be used
        // after track->reset(). A known id is not added again, so reusing one without a reset
        // moves the existing car.
        auto& car = *track->getRaceCarById(id);
        car.movePos(point, false);
        return car;
    }

    std::shared_ptr<SlotRaceTrack> track;
    std::vector<Report> reports;
};

TEST_F(SlotRaceTrackTest, FiveLapsOf372PointsWithTheLapEndsAndTheBridgeRanges) {
    const auto path = SlotRaceTrack::buildPath();
    ASSERT_EQ(path.points.size(), 372u);
    // Four laps end 74 points apart and the fifth takes the remaining 76. The last entry, 372, is
    // the number of points, one above the last id 371.
    EXPECT_EQ(path.lapEnds, (std::vector<int>{74, 148, 222, 296, 372}));
    EXPECT_NEAR(path.points[0].x, 0, 1e-9);
    EXPECT_NEAR(path.points[0].y, -105, 1e-9);
    // Points are looked up by index elsewhere, so each id has to equal its position.
    for (std::size_t i = 0; i < path.points.size(); ++i) ASSERT_EQ(path.points[i].id, static_cast<int>(i));
    EXPECT_EQ(track->getMaxRounds(), 5);

    const struct {
        int point, lap;
    } laps[] = {{0, 1}, {74, 1}, {75, 2}, {148, 2}, {149, 3}, {371, 5}};
    // A lap end still belongs to its lap: 74 is lap 1 and 75 is the first point of lap 2.
    for (const auto& c : laps) EXPECT_EQ(SlotRaceTrack::lapOf(path.lapEnds, c.point), c.lap) << c.point;

    auto& car = carOn("a", 10);
    // The finish point is 370, one before the last point of the path, 371.
    EXPECT_EQ(car.getMaxPos(), 370);
    const struct {
        int point;
        bool under;
    } layers[] = {{55, true}, {130, true}, {200, true}, {280, true}, {350, true}, {48, false}, {63, false}};
    // One point under the bridge is tried in each of the five laps, then 48 and 63 on either side
    // of the first range. Placing without a drive also goes backwards, as from 350 to 48.
    for (const auto& c : layers) {
        car.movePos(c.point, false);
        const auto* layer = c.under ? track->lowerLayer().get() : track->upperLayer().get();
        EXPECT_EQ(car.getView()->parent(), layer) << c.point;
    }
}

TEST_F(SlotRaceTrackTest, ProgressTurnsIntoAPointAndAProgressBeyondThePathLeavesTheCar) {
    const struct {
        double percent;
        int point;
    } cases[] = {{0, 0}, {50, 185}, {100, 371}, {-4, 0}, {0.1, 0}, {25, 92}};
    // The point is the percentage of 371, rounded down: 50 gives 185.5 and so 185, 25 gives 92.75
    // and so 92. Below zero it is held at 0.
    for (const auto& c : cases) EXPECT_EQ(track->pointOf(c.percent), c.point) << c.percent;
    EXPECT_EQ(track->pointOf(101), std::nullopt);

    track->addRaceCar(SlotRaceCar::createDataVo("a", "", 50, false));
    EXPECT_EQ(track->getRaceCarById("a")->getCurrentCarPos(), 185);
    // A progress above 100, a missing one and an unknown id all leave the cars alone; the target
    // stays 185, and asking for an unknown id gives -1.
    track->setCarToPosition("a", 101, false);
    track->setCarToPosition("a", std::nullopt, false);
    track->setCarToPosition("nobody", 10, false);
    EXPECT_EQ(track->getTargetCarPos("a"), 185);
    EXPECT_EQ(track->getTargetCarPos("nobody"), -1);
    track->setCarToPosition("a", 100, false);
    EXPECT_EQ(track->getRaceCarById("a")->getCurrentCarPos(), 371);
}

TEST_F(SlotRaceTrackTest, ADriveOf40PointsSpeedsUpTo30MsAndSlowsDownOverItsLastFourPoints) {
    auto& car = carOn("a", 10);
    EXPECT_TRUE(car.isCreeping());
    std::vector<std::int64_t> steps;
    // 280 down to 40 in steps of 20 makes 13 entries; filling up to 36 adds 23 of 30 ms, and the
    // four slow ones bring the total to 40, one for each point from 11 to 50.
    for (std::int64_t ms = 280; ms >= 40; ms -= 20) steps.push_back(ms);
    steps.resize(36, 30);
    for (std::int64_t ms : {70, 90, 110, 300}) steps.push_back(ms);

    car.movePos(50);
    EXPECT_TRUE(car.isDriving());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The car sits on point 11 as soon as the drive is ordered, so entry i is the time spent
        // on point 11 + i. The last 300 ms are spent on 50 before the drive ends.
        ASSERT_EQ(car.getCurrentCarPos(), 11 + static_cast<int>(i)) << "set off towards the point";
        advance(steps[i] - 1);
        ASSERT_EQ(car.getCurrentCarPos(), 11 + static_cast<int>(i)) << "step " << i;
        advance(1);
    }
    EXPECT_EQ(car.getCurrentCarPos(), 50);
    EXPECT_TRUE(car.isCreeping()) << "creeps on after the drive";
    EXPECT_NEAR(car.getView()->x(), track->points()[50].x, 1e-9);
    EXPECT_NEAR(car.getView()->y(), track->points()[50].y, 1e-9);
}

TEST_F(SlotRaceTrackTest, ATargetBehindEndsTheDriveWhereTheCarIsAndTheCarCreepsOn) {
    auto& car = carOn("a", 100);
    car.movePos(120);
    // The car steps to 101 at once, and these three waits take it to 102, 103 and 104, past the
    // new target of 102.
    advance(280 + 260 + 240);
    ASSERT_EQ(car.getCurrentCarPos(), 104);
    car.movePos(102);
    // The step already under way lasts 220 ms; at its end the car finds the target behind it and
    // stops driving.
    advance(220);
    EXPECT_EQ(car.getCurrentCarPos(), 104) << "never backwards";
    EXPECT_TRUE(car.isCreeping());
    advance(8000);
    EXPECT_EQ(car.getCurrentCarPos(), 105);
}

TEST_F(SlotRaceTrackTest, DrivingOnto370FinishesOnTheNextReportAndPlacingOn371DoesNot) {
    auto& car = carOn("a", 366);
    car.movePos(370);
    while (car.getCurrentCarPos() < 370) advance(1);
    EXPECT_FALSE(car.isFinished());
    // The loop stops in the millisecond the car reaches 370. The finish is set only when the last
    // step of 300 ms is over and the car reports again.
    advance(300);
    EXPECT_TRUE(car.isFinished());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().id, "a");
    EXPECT_EQ(reports.back().point, 370);
    EXPECT_TRUE(reports.back().finished);

    // A car placed on 371 neither drives onto 370 nor creeps, so even 20 seconds bring no finish.
    auto& placed = carOn("b", 371);
    advance(20000);
    EXPECT_FALSE(placed.isFinished());
    EXPECT_EQ(placed.getCurrentCarPos(), 371);
}

TEST_F(SlotRaceTrackTest, APlacedCarCreepsOnePointEvery8SecondsFromPoint2UpTo361) {
    const struct {
        // 40 seconds hold five creeps of 8 seconds: 2 becomes 7, while 358 stops at the limit 361
        // after three. On 0 and 1 the car does not creep.
        int point, after40s;
    } cases[] = {{0, 0}, {1, 1}, {2, 7}, {358, 361}};
    for (const auto& c : cases) {
        // The cases share the id a, so the track is emptied before the next car is added.
        track->reset();
        auto& car = carOn("a", c.point);
        advance(7999);
        EXPECT_EQ(car.getCurrentCarPos(), c.point) << c.point;
        advance(40000 - 7999);
        EXPECT_EQ(car.getCurrentCarPos(), c.after40s) << c.point;
    }
}

TEST_F(SlotRaceTrackTest, ADriveDuringACreepStopsItAndTheCarCreepsAgainAfterwards) {
    auto& car = carOn("a", 2);
    advance(4000);
    car.movePos(5);
    // Ordering the drive moves the car on by one point at once, from 2 to 3; the three waits below
    // then cover its stays on 3, 4 and 5.
    EXPECT_EQ(car.getCurrentCarPos(), 3);
    EXPECT_TRUE(car.isDriving());
    // Three points to go: slower from the start, the last step 300 ms.
    advance(320 + 320 + 300);
    EXPECT_EQ(car.getCurrentCarPos(), 5);
    EXPECT_TRUE(car.isCreeping());
    advance(8000);
    EXPECT_EQ(car.getCurrentCarPos(), 6);
}

TEST_F(SlotRaceTrackTest, TheOwnCarEnteringLap2PlaysTheLapSoundAndItsFirstLapDoesNot) {
    auto& own = carOn("me", 70, true);
    auto& rival = carOn("rival", 72);
    EXPECT_EQ(own.getRound(), 1);
    EXPECT_EQ(own.shownLap(), 1);
    // Both cars pass the lap end at 74 and reach lap 2, but the lap sound belongs to the own car.
    own.movePos(78);
    rival.movePos(78);
    advance(5000);
    EXPECT_EQ(own.getRound(), 2);
    EXPECT_EQ(rival.getRound(), 2);
    EXPECT_EQ(plays("state_stat"), 1u) << "the own car only, once";
    ASSERT_NE(track->roundDisplay().number(), nullptr);
    EXPECT_EQ(track->roundDisplay().number()->name(), "slotrace2019/game_ui/src_lap_2");

    // The setup's isInGameVisible reads this flag. The lap still counts, since 150 is past the end
    // of lap 2 at 148, but it makes no sound.
    inView = false;
    own.movePos(150);
    advance(20000);
    EXPECT_EQ(own.getRound(), 3);
    EXPECT_EQ(plays("state_stat"), 1u) << "silent while the frame is out of view";
}

TEST_F(SlotRaceTrackTest, ACarOvertakenTwiceWithinASecondSoundsOnce) {
    auto& car = carOn("a", 10);
    engine::runtime().random().seed(3);
    const struct {
        int place;
        std::size_t sounds;
        // The sounds are a running total: falling from 1 to 2 plays one, and the falls to 3 and 5
        // add none because the clock stands still in the loop. Places above 3 show no badge, which
        // reads as 0.
        int badge;
    } steps[] = {{1, 0, 1}, {2, 1, 2}, {1, 1, 1}, {3, 1, 3}, {5, 1, 0}};
    for (const auto& s : steps) {
        car.setRank(s.place);
        EXPECT_EQ(plays("car_pass_fast_"), s.sounds) << s.place;
        EXPECT_EQ(car.shownPlaceBadge(), s.badge) << s.place;
    }
    advance(1000);
    car.setRank(6);
    EXPECT_EQ(plays("car_pass_fast_"), 2u) << "again once the second is over";

    auto& start = carOn("b", 0);
    // The given place 1 is not taken over on point 0; the car keeps 99 and shows no badge.
    start.setRank(1);
    EXPECT_EQ(start.getRank(), 99) << "no place on the start point";
    EXPECT_EQ(start.shownPlaceBadge(), 0);
}

TEST_F(SlotRaceTrackTest, CarsRankByPointWithTheOwnCarOnTopAndThePlaceDisplayAfterAPause) {
    track->race();
    auto& own = carOn("me", 20, true);
    auto& ahead = carOn("x", 30);
    auto& start = carOn("y", 0);
    EXPECT_EQ(ahead.getRank(), 1);
    EXPECT_EQ(own.getRank(), 2);
    EXPECT_EQ(start.getRank(), 99);
    const auto& layer = *track->upperLayer();
    // The last child of a group is drawn above its siblings, so the own car must be at the end
    // even though two cars were added after it.
    EXPECT_EQ(layer.child(layer.numChildren() - 1), own.getView()) << "the own car on top";
    // The car already has rank 2, but the display shows nothing until 200 ms have passed.
    EXPECT_EQ(track->placeDisplay().shownPlace(), 0);
    advance(200);
    EXPECT_EQ(track->placeDisplay().shownPlace(), 2);

    reports.clear();
    // Driving from 20 to 40 takes the own car past x on 30, which changes two places at once.
    own.movePos(40);
    advance(3000);
    EXPECT_EQ(own.getRank(), 1);
    EXPECT_EQ(ahead.getRank(), 2);
    EXPECT_EQ(track->placeDisplay().shownPlace(), 1);
    bool toldOwn = false, toldAhead = false;
    // How many reports a drive gives is left open; it matters that both ids turn up among them.
    for (const auto& r : reports) {
        toldOwn |= r.id == "me";
        toldAhead |= r.id == "x";
    }
    EXPECT_TRUE(toldOwn && toldAhead) << "both place changes reported";

    reports.clear();
    track->updateAll();
    EXPECT_EQ(reports.size(), 3u);

    // A known id is ignored; a new car gets one more look 500 ms later.
    track->addRaceCar(SlotRaceCar::createDataVo("me", "", 90, true));
    // Comparing addresses shows that the car is the same object and was not replaced by the new
    // record with progress 90.
    EXPECT_EQ(track->getRaceCarById("me").get(), &own);
    track->reset();
    EXPECT_FALSE(track->hasRaceCarById("me"));
    EXPECT_EQ(track->placeDisplay().shownPlace(), 0);
    EXPECT_FALSE(track->placeDisplay().getView()->isVisible());
    track->addRaceCar(SlotRaceCar::createDataVo("z", "", 0, false));
    // Cleared after the car was added, so that what remains comes from the later look and not from
    // the adding.
    reports.clear();
    advance(500);
    EXPECT_FALSE(reports.empty()) << "the second look reports the car still on the start";
}

}  // namespace
