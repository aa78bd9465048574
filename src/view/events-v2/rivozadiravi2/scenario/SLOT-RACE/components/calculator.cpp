/*
 * Takes the distance from std::hypot: calcDistance(0, 3, 0, 4) gives 5.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/calculator.h"

#include <cmath>

double SlotRaceCalculator::calcDistance(double startX, double endX, double startY, double endY) {
    return std::hypot(startX - endX, startY - endY);
}
