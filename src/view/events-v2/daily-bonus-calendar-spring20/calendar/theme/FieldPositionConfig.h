#pragma once

#include <cstddef>
#include <cstdint>

namespace dbc {

// Where door entry `index` stands (the door of 0-based day d uses entry
// d + 1): doors 400 apart, the entries from the door count on a further 70
// to the right, all at y 150. The door view adds its field offset.
struct FieldPosition {
    double x = 0, y = 0;
};
FieldPosition fieldPosition(std::int64_t index, std::size_t doorCount);

}  // namespace dbc
