/*
 * Moves one content offset by finger drags, by momentum and by a timed glide back to a limit,
 * against a range worked out afresh from frame, scroll size and padding on every call. Momentum
 * that dies past a limit hands over to startBounceBack, whose glide stepBounceBack then advances
 * by the same clock. limitArrival judges the position it finds, so it belongs after the move.
 */
#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"

namespace engine::widgets {
namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kEpsilon = 1e-6;
// Momentum left per frame once the content has run past a limit.
constexpr double kOvershootDamping = 0.6;

}  // namespace

// With frame 100, scroll size 300 and no padding this is -200. Content shorter than the frame
// would put it above maxPos, so min() folds the range to one point and keeps std::clamp's bounds
// in order.
double ScrollAxis::minPos() const { return std::min(maxPos(), frame - scrollSize() - trailPadding); }

double ScrollAxis::clamp(double p) const { return std::clamp(p, minPos(), maxPos()); }

bool ScrollAxis::beyond() const { return pos > maxPos() + kEpsilon || pos < minPos() - kEpsilon; }

void ScrollAxis::dragBy(double delta, bool bounce) {
    if (!bounce) {
        pos = clamp(pos + delta);
        return;
    }
    // Past a limit the content follows the finger at half its pace: map the
    // position to where the finger would be, move that, and map back.
    double finger = clamp(pos) + 2 * (pos - clamp(pos)) + delta;
    // From 20 past a limit at 0, a delta of 10 gives a finger at 50 and a position of 25.
    pos = clamp(finger) + (finger - clamp(finger)) / 2;
}

void ScrollAxis::stepMomentum(double dtMs, double friction, bool bounce, double nowMs) {
    if (velocity == 0 || dtMs <= 0) return;
    pos += velocity * dtMs;
    double frames = dtMs / kFrameMs;
    if (!beyond()) {
        velocity *= std::pow(friction, frames);
    } else if (!bounce) {
        pos = clamp(pos);
        velocity = 0;
        return;
    } else {
        // The exponent keeps damping independent of frame rate: one step of two frames slows as
        // much as two of one.
        velocity *= std::pow(kOvershootDamping, frames);
    }
    if (std::abs(velocity) < ScrollView::kRestVelocity) {
        velocity = 0;
        if (beyond()) startBounceBack(nowMs);
    }
}

void ScrollAxis::startBounceBack(double nowMs) {
    velocity = 0;
    if (!beyond()) {
        bounceBack.reset();
        return;
    }
    bounceBack = BounceBack{pos, clamp(pos), nowMs};
}

void ScrollAxis::stepBounceBack(double nowMs, double durationMs) {
    if (!bounceBack) return;
    double t = durationMs > 0 ? (nowMs - bounceBack->startMs) / durationMs : 1;
    if (t >= 1) {
        pos = bounceBack->to;
        bounceBack.reset();
        return;
    }
    pos = bounceBack->from + (bounceBack->to - bounceBack->from) * easing::outQuad(std::max(0.0, t));
}

void ScrollAxis::stop() {
    velocity = 0;
    bounceBack.reset();
}

int ScrollAxis::limitArrival(double push) {
    double lo = minPos(), hi = maxPos();
    if (pos > lo + kEpsilon && pos < hi - kEpsilon) {
        reportedLimit = 0;
        return 0;
    }
    // When the range is a single point both limit tests hold, and the sign of the push picks the
    // one reported.
    if (pos <= lo + kEpsilon && push < 0 && reportedLimit != -1) {
        reportedLimit = -1;
        return -1;
    }
    if (pos >= hi - kEpsilon && push > 0 && reportedLimit != 1) {
        reportedLimit = 1;
        return 1;
    }
    return 0;
}

}  // namespace engine::widgets
