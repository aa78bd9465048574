#include "src/view/webview/SlotRoom.h"

#include <algorithm>
#include <cmath>

namespace slotroom {
namespace {

double room(double asked) { return std::isfinite(asked) ? std::max(0.0, asked) : 0.0; }

// Both sides' room, cut down in proportion when together they would leave
// the page less than its share of `span`.
void fit(double span, double& near, double& far) {
    near = room(near);
    far = room(far);
    const double most = std::max(0.0, span) * (1 - kMinShare);
    const double asked = near + far;
    if (asked <= most || asked <= 0) return;
    near *= most / asked;
    far *= most / asked;
}

}  // namespace

Box place(const Box& screen, const Taken& taken) {
    Taken t = taken;
    fit(screen.right - screen.left, t.left, t.right);
    fit(screen.bottom - screen.top, t.top, t.bottom);
    return {screen.left + t.left, screen.top + t.top, std::max(screen.left + t.left, screen.right - t.right),
            std::max(screen.top + t.top, screen.bottom - t.bottom)};
}

}  // namespace slotroom
