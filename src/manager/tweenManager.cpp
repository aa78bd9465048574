/*
 * Starts transitions and timers on the engine and files their handles, so that one call can stop
 * what a view left running. A group files transitions under a weak key for their object, plain
 * timers by handle id, named timers by string, and holds its sub-groups strongly so that cancelAll
 * can descend into them. A timer with a limited count takes its own entry out just before its last
 * callback. The module object forwards to one group of its own, and curve motions run there as a
 * chain of one-shot timers.
 */
#include "src/manager/tweenManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "utils/bezier.h"

engine::Global<TweenManager> TWEEN;

namespace {

constexpr std::int64_t kDefaultFadeMs = 500;
constexpr std::int64_t kCurveStepMs = 20;
// Slightly above 1, so that a parameter which rounding has pushed just past 1 still gets its
// position.
constexpr double kCurveEnd = 1.01;
// Dead object entries are swept after this many starts, so a long-lived
// group does not keep one entry per object it ever animated.
constexpr std::size_t kSweepEvery = 64;

}  // namespace

// The constructor takes a private Key, so outside code has to come through here. That guarantees a
// shared owner, which weak_from_this in arm depends on.
std::shared_ptr<TweenGroup> TweenGroup::create() { return std::make_shared<TweenGroup>(Key{}); }

// Sub-groups are only released, not cancelled: one that nobody else holds cancels its work in its
// own destructor, while one its owner still holds keeps running.
TweenGroup::~TweenGroup() {
    for (auto& [object, handles] : transitions_) {
        for (auto h : handles) engine::transition::cancel(h);
    }
    for (auto id : timers_) engine::runtime().cancelTimer(engine::Handle{id});
    for (auto& [id, h] : idTimers_) engine::runtime().cancelTimer(h);
}

engine::Handle TweenGroup::to(const std::shared_ptr<engine::DisplayObject>& object,
                              engine::transition::Params params) {
    if (!object) return {};
    engine::Handle h = engine::transition::to(object, std::move(params));
    auto& handles = transitions_[object];
    // Finished transitions need not stay listed; cancelling them did nothing.
    std::erase_if(handles, [](engine::Handle old) { return !engine::transition::isActive(old); });
    handles.push_back(h);
    // Counts starts, not objects, so 64 transitions on one object also trigger a sweep.
    if (++startsSinceSweep_ >= kSweepEvery) dropExpiredObjects();
    return h;
}

// The keys are ordered by owner, not by address, so an entry keeps its place in the map after its
// object has died and can still be erased.
void TweenGroup::dropExpiredObjects() {
    startsSinceSweep_ = 0;
    std::erase_if(transitions_, [](const auto& entry) { return entry.first.expired(); });
}

void TweenGroup::cancel(const std::shared_ptr<engine::DisplayObject>& object) {
    if (!object) return;
    auto it = transitions_.find(object);
    if (it == transitions_.end()) return;
    // Out of the registry first: an onCancel may start new transitions here.
    auto handles = std::move(it->second);
    transitions_.erase(it);
    for (auto h : handles) engine::transition::cancel(h);
}

engine::Handle TweenGroup::fadeIn(const std::shared_ptr<engine::DisplayObject>& object, double alpha,
                                  std::optional<std::int64_t> timeMs, engine::transition::Callback onComplete) {
    // Only an absent time gets the default; an explicit 0 is passed on as 0.
    return to(object, {.alpha = alpha, .timeMs = timeMs.value_or(kDefaultFadeMs), .onComplete = std::move(onComplete)});
}

engine::Handle TweenGroup::fadeOut(const std::shared_ptr<engine::DisplayObject>& object,
                                   std::optional<std::int64_t> timeMs, engine::transition::Callback onComplete) {
    return to(object, {.alpha = 0.0, .timeMs = timeMs.value_or(kDefaultFadeMs), .onComplete = std::move(onComplete)});
}

// Shared by timer and timerId. It starts the timer but does not file it: the caller must store the
// returned handle in the container that matches id, because the wrapper removes it from there.
engine::Handle TweenGroup::arm(std::int64_t delayMs, Fn fn, int iterations, std::optional<std::string> id,
                               std::source_location where) {
    auto self = weak_from_this();
    // The wrapper is built before the handle exists, so it shares this slot, which is filled once
    // performWithDelay returns, and reads the handle when it fires.
    auto slot = std::make_shared<engine::Handle>();
    bool endless = iterations <= 0;
    auto wrapper = [self, slot, fn = std::move(fn), iterations, endless, id](const engine::TimerEvent& event) {
        // The entry goes before the last call, so fn may arm the same id again.
        if (!endless && event.count >= static_cast<std::uint64_t>(iterations)) {
            // With 3 iterations the entry stays until event.count reaches 3 and then goes. An
            // endless timer never gets here and stays filed until it is stopped.
            if (auto group = self.lock()) {
                if (id) {
                    auto it = group->idTimers_.find(*id);
                    // The id may belong to a newer timer by now; comparing handles leaves that
                    // entry alone.
                    if (it != group->idTimers_.end() && it->second == *slot) group->idTimers_.erase(it);
                } else {
                    group->timers_.erase(slot->id);
                }
            }
        }
        if (fn) fn();
    };
    // Owned by the group: once it is gone its timers fire no more.
    *slot = engine::runtime().performWithDelay(self, delayMs, std::move(wrapper), iterations, where);
    return *slot;
}

engine::Handle TweenGroup::timer(std::int64_t delayMs, Fn fn, int iterations, bool instant,
                                 std::source_location where) {
    // Copied before fn is moved into arm. The instant call comes on top of the iterations, so 3
    // iterations with instant make 4 calls.
    Fn once = instant ? fn : Fn{};
    engine::Handle h = arm(delayMs, std::move(fn), iterations, std::nullopt, where);
    timers_.insert(h.id);
    // The timer is already filed, so a cancelAll inside this call stops it too.
    if (once) once();
    return h;
}

engine::Handle TweenGroup::timerId(const std::string& id, std::int64_t delayMs, Fn fn, int iterations,
                                   bool instant, std::source_location where) {
    stopIdTimer(id);
    // No timer is filed under id during this call, so stopping the id from inside fn finds nothing
    // and the timer below is armed all the same.
    if (instant && fn) {
        Fn once = fn;
        once();
    }
    engine::Handle h = arm(delayMs, std::move(fn), iterations, id, where);
    // An instant call that armed the same id meanwhile loses to this timer.
    if (auto it = idTimers_.find(id); it != idTimers_.end()) engine::runtime().cancelTimer(it->second);
    idTimers_[id] = h;
    return h;
}

// Only a handle filed by this group's timer is cancelled; one from timerId, from another group or
// already run out is ignored.
void TweenGroup::stopTimer(engine::Handle timer) {
    if (!timer) return;
    if (timers_.erase(timer.id) > 0) engine::runtime().cancelTimer(timer);
}

void TweenGroup::stopIdTimer(const std::string& id) {
    auto it = idTimers_.find(id);
    if (it == idTimers_.end()) return;
    engine::Handle h = it->second;
    idTimers_.erase(it);
    engine::runtime().cancelTimer(h);
}

// Transitions and sub-groups go on running; only cancelAll reaches those.
void TweenGroup::cancelAllTimer() {
    for (auto id : timers_) engine::runtime().cancelTimer(engine::Handle{id});
    for (auto& [id, h] : idTimers_) engine::runtime().cancelTimer(h);
}

void TweenGroup::cancelAll() {
    // Everything is taken out before anything is cancelled: onCancel
    // callbacks may file new work in this group, which then stays.
    auto transitions = std::move(transitions_);
    // A moved-from container is valid but not guaranteed to be empty, so each one is cleared
    // explicitly.
    transitions_.clear();
    auto timers = std::move(timers_);
    timers_.clear();
    auto idTimers = std::move(idTimers_);
    idTimers_.clear();
    auto subGroups = std::move(subGroups_);
    subGroups_.clear();

    for (auto& [object, handles] : transitions) {
        for (auto h : handles) engine::transition::cancel(h);
    }
    for (auto id : timers) engine::runtime().cancelTimer(engine::Handle{id});
    for (auto& [id, h] : idTimers) engine::runtime().cancelTimer(h);
    // The local list keeps the sub-groups alive through this loop and releases them when the
    // method returns.
    for (auto& group : subGroups) group->cancelAll();
}

// The parent's strong reference keeps the sub-group and its timers going even if the caller drops
// its pointer, until the parent's cancelAll or destruction.
std::shared_ptr<TweenGroup> TweenGroup::createSubTweenGroup() {
    auto group = create();
    subGroups_.push_back(group);
    return group;
}

void TweenGroup::curve(const std::shared_ptr<engine::DisplayObject>& object, double timeMs, double startX,
                       double midX, double targetX, double startY, double midY, double targetY,
                       std::int64_t delayMs) {
    TWEEN->curve(object, timeMs, startX, midX, targetX, startY, midY, targetY, delayMs);
}

// --- The module -----------------------------------------------------------------

TweenManager::TweenManager() : registry_(TweenGroup::create()) {}

std::shared_ptr<TweenGroup> TweenManager::createTweenGroup() { return TweenGroup::create(); }

std::shared_ptr<TweenGroup> TweenManager::createSubTweenGroup(const std::shared_ptr<TweenGroup>& parent) {
    return parent ? parent->createSubTweenGroup() : TweenGroup::create();
}

engine::Handle TweenManager::to(const std::shared_ptr<engine::DisplayObject>& object,
                                engine::transition::Params params) {
    return registry_->to(object, std::move(params));
}

void TweenManager::cancel(const std::shared_ptr<engine::DisplayObject>& object) { registry_->cancel(object); }

// The call site is passed along, so a report names the code that asked for the timer and not this
// forwarder.
engine::Handle TweenManager::timer(std::int64_t delayMs, TweenGroup::Fn fn, int iterations,
                                  std::source_location where) {
    return registry_->timer(delayMs, std::move(fn), iterations, false, where);
}

engine::Handle TweenManager::timerId(const std::string& id, std::int64_t delayMs, TweenGroup::Fn fn,
                                     int iterations, std::source_location where) {
    return registry_->timerId(id, delayMs, std::move(fn), iterations, false, where);
}

void TweenManager::stopTimer(engine::Handle timer) { registry_->stopTimer(timer); }
void TweenManager::stopIdTimer(const std::string& id) { registry_->stopIdTimer(id); }

double quadraticBezier(double t, double a, double b, double c) { return bezier::at(t, a, b, c); }

namespace {

// The state of one curve motion. Its references to the object and the group are weak, so a running
// motion keeps neither of them alive.
struct CurveMotion : std::enable_shared_from_this<CurveMotion> {
    std::weak_ptr<engine::DisplayObject> object;
    std::array<double, 3> xs{}, ys{};
    double step = 0, t = 0;
    std::weak_ptr<TweenGroup> registry;

    void run() {
        auto target = object.lock();
        if (!target || target->isRemoved()) return;
        // With timeMs 400 the step is 0.05, and positions are set from 0 up to about 1. With
        // timeMs 50 the step is 0.4, so 0, 0.4 and 0.8 are drawn, and 1.2 ends the motion short of
        // the target.
        if (t >= kCurveEnd) return;
        target->setPosition(quadraticBezier(t, xs[0], xs[1], xs[2]), quadraticBezier(t, ys[0], ys[1], ys[2]));
        t += step;
        // Armed even when t is already past the end; that last run only returns and lets the
        // motion go.
        schedule(kCurveStepMs);
    }

    void schedule(std::int64_t delayMs) {
        auto group = registry.lock();
        if (!group) return;
        // The timer keeps the motion alive until its last step.
        group->timer(delayMs, [self = shared_from_this()] { self->run(); });
    }
};

}  // namespace

void TweenManager::curve(const std::shared_ptr<engine::DisplayObject>& object, double timeMs, double startX,
                         double midX, double targetX, double startY, double midY, double targetY,
                         std::int64_t delayMs) {
    if (!object) return;
    auto motion = std::make_shared<CurveMotion>();
    motion->object = object;
    motion->xs = {startX, midX, targetX};
    motion->ys = {startY, midY, targetY};
    // A zero time places the object at the start once and ends.
    motion->step = timeMs > 0 ? static_cast<double>(kCurveStepMs) / timeMs : kCurveEnd;
    motion->registry = registry_;
    // Without a delay the first step runs inside this call, so the object already stands at its
    // start position when curve returns.
    if (delayMs > 0) {
        motion->schedule(delayMs);
    } else {
        motion->run();
    }
}
