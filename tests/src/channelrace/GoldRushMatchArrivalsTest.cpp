// The match-making arrivals on the virtual clock with a seeded random: when
// the diggers come, when the countdown starts, a short team, a new showing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "src/view/events-v2/gold-rush/match-arrivals.h"

namespace gold = channelrace::gold;

namespace {

// Ids run from prefix-0 to prefix-(members - 1) and also key `stats`, so team("own", 4, 1) holds
// own-0, the player the tests name, up to own-3.
gold::TeamDef team(const std::string& prefix, int members, int index) {
    gold::TeamDef t;
    t.index = index;
    t.id = prefix;
    for (int i = 0; i < members; ++i) {
        const std::string id = prefix + "-" + std::to_string(i);
        t.stats[id].id = id;
    }
    return t;
}

// The callbacks capture `this`, so an instance must stay where it was built; moving it would leave
// them writing to the old address.
struct Arrivals {
    std::vector<double> adds;  // the clock of each row
    std::vector<std::string> ids;
    // Stays negative until the countdown callback runs, which is how the tests tell "never
    // started".
    double countdownAt = -1;
    // Declared last, so the lists above exist before a callback can fill them and outlive the
    // arrivals on destruction.
    std::unique_ptr<gold::MatchArrivals> arrivals;

    Arrivals(int leftMembers, int rightMembers, double timeLeft) {
        arrivals = std::make_unique<gold::MatchArrivals>(
            team("own", leftMembers, 1), team("other", rightMembers, 0), "own-0", timeLeft,
            [this](bool, const gold::UserStat& member) {
                adds.push_back(engine::runtime().getTimer());
                ids.push_back(member.id);
            },
            [this] { countdownAt = engine::runtime().getTimer(); });
    }
};

class GoldRushMatchArrivalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetApp();
        // A fixed seed makes the random arrival times the same on every run.
        engine::runtime().random().seed(7);
        start = engine::runtime().getTimer();
    }
    double start = 0;
};

TEST_F(GoldRushMatchArrivalsTest, TheDiggersArriveByTheTicksAndTheRestOnTheLast) {
    struct Case {
        double timeLeft;
        int totalTicks;
        double lastTickMs;
    };
    // The rows fit totalTicks = 2 * (timeLeft - 3) with ticks 500 ms apart: 10 s gives 14 and a
    // last tick at 500 + 14 * 500 = 7500. A negative total still gets the tick at 500.
    for (const auto& c : {Case{3, 0, 500}, Case{2, -2, 500}, Case{10, 14, 7500}}) {
        SCOPED_TRACE(c.timeLeft);
        // The clock runs on between cases, so each one measures from its own start.
        start = engine::runtime().getTimer();
        Arrivals a(4, 4, c.timeLeft);
        EXPECT_EQ(a.arrivals->totalTicks(), c.totalTicks);
        ASSERT_EQ(a.ids, std::vector<std::string>{"own-0"}) << "the player's row at once";
        engine::runtime().advance(static_cast<std::int64_t>(c.lastTickMs) - 10);
        EXPECT_LT(a.ids.size(), 8u) << "the last tick still brings someone";
        // Ends 290 ms past the last tick, beyond the countdown expected 200 ms after it.
        engine::runtime().advance(300);
        ASSERT_EQ(a.ids.size(), 8u);
        for (const double at : a.adds) EXPECT_LE(at - start, c.lastTickMs + gold::MatchArrivals::kLateMaxMs + 20);
        EXPECT_NEAR(a.countdownAt - start, c.lastTickMs + 200, 20);
        const auto before = a.ids.size();
        engine::runtime().advance(5000);
        EXPECT_EQ(a.ids.size(), before) << "no more ticks";
    }
}

TEST_F(GoldRushMatchArrivalsTest, AShortTeamLeavesItsRowsMissingAndANewShowingStopsTheOld) {
    // Seven members in all, one below the eight that `counted()` reaches.
    Arrivals shortTeam(3, 4, 6);
    engine::runtime().advance(10000);
    EXPECT_EQ(shortTeam.ids.size(), 7u);
    EXPECT_GE(shortTeam.arrivals->counted(), 8) << "the last tick may count one more; rows stay bounded";
    EXPECT_GE(shortTeam.countdownAt, 0);

    auto first = std::make_unique<Arrivals>(4, 4, 10);
    // Well before the last tick at 7500 ms, so the first showing still has its countdown pending.
    engine::runtime().advance(1000);
    const auto shown = first->ids;
    first->arrivals.reset();  // the layer shown again: the old arrivals end
    Arrivals second(4, 4, 10);
    // Long enough for both showings to have finished, had the first not been stopped.
    engine::runtime().advance(10000);
    EXPECT_EQ(first->ids, shown);
    EXPECT_LT(first->countdownAt, 0);
    EXPECT_EQ(second.ids.size(), 8u);
}

}  // namespace
