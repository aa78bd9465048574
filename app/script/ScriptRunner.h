#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/checks/LayoutAllowances.h"
#include "app/script/Script.h"

// What a script needs from the app around it.
struct ScriptHooks {
    std::string serverUrl;  // the --server, base of the "server" steps
    // Writes what the app shows to `file`; false when it could not.
    std::function<bool(const std::string& file)> screenshot;
    // The "open" step: opens the overlay or teaser of the step; on failure
    // `what` says why, else what happened ("opened", "queued").
    std::function<bool(const ScriptStep& step, std::string& what)> open;
    // --strict-content: a content fault fails the run.
    bool strictContent = false;
    // The layout faults this run lets pass (LayoutAllowances.h).
    std::vector<LayoutAllowance> layoutAllowances;
    // --lenient: a step that fails is logged and traced, and the next one
    // starts; the run ends with status 0 after the last. Each screenshot
    // step also writes the display tree to FILE.tree.json.
    bool lenient = false;
    // The wall clock (ms) of a wait's hang ceiling (StepWait.h); the steady
    // clock when empty.
    std::function<double()> wallClockMs;
    // What the screen shows now ("KIND NAME" lines, app/checks/ScreenList.h): each
    // "screenshot" and "dump-tree" step that passes its content and layout
    // checks writes them to the trace as
    // {"kind": "shown", "step", "file", "screens"}, so that the runs' traces
    // tell afterwards which screens they photographed.
    std::function<std::vector<std::string>()> shownScreens;
};

// Runs a script on the runtime's clock, one step per frame at most: each
// step waits for its start, then acts; every step goes to the trace as kind
// "script" with its index and action. It watches the trace (for "when" and
// "expect trace") from start() on. The run's exit is asked at the end:
// status 0 after the last step or a "quit", 1 at the first step that fails
// (an object not there, a "when" timed out, an expectation not met), logged
// as "script step N (action): why".
//
// A "when" times out by the app time that passed while nothing was in
// flight, so that a slow machine's replies do not use up its wait; a wait on
// I/O that never ends still times out by the wall clock (StepWait.h).
//
// A "tap" on an object, or an "expect" of an object or text shown, that
// finds nothing while I/O is in flight looks again each frame until nothing
// is in flight (or the wall clock's ceiling passed), then judges.
//
// A "screenshot" or "dump-tree" step first waits, up to 3 s of app time
// counted the same way, until the lobby's bars and carousel are at rest
// (LobbyFramesAtRest.h).
// At each "screenshot" and "dump-tree" step the raw text keys shown go to
// the content-fault sink (engine/core/ContentFaults.h). With strictContent
// the first fault the sink holds then, or at the end of the run, fails the
// step: "content fault: picture \"x\": not found".
//
// The same steps check the layout of what is shown (LayoutCheck.h): each
// fault no allowance of the run covers is logged once as "layout fault:
// RULE \"OBJECT\": why", and with strictContent fails the step.
class ScriptRunner {
public:
    ScriptRunner(std::vector<ScriptStep> steps, ScriptHooks hooks);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void start();
    bool finished() const;
    // "step N: why" once a step failed, else empty.
    const std::string& failure() const;
    // Steps done so far.
    int stepsDone() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
