/*
 * Keeps the display metrics in one function-local static, made on first use together with its
 * reset hook; setting them also copies the orientation to the runtime's device.
 */
#include "engine/scene/DisplayMetrics.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

DisplayMetrics& current() {
    static DisplayMetrics metrics;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        runtime().addResetHook([] { metrics = DisplayMetrics{}; });
    }
    return metrics;
}

}  // namespace

const DisplayMetrics& displayMetrics() { return current(); }

void setDisplayMetrics(const DisplayMetrics& metrics) {
    current() = metrics;
    runtime().device().orientation = metrics.orientation;
}

}  // namespace engine
