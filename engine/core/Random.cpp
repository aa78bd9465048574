#include "engine/core/Random.h"

#include <utility>

namespace engine {

std::int64_t Random::integer(std::int64_t low, std::int64_t high) {
    if (low > high) std::swap(low, high);
    std::uniform_int_distribution<std::int64_t> draw(low, high);
    return draw(engine_);
}

double Random::fraction() {
    // 53 random bits: every double in [0, 1) on a uniform grid, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace engine
