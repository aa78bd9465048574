/*
 * Turns a fraction of elapsed time into eased progress, with one base formula per family. Three
 * templates derive the out, in-out and out-in forms from that formula by mirroring and halving it.
 * The public functions clamp t to 0..1 before a curve sees it, so the base curves need not handle
 * values outside. One macro stamps out the four public functions of a family and a second one
 * their rows in the name table, so a new family has to be listed in both places.
 */
#include "engine/transition/Easing.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine::easing {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

// Each family is defined by its "in" curve; the others follow from it.
double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double quart(double t) { return t * t * t * t; }
double quint(double t) { return t * t * t * t * t; }
double sine(double t) { return 1 - std::cos(t * kPi / 2); }
// Without the test the curve would start at 2^-10, about 0.001, and a transition would begin with
// a small jump.
double expo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double circ(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
// Goes below 0 before it rises: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double back(double t) { return t * t * ((kBack + 1) * t - kBack); }
double elastic(double t) {
    // The formula alone leaves about -0.0005 at t = 0, so both ends are pinned to exact values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double period = 0.3;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - period / 4) * (2 * kPi) / period);
}
// Four parabolas whose seams meet at 1: at t = 2 / 2.75 the second arc gives 0.25 + 0.75.
double bounceOut(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double bounce(double t) { return 1 - bounceOut(1 - t); }

template <double (*In)(double)>
double outOf(double t) {
    return 1 - In(1 - t);
}
template <double (*In)(double)>
double inOutOf(double t) {
    // The second half is the first turned about the middle. With quad, 0.25 gives 0.125 and 0.75
    // gives 0.875.
    return t < 0.5 ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}
template <double (*In)(double)>
double outInOf(double t) {
    // The halves trade places, so the curve is flat around the middle: with quad, 0.25 gives 0.375
    // and 0.75 gives 0.625.
    return t < 0.5 ? outOf<In>(2 * t) / 2 : 0.5 + In(2 * t - 1) / 2;
}

double clamp01(double t) { return t < 0 ? 0 : t > 1 ? 1 : t; }

}  // namespace

double linear(double t) { return clamp01(t); }
double continuousLoop(double t) {
    t = clamp01(t);
    return t < 0.5 ? 2 * t : 2 - 2 * t;
}

#define ENGINE_EASING_FAMILY(Name, curve)                                 \
    double in##Name(double t) { return curve(clamp01(t)); }               \
    double out##Name(double t) { return outOf<curve>(clamp01(t)); }       \
    double inOut##Name(double t) { return inOutOf<curve>(clamp01(t)); }   \
    double outIn##Name(double t) { return outInOf<curve>(clamp01(t)); }

ENGINE_EASING_FAMILY(Quad, quad)
ENGINE_EASING_FAMILY(Cubic, cubic)
ENGINE_EASING_FAMILY(Quart, quart)
ENGINE_EASING_FAMILY(Quint, quint)
ENGINE_EASING_FAMILY(Sine, sine)
ENGINE_EASING_FAMILY(Expo, expo)
ENGINE_EASING_FAMILY(Circ, circ)
ENGINE_EASING_FAMILY(Back, back)
ENGINE_EASING_FAMILY(Elastic, elastic)
ENGINE_EASING_FAMILY(Bounce, bounce)
#undef ENGINE_EASING_FAMILY

Fn byName(std::string_view name) {
#define ENGINE_EASING_NAMES(Name)                                                            \
    {"in" #Name, in##Name}, {"out" #Name, out##Name}, {"inOut" #Name, inOut##Name}, \
        {"outIn" #Name, outIn##Name}
    static const std::pair<std::string_view, Fn> table[] = {
        {"linear", linear},
        {"continuousLoop", continuousLoop},
        ENGINE_EASING_NAMES(Quad),
        ENGINE_EASING_NAMES(Cubic),
        ENGINE_EASING_NAMES(Quart),
        ENGINE_EASING_NAMES(Quint),
        ENGINE_EASING_NAMES(Sine),
        ENGINE_EASING_NAMES(Expo),
        ENGINE_EASING_NAMES(Circ),
        ENGINE_EASING_NAMES(Back),
        ENGINE_EASING_NAMES(Elastic),
        ENGINE_EASING_NAMES(Bounce),
    };
#undef ENGINE_EASING_NAMES
    for (auto& [n, fn] : table) {
        if (n == name) return fn;
    }
    log::once(log::Level::Warn, "easing-" + std::string(name),
              "unknown easing \"" + std::string(name) + "\", using linear");
    return linear;
}

}  // namespace engine::easing
