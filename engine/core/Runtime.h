#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/DeviceProfile.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"
#include "engine/core/IoPump.h"
#include "engine/core/Random.h"

namespace engine {

class IoPump;
class DisplayObject;

// Engine modules step once per frame in this order, after the app's own
// frame listeners.
enum class FrameStage { Transitions = 100, Scenes = 200, Render = 300 };

// The single event loop: clocks, timers, frame listeners, system and key
// events, app-wide named events and the I/O pumps. Every callback of the app
// runs on it, one at a time, guarded so that an exception becomes an
// unhandled-error event instead of ending the process.
//
// Time is counted in microseconds from the start of the run. Frames fall
// every 1000/60 ms. Timers fire at their due time in due order between frames,
// and the clock reads that due time while they run.
class Runtime {
public:
    using TimerFn = std::function<void(const TimerEvent&)>;
    using FrameFn = std::function<void(const FrameEvent&)>;
    using SystemFn = std::function<void(const SystemEvent&)>;
    using KeyFn = std::function<bool(const KeyEvent&)>;  // true: handled
    using ErrorFn = std::function<bool(const ErrorEvent&)>;  // true: keep running

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- Clocks -----------------------------------------------------------
    // Milliseconds since the start of the run.
    double getTimer() const;
    std::int64_t nowUs() const;
    // Milliseconds of that time that passed while I/O was pending (looked at
    // once per frame). A wait that must not depend on how fast the machine
    // answers counts the clock without them: under the virtual driver a
    // slow reply lets the clock follow the wall clock meanwhile.
    double inFlightTimer() const;
    // Device time in whole seconds since the epoch; it moves with the runtime
    // clock from a base the real driver takes from the system and tests set.
    std::int64_t deviceTime() const;
    std::int64_t deviceTimeMs() const;
    void setDeviceTime(std::int64_t epochSeconds);
    // The real driver's device clock: the system's time of day.
    void useSystemDeviceClock();
    std::uint64_t frameCount() const;
    static constexpr int kFramesPerSecond = 60;

    // --- Timers -----------------------------------------------------------
    // Fires `fn` after `delayMs`, `iterations` times (0 or -1: endless). A delay
    // of 0 fires at the next frame. A repeating timer fires at most once per
    // frame: periods shorter than a frame mean "every frame", without catch-up.
    // `where` is the registration site an error report names.
    Handle performWithDelay(std::int64_t delayMs, TimerFn fn, int iterations = 1,
                            std::source_location where = std::source_location::current());
    // Owned timers: once the owner is gone the timer is dropped without
    // firing, so a callback that captures its owner needs no cancel by hand.
    // A display object counts as gone once it is removed as well.
    Handle performWithDelay(std::weak_ptr<const void> owner, std::int64_t delayMs, TimerFn fn, int iterations = 1,
                            std::source_location where = std::source_location::current());
    Handle performWithDelay(const DisplayObject& owner, std::int64_t delayMs, TimerFn fn, int iterations = 1,
                            std::source_location where = std::source_location::current());
    bool cancelTimer(Handle timer);
    bool pauseTimer(Handle timer);
    bool resumeTimer(Handle timer);
    bool isTimerActive(Handle timer) const;
    void cancelAllTimers();
    std::size_t timerCount() const;

    // --- Frames -----------------------------------------------------------
    Handle addFrameListener(FrameFn fn, std::source_location where = std::source_location::current());
    // Removed at the first frame after the owner is gone, without being called.
    Handle addFrameListener(std::weak_ptr<const void> owner, FrameFn fn,
                            std::source_location where = std::source_location::current());
    Handle addFrameListener(const DisplayObject& owner, FrameFn fn,
                            std::source_location where = std::source_location::current());
    bool removeFrameListener(Handle listener);
    // Engine modules' own per-frame work, kept across resets.
    Handle addFrameStage(FrameStage stage, FrameFn fn);
    bool removeFrameStage(Handle stage);

    // --- System, key and error events ---------------------------------------
    Handle addSystemListener(SystemFn fn, std::source_location where = std::source_location::current());
    bool removeSystemListener(Handle listener);
    void dispatchSystemEvent(const SystemEvent& event);

    Handle addKeyListener(KeyFn fn, std::source_location where = std::source_location::current());
    bool removeKeyListener(Handle listener);
    // Returns whether some listener handled the key.
    bool dispatchKey(const KeyEvent& event);

    void setUnhandledErrorListener(ErrorFn fn);
    // Runs `fn`, turning an exception into an unhandled-error event. `what`
    // names the kind of callback for the report.
    void guard(std::string_view what, const std::function<void()>& fn);
    // The same for a callback of the app, reported with the site that
    // registered it ("timer registered at src/x.cpp:12").
    void guard(std::string_view what, const std::source_location& where, const std::function<void()>& fn);
    // Every report reaches the unhandled-error listener. The list keeps the
    // last kMaxErrors; a report like one already kept (same site and
    // message) counts in that entry instead, and is logged again only when
    // its count reaches 10, 100, 1000, ...
    void reportError(const ErrorEvent& event);
    const std::vector<ErrorEvent>& errors() const;
    static constexpr std::size_t kMaxErrors = 100;

    // App-wide named events ("onKeyboardHeightChanged", plug-in answers, ...).
    EventDispatcher& events();

    // --- Process ------------------------------------------------------------
    void requestExit(int code = 0);
    bool exitRequested() const;
    int exitCode() const;
    // Asks caches to give back memory; engine modules hook in here.
    void trimMemory();
    Handle addMemoryTrimHook(std::function<void()> fn);

    Random& random();
    DeviceProfile& device();
    SystemUiRequests& systemUi();

    // --- I/O ------------------------------------------------------------------
    void addPump(IoPump* pump);
    void removePump(IoPump* pump);
    void pollIo();
    bool ioPending() const;
    // When work starting now began, for IoPump::pendingSince.
    PendingSince pendingStamp() const;

    // --- Drivers ----------------------------------------------------------------
    // Virtual time: runs timers and frames up to exactly now + ms, without
    // touching real I/O.
    void advance(std::int64_t ms);
    // Runs one frame's worth of virtual time (to the next frame boundary).
    void stepFrame();
    // Pumps real I/O until `done` is true or `wallTimeoutMs` of wall time has
    // passed. While I/O is pending the virtual clock follows the wall clock,
    // so time-outs cannot fire before a loopback answer can arrive; otherwise
    // it jumps to the next due timer, ending the jump early after a frame
    // that leaves I/O pending.
    bool runUntil(const std::function<bool()>& done, std::int64_t wallTimeoutMs = 10000);
    // The real driver: wall clock, 60 frames per second, until an exit is
    // requested or `runForMs` of wall time has passed (negative: no limit).
    int runRealtime(std::int64_t runForMs = -1);
    // The furthest time (us) a jump from `nowUs` toward `targetUs` may reach:
    // a peer's next scheduled event. Asked before every jump.
    using JumpBound = std::function<std::int64_t(std::int64_t nowUs, std::int64_t targetUs)>;
    // The driver of scripted headless runs. While nothing is pending it
    // jumps ahead to the frame of the next due timer (within `bound`),
    // running every timer and frame on the way in their order and stopping
    // after the first frame that leaves I/O pending. While I/O is pending:
    // - as long as some of it is younger than kPendingHoldUs of wall time
    //   the clock holds still, so answers that come that soon cost no app
    //   time however loaded the machine is;
    // - once all of it is older, the clock keeps up with the wall clock from
    //   the start of the oldest, less the time it was held for other work
    //   than that one, so that a server that is slow or silent still lets
    //   the work's time-outs fire in app time.
    // Frames run in a jump or to catch up are marked catch-up. Ends as
    // runRealtime does, `runForMs` counting wall time.
    int runVirtual(std::int64_t runForMs = -1, JumpBound bound = {});
    // Longer than a loaded machine's loopback answer, shorter than any
    // time-out of a request or a socket.
    static constexpr std::int64_t kPendingHoldUs = 1000000;

    // Clears everything the app registered (timers, listeners, events, errors,
    // exit request, clock, profile, random seed) and runs the reset hooks of
    // the engine modules. Frame stages, pumps and hooks themselves stay.
    void reset();
    Handle addResetHook(std::function<void()> fn);
    bool removeResetHook(Handle hook);

private:
    struct State;
    std::unique_ptr<State> s_;

    // True once the owner is gone.
    using GoneFn = std::function<bool()>;
    Handle addTimer(GoneFn gone, std::int64_t delayMs, TimerFn fn, int iterations, std::source_location where);
    Handle addFrame(GoneFn gone, FrameFn fn, std::source_location where);

    void advanceTo(std::int64_t targetUs);
    // Runs timers and frames, without waiting, to the first frame at or
    // after `targetUs`, or to an earlier one after which I/O is pending.
    void jumpTo(std::int64_t targetUs);
    void fireTimersThrough(std::int64_t limitUs);
    void runFrame(bool catchUp = false);
    // The due time of the first live timer, -1 when none.
    std::int64_t nextDueUs();
    // Sleeps up to `maxUs`, waking as soon as a pending pump's descriptors are
    // ready; naps `napUs` at most when some pending pump cannot say what it
    // waits on.
    void waitForIo(std::int64_t maxUs, std::int64_t napUs);
    // The app time the pending work asks the clock to have reached, or -1
    // while some of it is younger than the hold. `seen` keeps when pumps
    // without records of their own were first seen pending.
    std::int64_t pendingDemandUs(std::vector<std::pair<IoPump*, PendingSince>>& seen) const;
};

// The one runtime of the process.
Runtime& runtime();

}  // namespace engine
