/*
 * Drives the magic bonus wheel on a clock advanced by hand and checks where it stops, what it
 * shows meanwhile and how it closes. The fixture hands a record to the manager, opens the wheel
 * through it and reads the wheel back as the current overlay, while the callback's answers gather
 * in results. Most checks place a sample just before a change and another right at it, so the
 * order of advances matters. Tests that open several wheels hide or close each one and settle
 * before the next, because all of them go through the same uiManager.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/view/magic-bonus-wheel/overlay.h"
#include "src/view/ui/effects/sparkleEffect.h"
#include "tests/src/magicbonus/MagicBonusTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

using nlohmann::json;
using Phase = MagicBonusWheelOverlay::Phase;

// The spin starts at kSpinAtMs and rests 5900 ms later, both counted from the opening. The first
// test pins this to the millisecond: still Spinning at kStopMs - 1, Stopped at kStopMs.
constexpr std::int64_t kStopMs = MagicBonusWheelOverlay::kSpinAtMs + 5900;
constexpr std::int64_t kRewardMs = kStopMs + MagicBonusWheelOverlay::kRewardAfterStopMs;

class MagicBonusWheelTest : public MagicBonusTest {
protected:
    void SetUp() override {
        MagicBonusTest::SetUp();
        // The overlay has to be registered before open() asks the manager to show it, and the base
        // set-up has to run first because uiManager is used here.
        registerMagicBonusWheelOverlay(uiManager->overlays());
        answerBonus(99000);
    }
    // Opens the wheel for the record; the clock then counts from the opening.
    MagicBonusWheelOverlay* open(const json& r) {
        magicBonusManager->setBonus(r);
        // Each answer is appended rather than overwriting a flag, so comparing results with a
        // single true proves both the value and that the callback ran once. The lambda holds this,
        // so the fixture has to outlive the wheel.
        magicBonusManager->showWheel([this](bool collected) { results.push_back(collected); });
        return wheel();
    }
    static MagicBonusWheelOverlay* wheel() {
        // Gives null when the current overlay is of another kind or there is none, which is how
        // the tests tell that the wheel has closed. The raw pointer keeps nothing alive and must
        // not be used after the closing.
        return dynamic_cast<MagicBonusWheelOverlay*>(uiManager->getCurrentOverlay().get());
    }
    static json parts(double premium, double loyalty) {
        json detail = {{"bonusMagicwheel_amount", 20000}};
        // A zero leaves the key out altogether, while a negative amount is written into the
        // record, so absent and negative bonuses are separate cases.
        if (premium != 0) detail["bonusMagicwheel_amount_premium"] = premium;
        if (loyalty != 0) detail["bonusMagicwheel_amount_loyalty"] = loyalty;
        return record(0, {{"detail", detail}});
    }
    static std::string chips(double n) { return kit::Utils::formatNumber(n); }
    std::vector<bool> results;
};

TEST_F(MagicBonusWheelTest, TheWheelStopsOnTheLowestFieldWithTheWonAmount) {
    // The record names field 12, but fields 3 and 12 hold the same amount and the case expects 3:
    // the amounts in allFields decide, and the lowest match wins.
    json twice = record(0, {{"winnerField", 12}});
    twice["allFields"]["3"] = 777;
    twice["allFields"]["12"] = 777;
    json none = record(0, {{"winnerField", 21}});
    struct Case {
        const char* name;
        json record;
        int field;
        double rotation;
    };
    // Each rotation is 540 + 18 × field: field 7 gives 540 + 126 = 666, field 3 gives 594 and
    // field 20 gives 900. The 540 degrees are 30 fields of 18, which is also the base of the
    // passage count below.
    const std::vector<Case> cases = {
        {"field 20", record(0, {{"winnerField", 20}, {"allFields", {{"7", 1}, {"20", 50000}}}}), 20, 900},
        {"field 7", record(0), 7, 666},
        {"fields 3 and 12 alike", twice, 3, 594},
        {"no field matches: the place of field 20", none, 0, 540},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = open(c.record);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->target(), c.field);
        EXPECT_DOUBLE_EQ(MagicBonusWheelOverlay::stopRotation(c.field), c.rotation);
        engine::runtime().advance(kStopMs - 1);
        EXPECT_EQ(w->phase(), Phase::Spinning);
        engine::runtime().advance(1);
        EXPECT_EQ(w->phase(), Phase::Stopped);
        EXPECT_DOUBLE_EQ(w->rotationGroup()->rotation(), c.rotation);
        // A target of 0 means that no field matched. The wheel then rests at 540, one full turn
        // short of field 20's 900, so field 20 is the one under the pointer.
        const int shown = c.field == 0 ? 20 : c.field;
        EXPECT_EQ(w->focusedField(), shown);
        EXPECT_TRUE(w->isShining(shown));
        EXPECT_FALSE(w->isShining(shown == 1 ? 2 : 1));
        // Every field border from the start to the rest is passed once.
        EXPECT_EQ(w->passages(), (c.field == 0 ? 0 : c.field) + 30);
        uiManager->hideOverlay();
        settle(3500);
    }
}

TEST_F(MagicBonusWheelTest, SparklesCoverTheLogoUntilTheStopAndTheSpotLightsTakeTurns) {
    auto* w = open(record(0));
    ASSERT_TRUE(w);
    // Kept in a local because w->sparkleEffect() is empty after the stop, and the destroyed state
    // can then only be read through this one.
    const auto sparkles = w->sparkleEffect();
    ASSERT_TRUE(sparkles);
    EXPECT_EQ(sparkles->sparkleCount(), 10u);
    EXPECT_TRUE(sparkles->view()->parent()) << "inserted over the logo";
    struct Sample {
        std::int64_t at;  // from the opening; the lights start with the spin
        double light, spot0, spot1;
    };
    std::int64_t now = 0;
    // The times are absolute, and now turns them into steps of 499, 1001, 1000, 1000 and 2000 ms.
    // The spots peak in turn at 1500, 3500 and 5500, so each one comes round every 4000 ms while
    // the pointer light peaks with both.
    for (const auto& s : {Sample{499, 0, 0, 0}, Sample{1500, 0.3, 0.7, 0}, Sample{2500, 0, 0, 0},
                          Sample{3500, 0.3, 0, 0.7}, Sample{5500, 0.3, 0.7, 0}}) {
        SCOPED_TRACE(s.at);
        engine::runtime().advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(w->pointerLight()->alpha(), s.light, 0.05);
        EXPECT_NEAR(w->spotLight(0)->alpha(), s.spot0, 0.05);
        EXPECT_NEAR(w->spotLight(1)->alpha(), s.spot1, 0.05);
        EXPECT_TRUE(w->sparkleEffect());
    }
    engine::runtime().advance(kStopMs - now);
    ASSERT_EQ(w->phase(), Phase::Stopped);
    EXPECT_FALSE(w->sparkleEffect()) << "removed when the wheel stops";
    EXPECT_TRUE(sparkles->isDestroyed());
    EXPECT_FALSE(sparkles->view()->parent());
    uiManager->hideOverlay();
    settle(3500);
}

TEST_F(MagicBonusWheelTest, TheJitterComesFromTheSeededRandomSource) {
    std::vector<int> seen;
    for (int run = 0; run < 2; ++run) {
        // Seeding has to come before open(), so that both wheels draw their jitter from the same
        // state of the random source.
        engine::runtime().random().seed(42);
        auto* w = open(record(0));
        ASSERT_TRUE(w);
        EXPECT_GE(w->jitter(), 0);
        EXPECT_LE(w->jitter(), 5);
        seen.push_back(w->jitter());
        uiManager->hideOverlay();
        settle(3500);
    }
    EXPECT_EQ(seen[0], seen[1]);
    // Field 20 lies at 180 degrees and each field spans 18. Angle 0 is ten fields further on,
    // hence 10; -170 equals 190, which is 10 degrees past the middle of field 20 and so over its 9
    // degree half, hence 1.
    EXPECT_EQ(MagicBonusWheelOverlay::fieldUnderPointer(0), 10);
    EXPECT_EQ(MagicBonusWheelOverlay::fieldUnderPointer(180), 20);
    EXPECT_EQ(MagicBonusWheelOverlay::fieldUnderPointer(-170), 1);
}

TEST_F(MagicBonusWheelTest, TheWinCountsUpThroughItsPartsAndTheWheelClosesAndCollects) {
    struct Sample {
        std::int64_t at;  // from the reward's showing
        double amount;
        bool closing;
    };
    struct Case {
        const char* name;
        double premium, loyalty;
        std::vector<Sample> samples;
    };
    // Each bonus adds 1500 ms before Closing: 500 with none, 2000 with one, 3500 with both.
    // Premium is counted before loyalty, so "both" rests at 24000 before it reaches 26000.
    const std::vector<Case> cases = {
        {"neither", 0, 0, {{499, 20000, false}, {500, 20000, true}}},
        {"premium only", 4000, 0, {{999, 20000, false}, {2000, 24000, true}}},
        {"loyalty only", 0, 2000, {{999, 20000, false}, {1950, -1, false}, {2000, 22000, true}}},
        {"both", 4000, 2000, {{999, 20000, false}, {2000, 24000, false}, {2499, 24000, false}, {3500, 26000, true}}},
        // A bonus below zero is none: nothing is counted down.
        {"negative bonuses", -4000, -2000, {{499, 20000, false}, {500, 20000, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        auto* w = open(parts(c.premium, c.loyalty));
        ASSERT_TRUE(w);
        engine::runtime().advance(kRewardMs);
        EXPECT_EQ(w->phase(), Phase::Counting);
        std::int64_t now = 0;
        for (const auto& s : c.samples) {
            SCOPED_TRACE(s.at);
            engine::runtime().advance(s.at - now);
            now = s.at;
            // An amount of -1 marks a sample taken in mid-count, where only leaving the starting
            // 20000 is checked and not the exact number.
            if (s.amount >= 0) {
                EXPECT_EQ(w->amountText()->text(), chips(s.amount));
            } else {
                EXPECT_NE(w->amountText()->text(), chips(20000)) << "counting";
            }
            // However wide the counted number, the chip stays right beside it.
            const double textRight = w->amountText()->group()->contentBounds().xMax;
            EXPECT_NEAR(w->amountChip()->contentBounds().xMin, textRight + 6, 1);
            EXPECT_EQ(w->phase() == Phase::Closing, s.closing);
        }
        // 1000 ms, then the exits (the drawer's 300 ms later, 500 ms long).
        engine::runtime().advance(1800);
        EXPECT_FALSE(wheel()) << "closed by itself";
        // The result may arrive after the overlay has gone, so the test waits for it instead of
        // expecting it at once.
        ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
        EXPECT_EQ(results, std::vector<bool>{true});
        settle(3500);
    }
}

TEST_F(MagicBonusWheelTest, TheCloseButtonLeavesAtOnceAndTheBonusIsStillCollected) {
    auto* w = open(record(0));
    ASSERT_TRUE(w);
    engine::runtime().advance(2000);
    ASSERT_EQ(w->phase(), Phase::Spinning);
    ASSERT_TRUE(screenshot("magic-bonus-wheel"));
    EXPECT_TRUE(greenLed(shownAt("magicbonuswheel/btn_close", 0.5, 0.5)) == false);
    // Taken before the tap, so the final check sees just the one request that the closing adds.
    const auto bonusCalls = bodies("bonus").size();
    tap(MagicBonusWheelOverlay::kCloseButton);
    EXPECT_EQ(w->phase(), Phase::Closing);
    // This is 100 ms into the fade, far enough for an alpha below 1 while the overlay still
    // exists. That is asserted before w is read again.
    engine::runtime().advance(10 + 100);
    ASSERT_TRUE(wheel());
    EXPECT_LT(w->rotationGroup()->parent()->alpha(), 1) << "the wheel fades from 10 ms on";
    engine::runtime().advance(800);
    EXPECT_FALSE(wheel());
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(bodies("bonus").size(), bonusCalls + 1);
}

}  // namespace
