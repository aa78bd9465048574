/*
 * Checks the easing curves as plain functions of time, looked up by name. One table holds exact
 * values at chosen points, a second run checks that the families start at 0 and end at 1, and a
 * last test covers the lookup itself.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/transition/Easing.h"
#include "tests/support/AppTest.h"

namespace easing = engine::easing;

namespace {

struct Point {
    const char* name;
    double t;
    double expected;
};

class EasingPointsTest : public ::testing::TestWithParam<Point> {};

TEST_P(EasingPointsTest, MatchesTheCurve) {
    const Point& p = GetParam();
    EXPECT_NEAR(easing::byName(p.name)(p.t), p.expected, 1e-6) << p.name << " at " << p.t;
}

// The last two rows lie outside 0 to 1 and give the value at the nearer end. An outIn curve runs
// the out half first: outInQuad at 0.25 is half of outQuad at 0.5, so 0.75 / 2 = 0.375.
INSTANTIATE_TEST_SUITE_P(
    Midpoints, EasingPointsTest,
    ::testing::Values(Point{"linear", 0.3, 0.3}, Point{"inQuad", 0.5, 0.25}, Point{"outQuad", 0.5, 0.75},
                      Point{"inOutQuad", 0.25, 0.125}, Point{"inOutQuad", 0.5, 0.5}, Point{"outInQuad", 0.25, 0.375},
                      Point{"outInQuad", 0.75, 0.625}, Point{"inCubic", 0.5, 0.125}, Point{"outCubic", 0.5, 0.875},
                      Point{"inQuart", 0.5, 0.0625}, Point{"inQuint", 0.5, 0.03125}, Point{"inOutQuint", 0.75, 0.984375},
                      Point{"inSine", 0.5, 1 - std::sqrt(0.5)}, Point{"inExpo", 0.5, 0.03125},
                      Point{"outExpo", 0.5, 0.96875}, Point{"inCirc", 0.5, 1 - std::sqrt(0.75)},
                      Point{"inBack", 0.5, -0.0876975}, Point{"outBack", 0.5, 1.0876975},
                      Point{"outInBack", 0.5, 0.5}, Point{"outBounce", 0.5, 0.765625},
                      Point{"outBounce", 1 / 2.75, 1}, Point{"outElastic", 0.5, 1.015625},
                      Point{"continuousLoop", 0.25, 0.5}, Point{"continuousLoop", 0.5, 1},
                      Point{"continuousLoop", 1, 0}, Point{"outQuad", 1.5, 1}, Point{"inQuad", -1, 0}));

class EasingEndsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(EasingEndsTest, StartsAtZeroAndEndsAtOne) {
    auto fn = easing::byName(GetParam());
    EXPECT_NEAR(fn(0), 0, 1e-9);
    EXPECT_NEAR(fn(1), 1, 1e-9);
}

// Ten families in four kinds, plus linear, make 41 names. They hold only letters and none repeats,
// so they can serve as test names as well.
std::vector<std::string> allFamilies() {
    std::vector<std::string> names{"linear"};
    for (const char* family : {"Quad", "Cubic", "Quart", "Quint", "Sine", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
        for (const char* kind : {"in", "out", "inOut", "outIn"}) names.push_back(std::string(kind) + family);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Every, EasingEndsTest, ::testing::ValuesIn(allFamilies()),
                         [](const auto& tested) { return tested.param; });

class EasingNamesTest : public AppTest {};

TEST_F(EasingNamesTest, UnknownNameIsLinear) {
    // Compares function addresses, so the lookup must hand out the function itself, not a wrapper
    // around it.
    EXPECT_EQ(easing::byName("outQuad"), &easing::outQuad);
    EXPECT_EQ(easing::byName("wobbly"), &easing::linear);
}

}  // namespace
