/*
 * Turns a fixed list of grid waypoints into two lists sharing one running order: fine track points
 * to move along and the cells where gems lie. The constructor fills both once, and pointAt then
 * maps a lap percentage to a track point by its share of the point count.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/maze.h"

#include <cmath>
#include <iterator>

#include "engine/json/JsonRead.h"

namespace pacman {

namespace {

struct Waypoint {
    double column, row;
    bool tunnel = false;  // no segment to the next waypoint
};

// Down the left half, through the bottom tunnel, up the right half and
// through the top tunnel back to the start.
constexpr Waypoint kWaypoints[] = {
    {0.9, 1}, {1, 1},  {2, 1},  {3, 1},  {3, 2},  {3, 3},  {3, 4},  {3, 5},  {2, 5},  {1, 5},        {1, 6},
    {1, 7},   {1, 8},  {2, 8},  {3, 8},  {3, 9},  {3, 10}, {3, 11}, {3, 12}, {2, 12}, {1, 12},       {0.9, 12, true},
    {8.1, 12}, {8, 12}, {7, 12}, {6, 12}, {6, 11}, {6, 10}, {6, 9},  {6, 8},  {7, 8},  {8, 8},        {8, 7},
    {8, 6},   {8, 5},  {7, 5},  {6, 5},  {6, 4},  {6, 3},  {6, 2},  {6, 1},  {7, 1},  {8, 1},        {8.1, 1, true},
};

// The grid's origin is shifted to the maze's centre: column 1 gives 14.5 - 65 = -50.5.
double toX(double column) { return column * Maze::kGrid - Maze::kWidth / 2; }
double toY(double row) { return row * Maze::kGrid - Maze::kHeight / 2; }

}  // namespace

Maze::Maze() {
    constexpr std::size_t count = std::size(kWaypoints);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& a = kWaypoints[i];
        if (a.column == std::floor(a.column)) gemCells_.push_back({static_cast<int>(gemCells_.size()) + 1, toX(a.column), toY(a.row)});
        // The last waypoint has no successor to read, and a tunnel end must not be joined to the
        // far side.
        if (a.tunnel || i + 1 == count) continue;
        const auto& b = kWaypoints[i + 1];
        const double ax = toX(a.column), ay = toY(a.row), dx = toX(b.column) - ax, dy = toY(b.row) - ay;
        const double length = std::hypot(dx, dy);
        const int steps = static_cast<int>(std::floor(length));
        for (int k = 0; k <= steps; ++k) {
            // Dividing by length + 1 keeps the last point short of b, which the next segment adds
            // itself. A 14.5 unit segment gives 15 points, the last at 14 / 15.5 of the way.
            const double f = static_cast<double>(k) / (length + 1);
            points_.push_back({static_cast<int>(points_.size()) + 1, ax + dx * f, ay + dy * f});
        }
    }
}

const TrackPoint& Maze::pointAt(double percent) const {
    // 50 percent of 578 points gives 289, so number 290, the first point after the bottom tunnel.
    // 100 percent gives 579 and wraps to the first.
    const auto number = static_cast<long long>(engine::json::wholeNumber(std::floor(percent * 0.01 * static_cast<double>(points_.size())), 0, engine::json::range::kCount)) + 1;
    if (number < 1 || number > static_cast<long long>(points_.size())) return points_.front();
    return points_[static_cast<std::size_t>(number - 1)];
}

double Maze::gemPercent(int i) { return 100.0 / kGems / 2 + 100.0 / kGems * (i - 1); }

}  // namespace pacman
