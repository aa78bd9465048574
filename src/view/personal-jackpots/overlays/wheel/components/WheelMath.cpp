/*
 * Splits a drawn number into its two ring digits, reads a ring's rotation back as a digit, and
 * ties event listeners to a view's lifetime.
 */
#include "src/view/personal-jackpots/overlays/wheel/components/WheelMath.h"

#include <cmath>
#include <string>
#include <functional>

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "src/view/personal-jackpots/PJPManager.h"

namespace pjpwheel {

namespace {
double reduced(double angle) {
    // fmod keeps the sign: -30 stays -30 and becomes 330 below.
    const double a = std::fmod(angle, 360.0);
    return a < 0 ? a + 360 : a;
}
}  // namespace

Digits splitNumber(std::optional<int> number) {
    if (!number) return {};
    if (*number < 0 || *number > 49) {
        engine::log::warn("pjp wheel: drawn number " + std::to_string(*number) + " is outside 0 to 49, shown as 00");
        return {};
    }
    return {*number / 10, *number % 10};
}

int innerFocus(double rotation) {
    const double a = reduced(rotation + 10);
    const int k = static_cast<int>(std::floor(a / 72 + 0.5));
    // The last half field rounds up to 5 and belongs to digit 0: rotation 340 gives a = 350, and
    // 350 / 72 + 0.5 is about 5.36.
    return k == 5 ? 0 : k;
}

int outerFocus(double rotation) {
    const double a = reduced(std::fabs(rotation) + 10);
    return static_cast<int>(std::floor(a / 36)) % 10;
}

bool isSuspense(int tens, const std::vector<int>& luckyNumbers) {
    for (int n : luckyNumbers) {
        // Integer division truncates toward zero, so without the sign test -5 would match tens
        // digit 0.
        if (n >= 0 && n / 10 == tens) return true;
    }
    return false;
}

void listenWhile(engine::DisplayObject& view, const char* event, std::function<void()> fn) {
    auto handle = PJPManager->dispatcher.addEventListener(event, [fn = std::move(fn)](const engine::NamedEvent&) { fn(); });
    view.addFinalizeListener([handle] {
        // The manager can be gone before the view is finalized.
        if (PJPManager.exists()) PJPManager->dispatcher.removeEventListener(handle);
    });
}

}  // namespace pjpwheel
