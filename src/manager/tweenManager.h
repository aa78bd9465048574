#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "engine/transition/Transition.h"

// The owner of everything that moves or waits on behalf of one view: the
// transitions it starts, the timers it arms and the groups of its
// components. The view stops all of them with one cancelAll() when it is
// destroyed; a group is never closed and can be used again afterwards.
//
// Timers are filed under the handle `timer` returns (a std::function has no
// identity to file it under) or under a caller's id (`timerId`). Two timers
// armed with the same function are two entries, so cancelAll stops both.
//
// A group that is dropped cancels what it still holds: a view that forgot
// its cancelAll must not be called back after it is gone.
class TweenGroup : public std::enable_shared_from_this<TweenGroup> {
public:
    using Fn = std::function<void()>;

    static std::shared_ptr<TweenGroup> create();
    ~TweenGroup();
    TweenGroup(const TweenGroup&) = delete;
    TweenGroup& operator=(const TweenGroup&) = delete;

    // Nothing (a null handle) when object is null.
    engine::Handle to(const std::shared_ptr<engine::DisplayObject>& object, engine::transition::Params params);
    // Cancels every transition this group started on object.
    void cancel(const std::shared_ptr<engine::DisplayObject>& object);
    // To `alpha` (and 0) in timeMs, 500 when absent.
    engine::Handle fadeIn(const std::shared_ptr<engine::DisplayObject>& object, double alpha,
                          std::optional<std::int64_t> timeMs = {}, engine::transition::Callback onComplete = {});
    engine::Handle fadeOut(const std::shared_ptr<engine::DisplayObject>& object,
                           std::optional<std::int64_t> timeMs = {}, engine::transition::Callback onComplete = {});

    // Calls fn after delayMs, iterations times (0 or -1: until cancelled).
    // With instant, fn also runs once at once, after the timer is filed.
    // `where` is the site an error report names.
    engine::Handle timer(std::int64_t delayMs, Fn fn, int iterations = 1, bool instant = false,
                         std::source_location where = std::source_location::current());
    // Replaces the timer filed under id. With instant, fn runs once at once,
    // before the new timer is filed.
    engine::Handle timerId(const std::string& id, std::int64_t delayMs, Fn fn, int iterations = 1,
                           bool instant = false, std::source_location where = std::source_location::current());
    void stopTimer(engine::Handle timer);
    void stopIdTimer(const std::string& id);
    // Cancels every timer; the entries stay (stopping them later is harmless).
    void cancelAllTimer();
    // Transitions, timers and every sub-group at any depth, which it then
    // forgets: a sub-group its owner keeps using is no longer reached.
    void cancelAll();
    std::shared_ptr<TweenGroup> createSubTweenGroup();

    // The module's curve motion; nothing of it is filed in this group.
    void curve(const std::shared_ptr<engine::DisplayObject>& object, double timeMs, double startX, double midX,
               double targetX, double startY, double midY, double targetY, std::int64_t delayMs = 0);

    // What is filed (tests read these).
    std::size_t transitionObjectCount() const { return transitions_.size(); }
    std::size_t timerCount() const { return timers_.size() + idTimers_.size(); }
    std::size_t subGroupCount() const { return subGroups_.size(); }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit TweenGroup(Key) {}

private:
    engine::Handle arm(std::int64_t delayMs, Fn fn, int iterations, std::optional<std::string> id,
                       std::source_location where);
    void dropExpiredObjects();

    std::map<std::weak_ptr<engine::DisplayObject>, std::vector<engine::Handle>, std::owner_less<>> transitions_;
    std::set<std::uint64_t> timers_;
    std::map<std::string, engine::Handle> idTimers_;
    std::vector<std::shared_ptr<TweenGroup>> subGroups_;
    std::size_t startsSinceSweep_ = 0;
};

// The module `TWEEN`: makes groups and offers the same operations on
// registries of its own, for code that has no group.
class TweenManager {
public:
    TweenManager();

    std::shared_ptr<TweenGroup> createTweenGroup();
    // parent's sub-group, or an independent group without a parent.
    std::shared_ptr<TweenGroup> createSubTweenGroup(const std::shared_ptr<TweenGroup>& parent);

    engine::Handle to(const std::shared_ptr<engine::DisplayObject>& object, engine::transition::Params params);
    void cancel(const std::shared_ptr<engine::DisplayObject>& object);
    engine::Handle timer(std::int64_t delayMs, TweenGroup::Fn fn, int iterations = 1,
                         std::source_location where = std::source_location::current());
    engine::Handle timerId(const std::string& id, std::int64_t delayMs, TweenGroup::Fn fn, int iterations = 1,
                           std::source_location where = std::source_location::current());
    void stopTimer(engine::Handle timer);  // a null handle does nothing
    void stopIdTimer(const std::string& id);

    // Moves object along the quadratic Bezier curve through the control
    // points start, mid and target: B(k * 20 / timeMs) every 20 ms while that
    // parameter is below 1.01, so the last position is not forced onto the
    // target. The first step runs at once, or after delayMs. The motion ends
    // by itself, also when object is removed; no cancel reaches it.
    void curve(const std::shared_ptr<engine::DisplayObject>& object, double timeMs, double startX, double midX,
               double targetX, double startY, double midY, double targetY, std::int64_t delayMs = 0);

private:
    std::shared_ptr<TweenGroup> registry_;
};

// One coordinate of the quadratic Bezier curve of the control values a, b, c
// at t (0: a, 1: c); the curve motion and the chip fountains draw with it.
double quadraticBezier(double t, double a, double b, double c);

extern engine::Global<TweenManager> TWEEN;
