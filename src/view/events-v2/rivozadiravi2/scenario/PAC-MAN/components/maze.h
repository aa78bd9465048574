#pragma once

#include <vector>

// The closed track of the PAC-MAN maze: 44 waypoints in running order, of
// which the two tunnel ends draw no segment to the next one. Each drawn
// segment gives ⌊length⌋ + 1 evenly spaced points (its end left to the next
// segment), 578 in all, numbered from 1.
namespace pacman {

struct TrackPoint {
    int id = 0;
    double x = 0, y = 0;  // from the maze's centre
};

class Maze {
public:
    static constexpr double kGrid = 14.5, kWidth = 130, kHeight = 190;
    static constexpr int kGems = 40;

    Maze();
    const std::vector<TrackPoint>& points() const { return points_; }
    // The point of a position in percent of the lap: number ⌊p · 5.78⌋ + 1,
    // the first point past the last one.
    const TrackPoint& pointAt(double percent) const;
    // The 40 waypoints on whole columns (the tunnel ends left out).
    const std::vector<TrackPoint>& gemCells() const { return gemCells_; }
    // Gem i (1 to 40) lies at 1.25 + 2.5 · (i − 1) percent.
    static double gemPercent(int i);

private:
    std::vector<TrackPoint> points_;
    std::vector<TrackPoint> gemCells_;
};

}  // namespace pacman
