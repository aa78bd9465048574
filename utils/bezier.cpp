/*
 * Evaluates quadratic Bezier curves, running the same formula once for x and once for y.
 */
#include "utils/bezier.h"

namespace bezier {

double at(double t, double a, double b, double c) {
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
    const double u = 1 - t;
    return u * u * a + 2 * u * t * b + t * t * c;
}

std::function<Point(double t)> curve(const std::array<double, 3>& xs, const std::array<double, 3>& ys) {
    return [xs, ys](double t) { return Point{at(t, xs[0], xs[1], xs[2]), at(t, ys[0], ys[1], ys[2])}; };
}

}  // namespace bezier
