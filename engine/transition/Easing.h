#pragma once

#include <string_view>

// Easing curves: t in [0, 1] is the elapsed fraction of a transition, the
// answer the fraction of the way from start to end value (it may leave
// 0..1 for back and elastic curves).
namespace engine::easing {

using Fn = double (*)(double t);

double linear(double t);
// There and back: 0 at both ends, 1 at the middle.
double continuousLoop(double t);

#define ENGINE_EASING_FAMILY(Name)     \
    double in##Name(double t);         \
    double out##Name(double t);        \
    double inOut##Name(double t);      \
    double outIn##Name(double t);

ENGINE_EASING_FAMILY(Quad)
ENGINE_EASING_FAMILY(Cubic)
ENGINE_EASING_FAMILY(Quart)
ENGINE_EASING_FAMILY(Quint)
ENGINE_EASING_FAMILY(Sine)
ENGINE_EASING_FAMILY(Expo)
ENGINE_EASING_FAMILY(Circ)
ENGINE_EASING_FAMILY(Back)
ENGINE_EASING_FAMILY(Elastic)
ENGINE_EASING_FAMILY(Bounce)
#undef ENGINE_EASING_FAMILY

// "outQuad", "continuousLoop", ... An unknown name is logged once and gives
// linear.
Fn byName(std::string_view name);

}  // namespace engine::easing
