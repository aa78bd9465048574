#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine::platform {

// When a scripted or stand-in service answers a call: on the next frame
// (delay 0), after a delay on the runtime clock, or never. Answers never come
// inside the call itself, as a real device answers on a later turn of the loop.
struct Timing {
    std::int64_t delayMs = 0;
    bool never = false;

    static Timing now() { return {}; }
    static Timing after(std::int64_t ms) { return {ms, false}; }
    static Timing neverAnswer() { return {0, true}; }
};

// Runs `fn` at `timing` on the runtime, guarded under `what`, unless `alive`
// has expired by then (the service was reset or its backend replaced).
void deliver(const Timing& timing, std::weak_ptr<void> alive, std::string_view what, std::function<void()> fn);

}  // namespace engine::platform
