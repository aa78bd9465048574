#pragma once

#include <cstdint>

namespace engine {

// An opaque ticket for something scheduled or registered: a timer, a listener,
// a frame stage. std::function has no identity, so everything that can be
// removed again is removed through the handle its registration returned.
// Zero is never issued and means "nothing".
struct Handle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(Handle, Handle) = default;
};

// Issues process-unique handle ids.
Handle nextHandle();

}  // namespace engine
