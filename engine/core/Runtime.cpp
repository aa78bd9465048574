#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <poll.h>
#include <queue>
#include <thread>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/IoPump.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/core/TimeFormat.h"

namespace engine {
namespace {

constexpr std::int64_t kUsPerMs = 1000;
constexpr std::int64_t kUsPerSecond = 1000000;
// A wait is held at ten years: the microseconds of a longer one (a delay a
// server sent) would overflow, and no run lasts that long.
constexpr std::int64_t kLongestDelayMs = 10LL * 366 * 24 * 3600 * 1000;
// 2026-01-01T00:00:00Z: the device clock of a fresh test runtime.
constexpr std::int64_t kTestEpochSeconds = 1767225600;
// The real driver drops frames rather than replaying a long stall.
constexpr int kMaxLateFrames = 4;

std::int64_t steadyClockUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t frameOffsetUs(std::uint64_t frames) {
    return static_cast<std::int64_t>((frames * kUsPerSecond + Runtime::kFramesPerSecond / 2) / Runtime::kFramesPerSecond);
}

// A source path from the tree's root: this file's own path tells where
// the root lies on the machine that built it.
std::string_view fromSourceRoot(std::string_view path) {
#ifdef GLIMMORA_SOURCE_ROOT
    constexpr std::string_view absoluteRoot = GLIMMORA_SOURCE_ROOT;
    // Not the end: a unity member's path goes on below the root (below).
    if (path.starts_with(absoluteRoot)) path.remove_prefix(absoluteRoot.size());
#endif
    constexpr std::string_view self = __FILE__;
    constexpr std::string_view tail = "engine/core/Runtime.cpp";
    if (self.size() >= tail.size() && self.ends_with(tail)) {
        const std::string_view root = self.substr(0, self.size() - tail.size());
        if (!root.empty() && path.starts_with(root)) path.remove_prefix(root.size());
    }
    // A compiler cache may hand the compiler paths relative to the build
    // folder ("../src/x.cpp"); the tree's own path is what a report names.
    while (path.starts_with("../") || path.starts_with("./")) path.remove_prefix(path.starts_with("./") ? 2 : 3);
    // A unity source includes its members by a path up from the build
    // folder to the root ("unity/t/../../../src/x.cpp"): the tree's path
    // follows the last "../".
    if (const auto up = path.rfind("/../"); up != std::string_view::npos) path.remove_prefix(up + 4);
    return path;
}

struct Timer {
    Runtime::TimerFn fn;
    std::function<bool()> gone;  // the owner's, when it has one
    std::source_location where;
    std::int64_t dueUs = 0;
    std::int64_t delayUs = 0;
    std::int64_t remainingUs = 0;  // while paused
    int iterations = 1;            // <= 0: endless
    std::uint64_t count = 0;
    std::uint64_t generation = 0;
    bool paused = false;
    bool firing = false;
};

struct QueueEntry {
    std::int64_t dueUs;
    std::uint64_t seq;
    std::uint64_t id;
    std::uint64_t generation;
    bool operator>(const QueueEntry& o) const { return dueUs != o.dueUs ? dueUs > o.dueUs : seq > o.seq; }
};

}  // namespace

struct Runtime::State {
    std::int64_t nowUs = 0;
    std::int64_t inFlightUs = 0;  // of nowUs, passed with I/O pending
    std::int64_t heldWallUs = 0;  // wall time the virtual driver held the clock
    // While the real driver catches up after a stall, timers armed by the
    // callbacks it runs count their delay from the wall clock's time, not
    // from the past moment the clock reads: a time-out armed then must wait.
    std::int64_t armFloorUs = -1;
    std::int64_t lastFrameUs = 0;
    std::int64_t frameOriginUs = 0;
    std::uint64_t framesSinceOrigin = 0;
    std::int64_t nextFrameUs = frameOffsetUs(1);
    std::uint64_t frame = 0;
    std::int64_t deviceBaseUs = kTestEpochSeconds * kUsPerSecond;

    std::unordered_map<std::uint64_t, Timer> timers;
    std::priority_queue<QueueEntry, std::vector<QueueEntry>, std::greater<>> queue;
    std::uint64_t seq = 0;

    ListenerList<FrameFn> frameListeners;
    std::map<int, ListenerList<FrameFn>> stages;
    ListenerList<SystemFn> systemListeners;
    ListenerList<KeyFn> keyListeners;
    ListenerList<std::function<void()>> trimHooks;
    ListenerList<std::function<void()>> resetHooks;
    ErrorFn errorListener;
    std::vector<ErrorEvent> errors;
    EventDispatcher events;

    bool exitRequested = false;
    int exitCode = 0;
    Random random;
    DeviceProfile device;
    SystemUiRequests systemUi;
    std::vector<IoPump*> pumps;

    void schedule(std::uint64_t id, Timer& timer) {
        ++timer.generation;
        queue.push({timer.dueUs, ++seq, id, timer.generation});
    }

    // Drops every timer and listener of the app. Their captures may cancel
    // or remove others from their destructors (a view's tween group going
    // with the last timer that held it), or even register new ones: each
    // round takes the tables off the state before destroying them, until
    // nothing is left.
    void clearRegistered() {
        int round = 0;
        do {
            auto dyingTimers = std::exchange(timers, {});
            queue = {};
            dyingTimers.clear();
            frameListeners.clear();
            systemListeners.clear();
            keyListeners.clear();
            events.removeAllEventListeners();
            auto dyingErrorListener = std::exchange(errorListener, nullptr);
        } while (++round < kMaxClearRounds && hasRegistered());
    }

    bool hasRegistered() const {
        return !timers.empty() || !frameListeners.empty() || !systemListeners.empty() || !keyListeners.empty() ||
               errorListener != nullptr;
    }

    // Destructors that keep arming timers as they go would never let a
    // clear end; a few rounds cover every chain the app has.
    static constexpr int kMaxClearRounds = 8;
};

Runtime::Runtime() : s_(std::make_unique<State>()) {}

// Everything registered goes while the state is whole: a dying timer's
// capture may still reach the runtime.
Runtime::~Runtime() {
    s_->clearRegistered();
    s_->stages.clear();
    s_->trimHooks.clear();
    s_->resetHooks.clear();
}

Runtime& runtime() {
    static Runtime instance;
    return instance;
}

// --- Clocks ------------------------------------------------------------------

double Runtime::getTimer() const { return static_cast<double>(s_->nowUs) / kUsPerMs; }
std::int64_t Runtime::nowUs() const { return s_->nowUs; }
double Runtime::inFlightTimer() const { return static_cast<double>(s_->inFlightUs) / kUsPerMs; }
std::int64_t Runtime::deviceTime() const { return (s_->deviceBaseUs + s_->nowUs) / kUsPerSecond; }
std::int64_t Runtime::deviceTimeMs() const { return (s_->deviceBaseUs + s_->nowUs) / kUsPerMs; }
void Runtime::setDeviceTime(std::int64_t epochSeconds) { s_->deviceBaseUs = epochSeconds * kUsPerSecond - s_->nowUs; }
void Runtime::useSystemDeviceClock() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    s_->deviceBaseUs = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count() - s_->nowUs;
}

std::uint64_t Runtime::frameCount() const { return s_->frame; }

// --- Timers ------------------------------------------------------------------

Handle Runtime::performWithDelay(std::int64_t delayMs, TimerFn fn, int iterations, std::source_location where) {
    return addTimer(nullptr, delayMs, std::move(fn), iterations, where);
}

Handle Runtime::performWithDelay(std::weak_ptr<const void> owner, std::int64_t delayMs, TimerFn fn, int iterations,
                                 std::source_location where) {
    return addTimer([owner = std::move(owner)] { return owner.expired(); }, delayMs, std::move(fn), iterations, where);
}

Handle Runtime::addTimer(GoneFn gone, std::int64_t delayMs, TimerFn fn, int iterations, std::source_location where) {
    Handle handle = nextHandle();
    Timer timer;
    timer.fn = std::move(fn);
    timer.gone = std::move(gone);
    timer.where = where;
    timer.delayUs = std::clamp<std::int64_t>(delayMs, 0, kLongestDelayMs) * kUsPerMs;
    timer.iterations = iterations;
    timer.dueUs = timer.delayUs == 0 ? s_->nextFrameUs : std::max(s_->nowUs, s_->armFloorUs) + timer.delayUs;
    auto [it, inserted] = s_->timers.emplace(handle.id, std::move(timer));
    s_->schedule(handle.id, it->second);
    return handle;
}

bool Runtime::cancelTimer(Handle timer) {
    auto it = s_->timers.find(timer.id);
    if (it == s_->timers.end()) return false;
    // Destroyed off the table: the callback's captures may cancel timers too.
    const Timer dying = std::move(it->second);
    s_->timers.erase(it);
    return true;
}

bool Runtime::pauseTimer(Handle handle) {
    auto it = s_->timers.find(handle.id);
    if (it == s_->timers.end() || it->second.paused) return false;
    Timer& timer = it->second;
    timer.paused = true;
    timer.remainingUs = std::max<std::int64_t>(0, timer.dueUs - s_->nowUs);
    ++timer.generation;  // drops the queued entry
    return true;
}

bool Runtime::resumeTimer(Handle handle) {
    auto it = s_->timers.find(handle.id);
    if (it == s_->timers.end() || !it->second.paused) return false;
    Timer& timer = it->second;
    timer.paused = false;
    if (!timer.firing) {
        timer.dueUs = s_->nowUs + timer.remainingUs;
        s_->schedule(handle.id, timer);
    }
    return true;
}

bool Runtime::isTimerActive(Handle handle) const { return s_->timers.count(handle.id) > 0; }

void Runtime::cancelAllTimers() {
    for (int round = 0; round < State::kMaxClearRounds && !s_->timers.empty(); ++round) {
        auto dying = std::exchange(s_->timers, {});
        dying.clear();
    }
}

std::size_t Runtime::timerCount() const { return s_->timers.size(); }

void Runtime::fireTimersThrough(std::int64_t limitUs) {
    State& s = *s_;
    while (!s.queue.empty() && s.queue.top().dueUs <= limitUs) {
        QueueEntry entry = s.queue.top();
        s.queue.pop();
        auto it = s.timers.find(entry.id);
        if (it == s.timers.end() || it->second.generation != entry.generation || it->second.paused) continue;

        s.nowUs = std::max(s.nowUs, entry.dueUs);
        Timer& timer = it->second;
        if (timer.gone && timer.gone()) {
            const Timer dying = std::move(timer);
            s.timers.erase(it);
            continue;
        }
        ++timer.count;
        TimerEvent event{timer.count, getTimer()};
        // The callback may cancel, pause or re-arm timers, this one included:
        // it runs from a local copy of the function, and the timer is looked
        // up again afterwards.
        TimerFn fn = std::move(timer.fn);
        const std::source_location where = timer.where;
        bool last = timer.iterations > 0 && timer.count >= static_cast<std::uint64_t>(timer.iterations);
        if (last) {
            s.timers.erase(it);
            guard("timer", where, [&] { fn(event); });
            continue;
        }
        timer.firing = true;
        guard("timer", where, [&] { fn(event); });

        auto again = s.timers.find(entry.id);
        if (again == s.timers.end()) continue;  // cancelled by its own callback
        Timer& repeat = again->second;
        repeat.firing = false;
        repeat.fn = std::move(fn);
        std::int64_t next = entry.dueUs + repeat.delayUs;
        // At most one firing per frame: a period shorter than a frame means
        // "every frame", never a burst of catch-up calls.
        if (next <= s.nextFrameUs) next = s.nextFrameUs + std::max<std::int64_t>(repeat.delayUs, 1);
        repeat.dueUs = next;
        if (repeat.paused) {
            repeat.remainingUs = std::max<std::int64_t>(0, next - s.nowUs);
        } else {
            s.schedule(entry.id, repeat);
        }
    }
}

// --- Frames ------------------------------------------------------------------

// App listeners report their own errors with their registration site, so
// the dispatch calls them unguarded.
Handle Runtime::addFrameListener(FrameFn fn, std::source_location where) {
    return addFrame(nullptr, std::move(fn), where);
}

Handle Runtime::addFrameListener(std::weak_ptr<const void> owner, FrameFn fn, std::source_location where) {
    return addFrame([owner = std::move(owner)] { return owner.expired(); }, std::move(fn), where);
}

Handle Runtime::addFrame(GoneFn gone, FrameFn fn, std::source_location where) {
    auto self = std::make_shared<Handle>();
    *self = s_->frameListeners.add(
        [this, gone = std::move(gone), self, fn = std::move(fn), where](const FrameEvent& event) {
            if (gone && gone()) {
                removeFrameListener(*self);
                return;
            }
            guard("enterFrame", where, [&] { fn(event); });
        });
    return *self;
}
bool Runtime::removeFrameListener(Handle listener) { return s_->frameListeners.remove(listener); }

Handle Runtime::addFrameStage(FrameStage stage, FrameFn fn) {
    return s_->stages[static_cast<int>(stage)].add(std::move(fn));
}

bool Runtime::removeFrameStage(Handle handle) {
    for (auto& [order, list] : s_->stages) {
        if (list.remove(handle)) return true;
    }
    return false;
}

void Runtime::runFrame(bool catchUp) {
    State& s = *s_;
    ++s.frame;
    FrameEvent event{s.frame, static_cast<double>(s.nextFrameUs) / kUsPerMs,
                     static_cast<double>(s.nextFrameUs - s.lastFrameUs) / kUsPerMs, catchUp};
    s.nowUs = std::max(s.nowUs, s.nextFrameUs);
    s.lastFrameUs = s.nextFrameUs;
    ++s.framesSinceOrigin;
    s.nextFrameUs = s.frameOriginUs + frameOffsetUs(s.framesSinceOrigin + 1);

    // Each listener carries its own guard (addFrameListener).
    s.frameListeners.dispatch([&](FrameFn& fn) {
        fn(event);
        return false;
    });
    for (auto& [order, list] : s.stages) {
        list.dispatch([&](FrameFn& fn) {
            guard("frame stage", [&] { fn(event); });
            return false;
        });
    }
}

void Runtime::advanceTo(std::int64_t targetUs) {
    while (true) {
        std::int64_t stop = std::min(targetUs, s_->nextFrameUs);
        const std::int64_t fromUs = s_->nowUs;
        const bool pending = ioPending();
        fireTimersThrough(stop);
        s_->nowUs = std::max(s_->nowUs, stop);
        if (pending) s_->inFlightUs += s_->nowUs - fromUs;
        if (stop == s_->nextFrameUs) runFrame();
        if (stop >= targetUs) break;
    }
}

void Runtime::jumpTo(std::int64_t targetUs) {
    State& s = *s_;
    // Frame by frame, as the real driver runs them, only without waiting:
    // what a frame or a timer before it starts is looked at after that
    // frame, as it would be after a real one.
    while (!s.exitRequested) {
        const std::int64_t fromUs = s.nowUs;
        const bool pending = ioPending();
        fireTimersThrough(s.nextFrameUs);
        s.nowUs = std::max(s.nowUs, s.nextFrameUs);
        if (pending) s.inFlightUs += s.nowUs - fromUs;
        runFrame(true);
        if (s.lastFrameUs >= targetUs || ioPending()) return;
    }
}

void Runtime::advance(std::int64_t ms) {
    if (ms <= 0) return;
    advanceTo(s_->nowUs + ms * kUsPerMs);
}

void Runtime::stepFrame() { advanceTo(s_->nextFrameUs); }

// --- System, key and error events --------------------------------------------

const char* systemEventName(SystemEventType type) {
    switch (type) {
        case SystemEventType::ApplicationStart: return "applicationStart";
        case SystemEventType::ApplicationSuspend: return "applicationSuspend";
        case SystemEventType::ApplicationResume: return "applicationResume";
        case SystemEventType::ApplicationExit: return "applicationExit";
        case SystemEventType::Orientation: return "orientation";
    }
    return "";
}

Handle Runtime::addSystemListener(SystemFn fn, std::source_location where) {
    return s_->systemListeners.add([this, fn = std::move(fn), where](const SystemEvent& event) {
        guard(systemEventName(event.type), where, [&] { fn(event); });
    });
}
bool Runtime::removeSystemListener(Handle listener) { return s_->systemListeners.remove(listener); }

void Runtime::dispatchSystemEvent(const SystemEvent& event) {
    if (event.type == SystemEventType::Orientation && !event.orientation.empty()) {
        s_->device.orientation = event.orientation;
    }
    s_->systemListeners.dispatch([&](SystemFn& fn) {
        fn(event);  // guarded by its wrapper (addSystemListener)
        return false;
    });
}

Handle Runtime::addKeyListener(KeyFn fn, std::source_location where) {
    return s_->keyListeners.add([this, fn = std::move(fn), where](const KeyEvent& event) {
        bool handled = false;
        guard("key", where, [&] { handled = fn(event); });
        return handled;
    });
}
bool Runtime::removeKeyListener(Handle listener) { return s_->keyListeners.remove(listener); }

bool Runtime::dispatchKey(const KeyEvent& event) {
    // Guarded by its wrapper (addKeyListener).
    return s_->keyListeners.dispatchNewestFirst([&](KeyFn& fn) { return fn(event); });
}

void Runtime::setUnhandledErrorListener(ErrorFn fn) { s_->errorListener = std::move(fn); }

void Runtime::guard(std::string_view what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(ErrorEvent{"unhandledError", e.what(), std::string(what)});
    } catch (...) {
        reportError(ErrorEvent{"unhandledError", "unknown exception", std::string(what)});
    }
}

void Runtime::guard(std::string_view what, const std::source_location& where, const std::function<void()>& fn) {
    auto site = [&] { return fmt::format("{} registered at {}:{}", what, fromSourceRoot(where.file_name()), where.line()); };
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(ErrorEvent{"unhandledError", e.what(), site()});
    } catch (...) {
        reportError(ErrorEvent{"unhandledError", "unknown exception", site()});
    }
}

void Runtime::reportError(const ErrorEvent& event) {
    auto& kept = s_->errors;
    auto same = std::find_if(kept.begin(), kept.end(), [&](const ErrorEvent& e) {
        return e.stackTrace == event.stackTrace && e.errorMessage == event.errorMessage;
    });
    std::uint64_t count = 1;
    if (same != kept.end()) {
        count = ++same->count;
    } else {
        if (kept.size() >= kMaxErrors) kept.erase(kept.begin());
        kept.push_back(event);
        kept.back().count = 1;
    }
    bool handled = false;
    if (s_->errorListener) {
        try {
            handled = s_->errorListener(event);
        } catch (...) {
            log::error("the unhandled-error listener itself failed");
        }
    }
    // A callback failing every frame would fill the log: repeats are logged
    // at each power of ten only.
    bool logged = true;
    for (std::uint64_t c = count; c > 1; c /= 10) {
        if (c % 10 != 0) {
            logged = false;
            break;
        }
    }
    if (!logged) return;
    std::string repeats = count > 1 ? fmt::format(" ({} times)", count) : std::string();
    log::write(handled ? log::Level::Warn : log::Level::Error,
               fmt::format("error in {}: {}{}", event.stackTrace, event.errorMessage, repeats));
}

const std::vector<ErrorEvent>& Runtime::errors() const { return s_->errors; }

EventDispatcher& Runtime::events() { return s_->events; }

// --- Process -------------------------------------------------------------------

void Runtime::requestExit(int code) {
    s_->exitRequested = true;
    s_->exitCode = code;
}
bool Runtime::exitRequested() const { return s_->exitRequested; }
int Runtime::exitCode() const { return s_->exitCode; }

void Runtime::trimMemory() {
    s_->trimHooks.dispatch([&](std::function<void()>& fn) {
        guard("memory trim", fn);
        return false;
    });
}

Handle Runtime::addMemoryTrimHook(std::function<void()> fn) { return s_->trimHooks.add(std::move(fn)); }

Random& Runtime::random() { return s_->random; }
DeviceProfile& Runtime::device() { return s_->device; }
SystemUiRequests& Runtime::systemUi() { return s_->systemUi; }

// --- I/O -------------------------------------------------------------------------

void Runtime::addPump(IoPump* pump) {
    if (std::find(s_->pumps.begin(), s_->pumps.end(), pump) == s_->pumps.end()) s_->pumps.push_back(pump);
}

void Runtime::removePump(IoPump* pump) { std::erase(s_->pumps, pump); }

void Runtime::pollIo() {
    auto pumps = s_->pumps;  // a callback may add or remove pumps
    for (IoPump* pump : pumps) {
        if (std::find(s_->pumps.begin(), s_->pumps.end(), pump) == s_->pumps.end()) continue;
        guard("I/O", [&] { pump->poll(); });
    }
}

PendingSince Runtime::pendingStamp() const { return PendingSince{s_->nowUs, steadyClockUs(), s_->heldWallUs}; }

bool Runtime::ioPending() const {
    return std::any_of(s_->pumps.begin(), s_->pumps.end(), [](IoPump* p) { return p->hasPending(); });
}

// --- Drivers ---------------------------------------------------------------------

std::int64_t Runtime::nextDueUs() {
    while (!s_->queue.empty()) {
        const QueueEntry& top = s_->queue.top();
        auto it = s_->timers.find(top.id);
        if (it != s_->timers.end() && it->second.generation == top.generation && !it->second.paused) return top.dueUs;
        s_->queue.pop();
    }
    return -1;
}

void Runtime::waitForIo(std::int64_t maxUs, std::int64_t napUs) {
    if (maxUs <= 0) return;
    IoWait wait;
    for (IoPump* pump : s_->pumps) {
        if (pump->hasPending() && !pump->describeWait(wait)) {
            std::this_thread::sleep_for(std::chrono::microseconds(std::min(maxUs, napUs)));
            return;
        }
    }
    if (wait.maxUs >= 0) maxUs = std::min(maxUs, wait.maxUs);
    if (maxUs <= 0) return;
    std::vector<pollfd> fds;
    fds.reserve(wait.fds.size());
    for (const IoWaitFd& f : wait.fds) fds.push_back(pollfd{f.fd, f.events, 0});
    // ppoll rather than poll: waits shorter than a millisecond matter on loopback.
    timespec timeout{static_cast<time_t>(maxUs / kUsPerSecond), static_cast<long>((maxUs % kUsPerSecond) * 1000)};
    (void)::ppoll(fds.data(), fds.size(), &timeout, nullptr);
}

bool Runtime::runUntil(const std::function<bool()>& done, std::int64_t wallTimeoutMs) {
    using Clock = std::chrono::steady_clock;
    // While I/O is pending, the loop still looks at `done` and the clock this
    // often: a condition may hang on another thread's work.
    constexpr std::int64_t kPendingCheckUs = 1000;
    constexpr std::int64_t kPendingNapUs = 200;
    const auto start = Clock::now();
    auto last = start;
    const auto limit = std::chrono::milliseconds(wallTimeoutMs);
    while (true) {
        pollIo();
        if (done()) return true;
        auto now = Clock::now();
        if (now - start >= limit) return false;
        bool pending = ioPending();
        std::int64_t nextDue = nextDueUs();
        if (!pending && nextDue >= 0) {
            // Frame by frame, and no further than the frame that leaves I/O
            // pending: from there the clock must follow the wall clock, or the
            // rest of the jump fires the time-outs of work that a frame on the
            // way has just started, before its answer could come.
            const std::int64_t targetUs = std::max(nextDue, s_->nowUs);
            do {
                advanceTo(std::min(targetUs, s_->nextFrameUs));
            } while (s_->nowUs < targetUs && !ioPending());
            last = Clock::now();
            continue;
        }
        if (pending) {
            // The virtual clock follows the wall clock here: wake for the next
            // frame or timer as well as for the sockets.
            std::int64_t untilUs = s_->nextFrameUs - s_->nowUs;
            if (nextDue >= 0) untilUs = std::min(untilUs, nextDue - s_->nowUs);
            waitForIo(std::clamp<std::int64_t>(untilUs, 0, kPendingCheckUs), kPendingNapUs);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(1000));
        }
        auto after = Clock::now();
        auto wallUs = std::chrono::duration_cast<std::chrono::microseconds>(after - last).count();
        advanceTo(s_->nowUs + wallUs);
        last = after;
    }
}

int Runtime::runRealtime(std::int64_t runForMs) {
    using Clock = std::chrono::steady_clock;
    constexpr std::int64_t kPendingNapUs = 1000;
    State& s = *s_;
    const auto start = Clock::now();
    const std::int64_t originUs = s.nowUs;
    const std::int64_t frameUs = frameOffsetUs(1);
    while (!s.exitRequested) {
        pollIo();
        auto elapsedUs = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
        if (runForMs >= 0 && elapsedUs >= runForMs * kUsPerMs) break;
        std::int64_t wallUs = originUs + elapsedUs;
        if (wallUs >= s.nextFrameUs) {
            if (wallUs - s.nextFrameUs > kMaxLateFrames * frameUs) {
                // Fell far behind (a stall, a debugger): fire the due timers,
                // then restart the frame grid at the wall clock.
                s.armFloorUs = wallUs;
                fireTimersThrough(wallUs);
                s.armFloorUs = -1;
                s.nowUs = std::max(s.nowUs, wallUs);
                s.frameOriginUs = wallUs - frameUs;
                s.framesSinceOrigin = 0;
                s.nextFrameUs = wallUs;
            }
            advanceTo(s.nextFrameUs);
            continue;
        }
        std::int64_t waitUs = s.nextFrameUs - wallUs;
        if (ioPending()) {
            waitForIo(waitUs, kPendingNapUs);
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
        }
    }
    return s.exitCode;
}

int Runtime::runVirtual(std::int64_t runForMs, JumpBound bound) {
    using Clock = std::chrono::steady_clock;
    // While I/O is pending the loop looks at the clock and the sockets this
    // often; with no timer due at all a jump goes this far.
    constexpr std::int64_t kPendingCheckUs = 1000;
    constexpr std::int64_t kPendingNapUs = 200;
    constexpr std::int64_t kIdleJumpUs = kUsPerSecond;
    State& s = *s_;
    const auto start = Clock::now();
    // When each pump that keeps no record of its own was first seen pending.
    std::vector<std::pair<IoPump*, PendingSince>> seen;
    // The wall time of the last turn, which held the clock when `holding`.
    std::int64_t turnWallUs = steadyClockUs();
    bool holding = false;
    while (!s.exitRequested) {
        const std::int64_t wallNowUs = steadyClockUs();
        if (holding) s.heldWallUs += wallNowUs - turnWallUs;
        turnWallUs = wallNowUs;
        holding = false;
        pollIo();
        const auto now = Clock::now();
        if (runForMs >= 0 && now - start >= std::chrono::milliseconds(runForMs)) break;
        if (!ioPending()) {
            seen.clear();
            std::int64_t due = nextDueUs();
            std::int64_t target = due >= 0 ? due : s.nowUs + kIdleJumpUs;
            if (bound) {
                target = std::min(target, bound(s.nowUs, target));
                // The peer may have sent what was due by now.
                pollIo();
                if (ioPending()) continue;
            }
            jumpTo(target);
            continue;
        }
        const std::int64_t demandUs = pendingDemandUs(seen);
        if (demandUs < 0) {
            holding = true;
            waitForIo(kPendingCheckUs, kPendingNapUs);
            continue;
        }
        if (demandUs >= s.nextFrameUs + frameOffsetUs(1)) {
            jumpTo(s.nextFrameUs);  // catching up on held time: not drawn
            continue;
        }
        if (demandUs >= s.nextFrameUs) {
            advanceTo(s.nextFrameUs);
            continue;
        }
        waitForIo(std::min(s.nextFrameUs - demandUs, kPendingCheckUs), kPendingNapUs);
    }
    return s.exitCode;
}

std::int64_t Runtime::pendingDemandUs(std::vector<std::pair<IoPump*, PendingSince>>& seen) const {
    const PendingSince now = pendingStamp();
    std::vector<PendingSince> starts;
    for (IoPump* pump : s_->pumps) {
        auto known = std::find_if(seen.begin(), seen.end(), [pump](const auto& entry) { return entry.first == pump; });
        if (!pump->hasPending()) {
            if (known != seen.end()) seen.erase(known);
            continue;
        }
        const std::size_t before = starts.size();
        if (pump->pendingSince(starts) && starts.size() > before) continue;
        if (known == seen.end()) known = seen.insert(seen.end(), {pump, now});
        starts.push_back(known->second);
    }
    std::int64_t demandUs = s_->nowUs;
    for (const PendingSince& since : starts) {
        const std::int64_t ageUs = now.wallUs - since.wallUs;
        if (ageUs < kPendingHoldUs) return -1;
        // Its own first moments held the clock for it; only the time held for
        // other work's answers is not its to count.
        const std::int64_t heldForOthersUs = std::max<std::int64_t>(0, now.heldUs - since.heldUs - kPendingHoldUs);
        demandUs = std::max(demandUs, since.appUs + ageUs - heldForOthersUs);
    }
    return demandUs;
}

void Runtime::reset() {
    State& s = *s_;
    s.resetHooks.dispatch([&](std::function<void()>& fn) {
        guard("reset", fn);
        return false;
    });
    s.clearRegistered();
    s.errors.clear();
    s.exitRequested = false;
    s.exitCode = 0;
    s.nowUs = 0;
    s.inFlightUs = 0;
    s.heldWallUs = 0;
    s.armFloorUs = -1;
    s.lastFrameUs = 0;
    s.frameOriginUs = 0;
    s.framesSinceOrigin = 0;
    s.nextFrameUs = frameOffsetUs(1);
    s.frame = 0;
    s.deviceBaseUs = kTestEpochSeconds * kUsPerSecond;
    s.random.seed(1);
    s.device = DeviceProfile{};
    s.systemUi = SystemUiRequests{};
    setTimeZone("UTC");
    log::resetOnceKeys();
}

Handle Runtime::addResetHook(std::function<void()> fn) { return s_->resetHooks.add(std::move(fn)); }

bool Runtime::removeResetHook(Handle hook) { return s_->resetHooks.remove(hook); }

}  // namespace engine
