/*
 * Counts ids up from 1, which leaves zero unissued.
 */
#include "engine/core/Handle.h"

namespace engine {

Handle nextHandle() {
    static std::uint64_t counter = 0;
    return Handle{++counter};
}

}  // namespace engine
