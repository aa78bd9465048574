#pragma once

#include <array>
#include <functional>

namespace bezier {

struct Point {
    double x = 0;
    double y = 0;
};

// One coordinate of the quadratic Bezier curve of a, b, c at t.
double at(double t, double a, double b, double c);

// The quadratic Bezier curve whose start, control and end points have the
// x values xs and the y values ys: the point at t, from 0 (the start) to 1
// (the end).
std::function<Point(double t)> curve(const std::array<double, 3>& xs, const std::array<double, 3>& ys);

}  // namespace bezier
