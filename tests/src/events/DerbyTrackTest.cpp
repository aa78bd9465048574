// The derby track on the virtual clock: the one-lap path, progress to
// points, runs and their step times, finishing, ranks and gallops, horse
// colours, the bonus collector and the place display.
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/bonuscollect.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/logo.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceflag.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceplace.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/raceround.h"
#include "src/view/events-v2/rivozadiravi2/scenario/DERBY/components/racetrack.h"
#include "tests/src/events/DerbyTest.h"
#include "utils/kit/NumberKit.h"

namespace {

// Progress is a percentage of the path, not a point: a reward at 100 sits on step 59, one at 0 on
// step 0.
StepReward stepReward(double progress, std::string type) {
    StepReward reward;
    reward.progress = progress;
    reward.type = std::move(type);
    return reward;
}

// The fixture copies each horse report into reports, so a test can check what was told at the
// time, while the horse's getters give its state now. Tests clear reports before the step whose
// reports they check.
class DerbyTrackTest : public DerbyTest {
protected:
    void SetUp() override {
        DerbyTest::SetUp();
        // The provider reads rewards when it is called, so a test can fill it after SetUp, as long
        // as it does so before race() builds the sockets.
        setup.stepRewards = [this] { return rewards; };
        track = DerbyRaceTrack::init(setup);
        track->setOnHorseUpdateCallBack([this](DerbyHorse& horse) {
            reports.push_back({horse.getHorseId(), horse.getCurrentHorsePos(), horse.isFinished()});
        });
    }
    void TearDown() override {
        track->destroy();
        // This drops the fixture's shared pointer; it is not the track's own reset(), which clears
        // the game.
        track.reset();
        DerbyTest::TearDown();
    }
    // A horse standing on `point` (placed without animation).
    DerbyHorse& horseOn(const std::string& id, int point, bool own = false) {
        auto data = DerbyHorse::createDataVo(id, "", 0, own);
        track->addRaceHorse(data);
        // The horse belongs to the track, and track->reset() removes it, so tests fetch a new
        // reference after each reset.
        auto& horse = *track->getRaceHorseById(id);
        horse.movePos(point, false);
        return horse;
    }

    std::shared_ptr<DerbyRaceTrack> track;
    std::vector<Report> reports;
    std::optional<std::vector<StepReward>> rewards;
};

TEST_F(DerbyTrackTest, TheTrackRunsAtMostItsPlayersAndTheOwnHorseAlways) {
    // The limit of 4 fixes the ids below: rival0 to rival3 fill the track and rival4 is the first
    // one refused.
    ASSERT_EQ(setup.maxPlayers, 4);
    for (int i = 0; i < 50; ++i) {
        auto data = DerbyHorse::createDataVo("rival" + std::to_string(i), "", 0, false);
        track->addRaceHorse(data);
    }
    EXPECT_TRUE(track->hasRaceHorseById("rival3"));
    EXPECT_FALSE(track->hasRaceHorseById("rival4"));
    auto own = DerbyHorse::createDataVo("me", "", 0, true);
    // The track is full by now; the own horse is taken in as a fifth.
    track->addRaceHorse(own);
    EXPECT_TRUE(track->hasRaceHorseById("me"));
}

TEST_F(DerbyTrackTest, OneLapOf60PointsWithTheFinishLineOnTheStart) {
    const auto path = DerbyRaceTrack::buildPath();
    ASSERT_EQ(path.points.size(), 60u);
    // A lap end is one past the lap's last point: the ids run from 0 to 59, the end is 60.
    EXPECT_EQ(path.lapEnds, (std::vector<int>{60}));
    EXPECT_EQ(track->getMaxRounds(), 1);
    // Ids equal indexes, so a point number can be used directly to look up its point, as the
    // checks below do.
    for (std::size_t i = 0; i < path.points.size(); ++i) ASSERT_EQ(path.points[i].id, static_cast<int>(i));
    // First and last points of each section. Bends turn 10 degrees a point, and x, x2 and x3 are
    // 37, 57 and 50 times the sine of the angle: at -80 degrees that gives -36.4379, -56.1341 and
    // -49.2404. The straights step about 9.12 in y, from -50 to 50.3509 in 11 steps. Point 58 lies
    // exactly on point 0.
    const struct {
        int point;
        double x, y, angle, x2, x3;
    } ends[] = {
        {0, 0, -87, 0, 0, 0},              // first bend
        {8, -36.4379, -56.4250, -80, -56.1341, -49.2404},
        {9, -37, -50, -90, -57, -50},      // left straight
        {20, -37, 50.3509, -90, -57, -50},
        {21, -36.4379, 60.4250, 260, -56.1341, -49.2404},  // bottom bend
        {37, 36.4379, 60.4250, 100, 56.1341, 49.2404},
        {38, 37, 54, 90, 57, 50},          // right straight
        {49, 37, -46.3509, 90, 57, 50},
        {50, 36.4379, -56.4250, 80, 56.1341, 49.2404},  // last bend
        {58, 0, -87, 0, 0, 0},
        {59, -6.4250, -86.4379, -10, -9.8980, -8.6824},
    };
    for (const auto& e : ends) {
        const auto& p = path.points[static_cast<std::size_t>(e.point)];
        EXPECT_NEAR(p.x, e.x, 1e-3) << e.point;
        EXPECT_NEAR(p.y, e.y, 1e-3) << e.point;
        EXPECT_NEAR(p.angle, e.angle, 1e-9) << e.point;
        EXPECT_NEAR(p.x2, e.x2, 1e-3) << e.point;
        EXPECT_NEAR(p.x3, e.x3, 1e-3) << e.point;
    }
    // The finish line is point 58, one before the last point of the path, 59.
    EXPECT_EQ(horseOn("a", 10).getMaxPos(), 58);
}

TEST_F(DerbyTrackTest, ProgressTurnsIntoAPointAndAProgressBeyondThePathLeavesTheHorse) {
    const struct {
        double percent;
        int point;
    } cases[] = {{0, 0}, {50, 29}, {98.33, 57}, {98.34, 58}, {100, 59}, {-3, 0}};
    // The values fit floor(percent * 60 / 100) - 1, held at 0 from below: 50 gives 30 - 1 = 29,
    // 98.33 gives 58 - 1 = 57, and 98.34 just reaches 59 - 1 = 58.
    for (const auto& c : cases) EXPECT_EQ(track->pointOf(c.percent), c.point) << c.percent;
    // 101.7 percent gives 61 - 1 = 60, one past the last point, so there is no point to return.
    EXPECT_EQ(track->pointOf(101.7), std::nullopt);

    // The third argument is the progress: adding the horse already places it on point 29.
    auto data = DerbyHorse::createDataVo("a", "", 50, false);
    track->addRaceHorse(data);
    auto& horse = *track->getRaceHorseById("a");
    EXPECT_EQ(horse.getCurrentHorsePos(), 29);
    track->setHorseToPosition("a", 101.7, false);
    EXPECT_EQ(horse.getProgress(), 101.7) << "kept even when the move is ignored";
    // A missing progress and an unknown id are both ignored without an error.
    track->setHorseToPosition("a", std::nullopt, false);
    track->setHorseToPosition("nobody", 10, false);
    EXPECT_EQ(horse.getCurrentHorsePos(), 29);
    EXPECT_EQ(track->getTargetHorsePos("nobody"), -1);

    // A horse still on the start has rank 99, which stands for unranked, and shows no badge.
    auto& start = horseOn("b", 0);
    EXPECT_EQ(start.getRank(), 99);
    EXPECT_EQ(start.shownRankBadge(), 0);
}

TEST_F(DerbyTrackTest, RunsSpeedUpTo30MsAndSlowDownOverTheirLastFourPoints) {
    std::vector<std::int64_t> long_run;
    // Thirteen steps from 280 down to 40 ms, then 30 ms up to the 36th step; with the four slow
    // ones below that makes 40 steps for the 40 points from 10 to 50.
    for (std::int64_t ms = 280; ms >= 40; ms -= 20) long_run.push_back(ms);
    long_run.resize(36, 30);
    for (std::int64_t ms : {70, 90, 110, 300}) long_run.push_back(ms);
    // The second run is two points long, so it lies wholly within the slow-down and never gets
    // fast.
    const struct {
        int from, to;
        std::vector<std::int64_t> steps;
    } runs[] = {{10, 50, long_run}, {10, 12, {320, 300}}};
    for (const auto& run : runs) {
        // Both runs use the id "a"; without the reset the second add would be ignored as a known
        // horse.
        track->reset();
        auto& horse = horseOn("a", run.from);
        horse.movePos(run.to);
        EXPECT_TRUE(horse.isRunning());
        for (std::size_t i = 0; i < run.steps.size(); ++i) {
            // The current position is the point the horse is heading for: it reads 11 as soon as a
            // run from 10 starts. Looking 1 ms before and then right at the end of a step pins its
            // length to the millisecond.
            ASSERT_EQ(horse.getCurrentHorsePos(), run.from + 1 + static_cast<int>(i)) << "set off towards the point";
            advance(run.steps[i] - 1);
            ASSERT_EQ(horse.getCurrentHorsePos(), run.from + 1 + static_cast<int>(i)) << run.to << " step " << i;
            advance(1);
        }
        EXPECT_EQ(horse.getCurrentHorsePos(), run.to);
        EXPECT_FALSE(horse.isRunning());
        const auto& at = track->points()[static_cast<std::size_t>(run.to)];
        // A horse has two views placed from the same point: the static one at x, the rotating one
        // at x2 and y2.
        EXPECT_NEAR(horse.getStaticView()->x(), at.x, 1e-9);
        EXPECT_NEAR(horse.getRotationView()->x(), at.x2, 1e-9);
        EXPECT_NEAR(horse.getRotationView()->y(), at.y2, 1e-9);
    }
}

TEST_F(DerbyTrackTest, AHorseFinishesFromTheFinishLineOnAndNeverRunsBackwards) {
    auto& onto59 = horseOn("a", 56);
    onto59.movePos(59);
    // The horse heads for 57 at once, for 58 after 320 ms and for 59 after another 320. Setting
    // off from 58 is what finishes it, before it arrives on 59.
    advance(320 + 320);
    ASSERT_EQ(onto59.getCurrentHorsePos(), 59) << "set off from 58";
    EXPECT_TRUE(onto59.isFinished());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().id, "a");
    EXPECT_TRUE(reports.back().finished) << "reported when setting off from the finish line";

    EXPECT_FALSE(horseOn("b", 59).isFinished()) << "placed, not run";

    auto& on58 = horseOn("c", 56);
    advance(500);  // past the second look after the add
    on58.movePos(58);
    advance(320);
    // The last step to 58 takes 300 ms. Clearing here leaves just the reports made while that step
    // runs out.
    reports.clear();
    advance(300);
    EXPECT_EQ(on58.getCurrentHorsePos(), 58);
    EXPECT_TRUE(on58.isFinished());
    for (const auto& r : reports) EXPECT_NE(r.id, "c") << "nothing reported when the run ends";
    reports.clear();
    // The finish on 58 came without a report, so the listener learns of it through the next update
    // of all horses.
    track->updateAll();
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const Report& r) { return r.id == "c" && r.finished; }));

    auto& back = horseOn("d", 30);
    back.movePos(40);
    // The first step of this run lasts 280 ms, after which the horse heads for 32.
    advance(280);
    ASSERT_EQ(back.getCurrentHorsePos(), 32);
    // A target behind the horse also ends the run to 40: two seconds later it still stands on 32.
    back.movePos(20);
    advance(2000);
    EXPECT_EQ(back.getCurrentHorsePos(), 32) << "never backwards";
    back.movePos(15, false);
    EXPECT_EQ(back.getCurrentHorsePos(), 15) << "a placement may move it back";
}

TEST_F(DerbyTrackTest, AHorseFallingBackGallopsOnceASecondOnlyInViewAndNotWhenFirstRanked) {
    auto& horse = horseOn("a", 10);
    engine::runtime().random().seed(3);
    // The clock stands still through these five steps. Falling from 1 to 2 gallops; the falls from
    // 1 to 3 and from 3 to 5 come within the same second and stay silent. Gallop counts are
    // running totals, and the badge shows places up to 4, so rank 5 gives 0.
    const struct {
        int rank;
        bool inView;
        std::size_t gallops;
        int badge;
    } steps[] = {{1, true, 0, 1}, {2, true, 1, 2}, {1, true, 1, 1}, {3, true, 1, 3}, {5, true, 1, 0}};
    for (const auto& s : steps) {
        inView = s.inView;
        horse.setRank(s.rank);
        EXPECT_EQ(plays("gallop_"), s.gallops) << s.rank;
        EXPECT_EQ(horse.shownRankBadge(), s.badge) << s.rank;
    }
    // This lets the block started by the fall to rank 2 run out, so that the silence of the next
    // fall comes from the hidden view alone.
    advance(1000);
    inView = false;
    horse.setRank(6);
    EXPECT_EQ(plays("gallop_"), 1u) << "hidden: silent";
    inView = true;
    horse.setRank(7);
    EXPECT_EQ(plays("gallop_"), 2u) << "a hidden fall-back started no block";
}

TEST_F(DerbyTrackTest, TheOwnHorseIsBlueAndTheRivalsTakeTheShuffledPoolThenDefault) {
    auto none = DerbyHorse::createDataVo("early", "", 0, false);
    track->addRaceHorse(none);
    EXPECT_EQ(none.color, "default") << "the pool is empty until the first reset";

    std::vector<std::vector<std::string>> games;
    // Seed 1 comes twice to show that a game's colours can be repeated; the others have to yield
    // at least one different order.
    for (int seed : {1, 1, 2, 3, 4}) {
        // The seed is set before the reset because the reset shuffles the colour pool.
        engine::runtime().random().seed(static_cast<std::uint64_t>(seed));
        track->reset();
        std::vector<std::string> colors;
        for (const auto& [id, own] : {std::pair{"me", true}, {"b", false}, {"c", false}, {"d", false}, {"e", false}}) {
            auto data = DerbyHorse::createDataVo(id, "", 0, own);
            track->addRaceHorse(data);
            colors.push_back(data.color);
        }
        EXPECT_EQ(colors[0], "blue");
        // The order of the three pool colours depends on the seed, so they are compared as a set.
        EXPECT_EQ(std::set<std::string>(colors.begin() + 1, colors.begin() + 4),
                  (std::set<std::string>{"pink", "yellow", "purple"}));
        EXPECT_EQ(colors[4], "default") << "a fifth racer";
        EXPECT_EQ(track->getRaceHorseById("b")->data().color, colors[1]);
        games.push_back(colors);
    }
    EXPECT_EQ(games[0], games[1]) << "the same seed, the same order";
    EXPECT_GT(std::set<std::vector<std::string>>(games.begin(), games.end()).size(), 1u);

    // The last argument presets the colour. For an id already on the track the add returns without
    // writing to the caller's data, so the preset survives.
    auto again = DerbyHorse::createDataVo("b", "", 0, false, "kept");
    track->addRaceHorse(again);
    EXPECT_EQ(again.color, "kept") << "a known id is ignored";
}

TEST_F(DerbyTrackTest, HorsesRankByPointWithTheOwnHorseOnTopAndThePlaceDisplayAfterAPause) {
    track->race();
    // The own horse is placed first and is alone in the lead; placing "x" on 30 ranks it again and
    // pushes it down to 2.
    auto& own = horseOn("me", 20, true);
    auto& ahead = horseOn("x", 30);
    auto& start = horseOn("y", 0);
    EXPECT_EQ(ahead.getRank(), 1);
    EXPECT_EQ(own.getRank(), 2);
    EXPECT_EQ(start.getRank(), 99);
    // The last child is drawn on top. The own horse was added before the other two, so its place
    // at the end shows that it is lifted over later ones.
    const auto& badges = *track->upperLayer();
    const auto& sprites = *track->lowerLayer();
    EXPECT_EQ(badges.child(badges.numChildren() - 1), own.getStaticView()) << "the own horse on top";
    EXPECT_EQ(sprites.child(sprites.numChildren() - 1), own.getRotationView());
    EXPECT_EQ(track->placeDisplay().shownPlace(), 0);
    // The place display waits 200 ms before it takes over a new place.
    advance(200);
    EXPECT_EQ(track->placeDisplay().shownPlace(), 2);

    reports.clear();
    // The run from 20 to 40 passes "x" on 30, which has not moved itself but changes its rank.
    own.movePos(40);
    advance(3000);
    EXPECT_EQ(own.getRank(), 1);
    EXPECT_EQ(track->placeDisplay().shownPlace(), 1);
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const Report& r) { return r.id == "x"; }))
        << "the overtaken horse is reported too";

    // Leaving the view fades the place display out, and coming back fades it in again; its place
    // is kept meanwhile.
    track->inView(false);
    advance(500);
    EXPECT_EQ(track->placeDisplay().getView()->alpha(), 0);
    track->inView(true);
    advance(500);
    EXPECT_EQ(track->placeDisplay().getView()->alpha(), 1);

    track->reset();
    EXPECT_FALSE(track->hasRaceHorseById("me"));
    EXPECT_EQ(track->placeDisplay().shownPlace(), 0);
    EXPECT_FALSE(track->placeDisplay().getView()->isVisible());
}

TEST_F(DerbyTrackTest, ThePlaceDisplayShowsTheLastOfQuickChangesOnceAndIgnoresPlacesBeyondTheRacers) {
    auto& place = track->placeDisplay();
    place.show(2);
    advance(100);
    // The second call restarts the 200 ms wait: 3 appears 300 ms after the first call, and 2 is
    // never shown.
    place.show(3);
    advance(199);
    EXPECT_EQ(place.shownPlace(), 0);
    advance(1);
    EXPECT_EQ(place.shownPlace(), 3);
    EXPECT_EQ(place.flashes(), 1);
    place.show(3);
    advance(200);
    EXPECT_EQ(place.flashes(), 1) << "the same place does not flash again";
    // With four players a fifth place does not exist, so the display stays on 3.
    place.show(5);
    advance(200);
    EXPECT_EQ(place.shownPlace(), 3);

    auto& round = track->roundDisplay();
    round.show(2);
    advance(200);
    EXPECT_EQ(round.number(), nullptr) << "one lap: the lap display stays empty";
    EXPECT_EQ(round.getView()->alpha(), 0);

    localizationManager->setMapping({{"rivozadiravi2_derby2019", {{"nobet_button", "Free"}}}});
    auto user = racer("me", 1, true);
    // The provider has to be set before the display below is built with this setup. The record is
    // shared, so changing its reward later is seen by updateRewardAmount.
    setup.currentGameUser = [&user] { return user; };
    DerbyRacePlace withUser(setup);
    // Until the first update the amount is a dash, which sets an unknown reward apart from a
    // reward of zero.
    EXPECT_EQ(withUser.winReward().winRewardAmountText(), "-");
    const struct {
        double reward;
        // A reward of zero shows the mapped text instead of a number; other amounts go through the
        // number format.
        std::string shown;
    } rewardCases[] = {{0, "Free"}, {12500, kit::Utils::formatNumber(12500)}};
    for (const auto& c : rewardCases) {
        user->reward = c.reward;
        withUser.updateRewardAmount();
        EXPECT_EQ(withUser.winReward().winRewardAmountText(), c.shown) << c.reward;
    }
    withUser.destroy();
}

TEST_F(DerbyTrackTest, TheOwnHorseCollectsPassedRewardsOneAfterAnotherAndShowsTheNextOnTheTrack) {
    // The rewards come in reverse order and with mixed case in the type; the sockets still end up
    // sorted.
    rewards = std::vector<StepReward>{stepReward(100, "chips"), stepReward(0, "Chips")};
    // race() builds the sockets from the rewards, so these have to be set first.
    track->race();
    auto& collector = track->bonusCollector();
    ASSERT_EQ(collector.sockets().size(), 2u);
    EXPECT_EQ(collector.sockets()[0].step, 0) << "sorted by progress";
    EXPECT_EQ(collector.sockets()[1].step, 59);
    horseOn("me", 0, true);
    EXPECT_TRUE(collector.sockets()[0].activated) << "dropped in at once, never on the track";
    EXPECT_FALSE(collector.sockets()[0].iconShown);
    EXPECT_TRUE(collector.sockets()[1].iconShown) << "the next one waits on the track";
    // Point 58 finishes a horse, but the reward for 100 percent lies on 59 and is not collected
    // yet.
    track->getRaceHorseById("me")->movePos(58, false);
    EXPECT_FALSE(collector.sockets()[1].activated) << "only collected on the last point";
    track->getRaceHorseById("me")->movePos(59, false);
    EXPECT_TRUE(collector.sockets()[1].activated);
    advance(800);
    // The one sound belongs to the reward that flew from the track; the one dropped in at the
    // start made none.
    EXPECT_EQ(plays("reward"), 1u);

    track->reset();
    // These percentages become points 5, 11 and 17, for example 20 percent as 12 - 1 = 11.
    rewards = std::vector<StepReward>{
        stepReward(10, "chips"), stepReward(20, "secondarycurrency"), stepReward(30, "chips")};
    track->race();
    ASSERT_EQ(collector.sockets().size(), 3u);
    auto& own = horseOn("me", 1, true);
    EXPECT_TRUE(collector.sockets()[0].iconShown);
    advance(500);  // past the second look after the add
    // The jump from 1 to 40 passes all three rewards in one go, but just the first has an icon on
    // the track and so needs a flight.
    own.movePos(40, false);
    EXPECT_TRUE(collector.sockets()[0].activated) << "marked as its flight starts";
    EXPECT_FALSE(collector.sockets()[1].activated) << "waits for the flight";
    // The flight lasts 800 ms, and the other rewards wait for its end to the millisecond.
    advance(799);
    EXPECT_FALSE(collector.sockets()[1].activated);
    advance(1);
    EXPECT_TRUE(collector.sockets()[1].activated && collector.sockets()[2].activated)
        << "never shown on the track: dropped in one after another at once";
    // One sound from the first game plus one for this flight; the two rewards dropped in add none.
    EXPECT_EQ(plays("reward"), 2u);
    EXPECT_EQ(collector.sockets()[0].trackIcon, nullptr);
}

TEST_F(DerbyTrackTest, TheCurrencyRewardShowsAFixedThemeKeyAndOtherwiseTheTrophy) {
    std::string theme;
    setup.premiumShopTheme = [&theme] { return theme; };
    // The path is empty because icons are built from the reward and the theme, without a point.
    DerbyBonusCollect collector(setup, std::make_shared<std::vector<DerbyTrackPoint>>());
    const struct {
        // The type is matched without regard to case. The theme counts for the secondary currency
        // alone, and a missing or unknown theme falls back to the trophy.
        std::string type, theme, image;
    } cases[] = {
        {"SecondaryCurrency", "dbcxmas19", "derby2019/game_ui/vyk_reward_dbcxmas19"},
        {"secondarycurrency", "blackfriday19", "derby2019/game_ui/vyk_reward_blackfriday19"},
        {"secondarycurrency", "", "derby2019/game_ui/vyk_reward_trophy"},
        {"secondarycurrency", "../other", "derby2019/game_ui/vyk_reward_trophy"},
        {"CHIPS", "dbcxmas19", "derby2019/game_ui/vyk_reward_chips"},
    };
    for (const auto& c : cases) {
        // The provider returns this variable, so it must be set before the icon is created.
        theme = c.theme;
        const auto icon = collector.createIcon(stepReward(0, c.type));
        ASSERT_NE(icon.icon, nullptr) << c.type;
        EXPECT_EQ(icon.icon->name(), c.image) << c.type << " " << c.theme;
    }
    // This collector was built by the test and not by the track, so the fixture's teardown does
    // not reach it.
    collector.destroy();
}

}  // namespace

namespace {

TEST_F(DerbyTrackTest, TheFinishFlagShowsTheAbsolutePlaceOr8AndSoundsOnlyInView) {
    DerbyRaceFlag flag(setup);
    EXPECT_TRUE(flag.getView()->isVisible());
    // The view itself is visible from the start; the flags stay unseen through their own alpha
    // until show.
    EXPECT_EQ(flag.leftFlag()->alpha(), 0);
    // A place of -4 counts as 4, and one that is no number becomes 8. Sounds are running totals of
    // three for each show: the last case stays at 6 because it is out of view, yet its image
    // changes.
    const struct {
        nlohmann::json place;
        const char* image;
        bool inView;
        std::size_t sounds;
    } cases[] = {
        {-4, "derby2019/game_ui/vyk_rank4", true, 3},
        {"x", "derby2019/game_ui/vyk_rank8", true, 6},
        {2, "derby2019/game_ui/vyk_rank2", false, 6},
    };
    for (const auto& c : cases) {
        inView = c.inView;
        flag.show(c.place);
        ASSERT_NE(flag.placeImage(), nullptr);
        EXPECT_EQ(flag.placeImage()->name(), c.image) << c.place;
        EXPECT_EQ(plays("flagge") + plays("win_crowed") + plays("gallop_4"), c.sounds) << c.place;
    }
    // The clock has not moved since the last show, so the flags are at their starting points and
    // the earlier shows have left no trace.
    EXPECT_EQ(flag.leftFlag()->x(), -105) << "coming from outside";
    EXPECT_EQ(flag.rightFlag()->xScale(), -1) << "mirrored";
    advance(650);
    EXPECT_EQ(flag.placeImage()->alpha(), 0) << "the place after 700 ms";
    // The flags arrive at 700 ms, 25 to either side of the middle; the place then fades in and is
    // complete by 1300 ms.
    advance(50);
    EXPECT_EQ(flag.leftFlag()->x(), -25);
    EXPECT_EQ(flag.rightFlag()->x(), 25);
    advance(600);
    EXPECT_EQ(flag.placeImage()->alpha(), 1);
    // A reset hides the whole view and drops the place image, so a later show has to create it
    // again.
    flag.reset();
    EXPECT_FALSE(flag.getView()->isVisible());
    EXPECT_EQ(flag.placeImage(), nullptr);
    flag.destroy();
}

TEST_F(DerbyTrackTest, TheLogoEntranceStartsOverOnEveryCallOnTheOwnersTweens) {
    // The logo runs its animations in this group instead of one of its own, so the group is
    // created first and must outlive the logo.
    auto owner = TweenGroup::create();
    DerbyLogo logo(setup, *owner);
    logo.animate();
    EXPECT_EQ(logo.horse()->rotation(), -16);
    EXPECT_EQ(logo.horseshoeGroup()->alpha(), 0);
    advance(700);
    EXPECT_EQ(logo.horse()->rotation(), 0);
    EXPECT_EQ(logo.horse()->x(), -10);
    EXPECT_EQ(logo.horseshoeGroup()->alpha(), 1);
    // Both offsets derive from the word mark's width, so the layout follows the image when its
    // size changes.
    EXPECT_DOUBLE_EQ(logo.horseshoeGroup()->x(), 0.4 * logo.wordMark()->width()) << "right of the word mark";
    EXPECT_DOUBLE_EQ(logo.wordMark()->x(), -0.3 * logo.wordMark()->width());
    const double placed = logo.wordMark()->x();
    logo.animate();
    EXPECT_EQ(logo.horse()->rotation(), -16) << "replayed";
    EXPECT_EQ(logo.wordMark()->x(), placed) << "the word mark stays";
    // Cancelling right after the replay freezes the horse in its starting pose: 700 ms later it is
    // still at -16 instead of 0.
    owner->cancelAll();
    advance(700);
    EXPECT_EQ(logo.horse()->rotation(), -16) << "stopped with its owner";
}

}  // namespace
