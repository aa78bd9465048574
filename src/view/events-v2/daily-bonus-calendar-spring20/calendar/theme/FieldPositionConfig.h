#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace dbc {

// Where door entry `index` stands (the door of 0-based day d uses entry
// d + 1): doors 400 apart, the entries from the door count on a further 70
// to the right, all at one height an edition chooses. The door view adds its
// field offset.
struct FieldPosition {
    double x = 0, y = 0;
};
using FieldPositionTable = FieldPosition(std::int64_t index, std::size_t doorCount);

// The table of an edition whose doors stand at height y (the spring's 150).
std::function<FieldPositionTable> fieldPositions(double y);
inline constexpr double kSpringDoorY = 150;

// The running edition's table, its module "calendar.theme.FieldPositionConfig";
// the spring's when the edition registered none.
FieldPosition fieldPosition(std::int64_t index, std::size_t doorCount);

}  // namespace dbc
