#pragma once

// Plane geometry of the slot-race track.
struct SlotRaceCalculator {
    // The straight distance between (startX, startY) and (endX, endY); both
    // x values come first.
    static double calcDistance(double startX, double endX, double startY, double endY);
};
