#pragma once

#include <cstddef>

#include "engine/display/Group.h"

namespace objectcount {

// The display objects in a tree: the object itself and all below it.
inline std::size_t under(const engine::DisplayObject& object) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const engine::Group*>(&object))
        for (const auto& child : group->children())
            if (child) count += under(*child);
    return count;
}

}  // namespace objectcount
