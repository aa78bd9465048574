// Scripted runs on the virtual clock: what a malformed script says, how a
// step fails at run time, and each action reaching the app.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/script/LegacyTeaserHosting.h"
#include "app/script/Script.h"
#include "app/script/ScriptOpen.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/IoPump.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/files/FileSystem.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/transition/Transition.h"
#include "utils/kit/LobbySlide.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/input/TouchEvent.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/NativePlugin.h"
#include "engine/platform/native/TextInput.h"
#include "engine/platform/native/PageFetch.h"
#include "src/view/boardgame/elements/decoration.h"
#include "engine/platform/native/WebView.h"
#include "engine/net/NetSettings.h"
#include "tests/engine/net/LoopbackServer.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/widgets/ScrollView.h"
#include "engine/text/FontCatalog.h"
#include "src/manager/assetManager.h"
#include "src/manager/eventManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeasers.h"
#include "src/view/events-v2/components/Teaser.h"
#include "src/view/events-v2/components/TeaserClasses.h"
#include "src/view/ingamenotification/notificationLayer.h"
#include "tests/support/AppTest.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"

namespace {

// A script as JSON text and the exact message it must end with. Parse tests and run tests both use
// it; in the run tests an empty error means that the script must pass.
struct Case {
    const char* script;
    const char* error;
};

// Messages are compared in full, so a change of wording in the parser has to be made here too.
// Faults of the document as a whole carry no step number; the others count steps from 1, so a quit
// followed by an unknown "jump" is reported as step 2.
TEST(ScriptParseTest, MalformedScriptsSayWhichStepAndWhy) {
    const std::vector<Case> cases = {
        {R"([{"action": "quit"})", "the script is not JSON"},
        {R"({"action": "quit"})", "a script is a JSON list of steps"},
        {R"([])", "the script has no steps"},
        {R"([{"action": "quit"}, {"action": "jump"}])", "step 2: unknown action \"jump\""},
        {R"([{"after": 10}])", "step 1: a step needs \"action\""},
        {R"(["tap"])", "step 1: a step is a JSON object, not \"tap\""},
        {R"([{"action": "tap"}])", "step 1: tap needs \"object\" (and maybe \"under\") or \"x\" and \"y\""},
        {R"([{"action": "tap", "object": "a", "x": 1, "y": 2}])",
         "step 1: tap takes \"object\" or \"x\" and \"y\", not both"},
        {R"([{"action": "tap", "object": ""}])", "step 1: \"object\" needs a text, not \"\""},
        {R"([{"action": "quit", "objct": "a"}])", "step 1: quit takes no \"objct\""},
        {R"([{"action": "quit", "after": 5, "at": 10}])",
         "step 1: a step starts by one of \"after\", \"at\" and \"when\""},
        {R"([{"action": "quit", "after": -5}])", "step 1: \"after\" needs a whole number of milliseconds, not -5"},
        {R"([{"action": "quit", "timeout": 50}])", "step 1: \"timeout\" belongs to a \"when\""},
        {R"([{"action": "quit", "when": "scene"}])",
         "step 1: \"when\" needs the fields of a trace line, e.g. {\"kind\": \"scene\", \"name\": \"...\"}"},
        {R"([{"action": "drag", "from": [0, 0], "to": [5]}])", "step 1: drag needs \"to\": [x, y] in content units"},
        {R"([{"action": "key", "key": "space"}])", "step 1: unknown key \"space\" (back, x, l or return)"},
        {R"([{"action": "alert", "button": 0}])", "step 1: \"button\" needs a button number from 1 to 16"},
        {R"([{"action": "screenshot"}])", "step 1: screenshot needs \"file\""},
        {R"([{"action": "expect"}])", "step 1: expect needs one of \"object\", \"text\" and \"trace\""},
        {R"([{"action": "expect", "object": "a", "text": "b"}])",
         "step 1: expect needs one of \"object\", \"text\" and \"trace\""},
        {R"([{"action": "expect", "trace": {"kind": "x"}, "under": "a"}])",
         "step 1: \"under\" belongs to an object or a text"},
        {R"([{"action": "server", "path": "/config"}])",
         "step 1: \"path\" needs a control endpoint (/__control/...), not \"/config\""},
        {R"([{"action": "server", "path": "/__control/../config"}])",
         "step 1: \"path\" \"/__control/../config\" is not a plain control endpoint"},
        {R"([{"action": "server", "path": "/__control/push", "body": [1]}])", "step 1: \"body\" needs a JSON object"},
        {R"([{"action": "open"}])", "step 1: open needs one of \"overlay\", \"teaser\" and \"banner\" (a module path)"},
        {R"([{"action": "open", "overlay": "a", "banner": "b"}])",
         "step 1: open needs one of \"overlay\", \"teaser\" and \"banner\" (a module path)"},
        {R"([{"action": "open", "overlay": "a", "params": []}])", "step 1: \"params\" needs a JSON object"},
        {R"([{"action": "open", "overlay": "a", "close": true}])",
         "step 1: \"close\" is true or false, and only for a teaser"},
        {R"([{"action": "seed"}])", "step 1: seed needs \"value\": a whole number from 0"},
        {R"([{"action": "seed", "value": -3}])", "step 1: seed needs \"value\": a whole number from 0"},
        {R"([{"action": "seed", "value": 3, "on": "daily/get"}])", "step 1: \"on\" needs the fields of a trace line"},
        {R"([{"action": "orientation", "orientation": ""}])",
         "step 1: orientation needs \"orientation\": the device's new orientation, as \"landscapeLeft\""},
        {R"([{"action": "google-sign-in"}])", "step 1: google-sign-in needs \"token\""},
        {R"([{"action": "keyboard", "share": 1.5}])",
         "step 1: keyboard needs \"height\": the keyboard's height in device pixels, 0 to 10000, or \"share\": its "
         "share of the screen's height, from 0 to below 1"},
        {R"([{"action": "phone", "platform": "windows"}])", "step 1: phone needs \"platform\": \"ios\" or \"android\""},
        {R"([{"action": "missing-pictures", "pictures": []}])",
         "step 1: missing-pictures needs \"pictures\": a list of picture paths"},
        {R"([{"action": "missing-pictures", "pictures": ["https://host/a.png"]}])",
         "step 1: \"pictures\" holds picture paths without a host, not \"https://host/a.png\""},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so that a message left from the row before cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(parseScript(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

// Tests fill hooks_ first and then call run(), which hands them to a new runner. The runner stays
// in runner_ afterwards, so that finished(), stepsDone() and failure() can still be asked once the
// clock has stopped.
class ScriptTest : public AppTest {
protected:
    // Runs the script on the virtual clock until it ends or `ms` have passed;
    // its failure, empty when every step held.
    std::string run(const std::string& script, std::int64_t ms = 5000) {
        // Time moves in slices of 10 ms, so the default 5000 ms is at most 500 calls to advance().
        // Scripts that wait longer need a larger `ms`, as the looks with a 10 s limit do with
        // 15000.
        std::string error;
        auto steps = parseScript(script, error);
        // The prefix tells a script that did not parse from a step that failed. No runner is built
        // on this way out, so after a reset runner_ is still null and a test must not ask it
        // anything.
        if (!steps) return "malformed: " + error;
        // The new runner is built before the assignment destroys the old one. Loops over rows
        // therefore call runner_.reset() themselves, so that two runners do not exist side by
        // side.
        runner_ = std::make_unique<ScriptRunner>(std::move(*steps), hooks_);
        runner_->start();
        auto& rt = engine::runtime();
        // The exit request is looked at before each slice, so the clock stands still once the
        // script has ended. That lets tests read getTimer() after run() as the time at which the
        // run ended, to within a slice.
        for (std::int64_t t = 0; t < ms && !rt.exitRequested(); t += 10) rt.advance(10);
        return runner_->failure();
    }

    std::unique_ptr<ScriptRunner> runner_;
    // Kept from one run() to the next within a test. Assigning a braced list replaces the whole
    // struct, so hooks that the list leaves out fall back to their defaults instead of staying
    // from an earlier row.
    ScriptHooks hooks_;
};

// A request in flight for as long as `pending` holds.
struct HeldIo : engine::IoPump {
    // The runtime is given the bare address of this object, so the destructor has to take it back
    // before the object goes. Declare a HeldIo after any reset of the runtime that belongs to the
    // same row.
    HeldIo() { engine::runtime().addPump(this); }
    ~HeldIo() override { engine::runtime().removePump(this); }
    // Nothing to do here: the tests let the "reply" land by a timer that clears `pending`, which
    // keeps the arrival on the virtual clock and exact.
    void poll() override {}
    bool hasPending() const override { return pending; }
    bool pending = true;
};

// A button named "button" inside "panel", a hidden one of the same name
// before it, and a text.
struct Screen {
    std::shared_ptr<engine::Group> hidden, panel;
    std::shared_ptr<engine::Rect> pad, button;

    Screen() {
        auto* scenes = engine::stage().sceneLayer().get();
        // Rectangles are placed by their centre, so the pad covers -500 to 500 both ways and lies
        // beneath all that is created after it. A drag from (10, 10) to (60, 10) stays on the pad
        // and clear of the button.
        pad = engine::Rect::create(scenes, 0, 0, 1000, 1000);
        hidden = engine::Group::create(scenes);
        hidden->setName("hiddenPanel");
        hidden->setVisible(false);
        // This twin comes first in the tree and is itself visible; only its parent is hidden. A
        // search by name that took the first match, or looked at the object's own flag alone,
        // would pick the wrong button.
        engine::Rect::create(hidden.get(), 300, 40, 40, 20)->setName("button");
        panel = engine::Group::create(scenes);
        panel->setName("panel");
        // Covers x 180 to 220 and y 90 to 110, with its centre at (200, 100). Tests that lay
        // something over the button count on that point, so moving it means moving their covers as
        // well.
        button = engine::Rect::create(panel.get(), 200, 100, 40, 20);
        button->setName("button");
        engine::Text::create(panel.get(), {.text = "Hello", .x = 200, .y = 200});
    }
};

// Run-time failures, as opposed to parse errors: these scripts are well formed and fail on what
// the app shows or lacks. The trace line in a message is printed as compact JSON, without the
// spaces that the script was written with.
TEST_F(ScriptTest, AFailingStepEndsTheRunWithItsIndexAndWhy) {
    const std::vector<Case> cases = {
        {R"([{"action": "tap", "object": "ghost"}])", "step 1: no visible object \"ghost\""},
        {R"([{"action": "tap", "object": "button", "under": "hiddenPanel"}])",
         "step 1: no visible object \"button\" under \"hiddenPanel\""},
        {R"([{"action": "expect", "object": "panel"}, {"when": {"kind": "scene", "name": "lobby"}, "timeout": 500,
             "action": "quit"}])",
         "step 2: no trace line {\"kind\":\"scene\",\"name\":\"lobby\"} within 500 ms"},
        {R"([{"action": "expect", "text": "Goodbye"}])", "step 1: the text \"Goodbye\" is not shown"},
        {R"([{"action": "expect", "object": "button", "not": true}])", "step 1: a visible object \"button\" is there"},
        {R"([{"action": "expect", "trace": {"kind": "alert"}}])", "step 1: no trace line {\"kind\":\"alert\"} was written"},
        {R"([{"action": "alert"}])", "step 1: no alert is open"},
        {R"([{"action": "type", "text": "abc"}])", "step 1: no text field has the focus"},
        {R"([{"action": "server", "path": "/__control/push"}])", "step 1: a server step needs --server"},
        {R"([{"action": "page-loaded"}])", "step 1: no web page is loading"},
        {R"([{"action": "page-message", "text": "{}"}])", "step 1: no web page is shown"},
    };
    for (const auto& c : cases) {
        // The row before ended with an exit request and status 1. Without a fresh runtime the loop
        // in run() would stop before its first slice, and the old Screen's objects would answer to
        // the same names.
        engine::runtime().reset();
        Screen screen;
        EXPECT_EQ(run(c.script), c.error) << c.script;
        // A failed run counts as finished too, with status 1 setting it apart from a good one. A
        // runner that reported the failure but kept waiting would be caught here.
        EXPECT_TRUE(runner_->finished()) << c.script;
        EXPECT_EQ(engine::runtime().exitCode(), 1) << c.script;
        runner_.reset();
    }
}

// A hostile replay goes on past failing steps, each logged and traced, and
// ends with status 0 after the last; its screenshots bring their trees.
TEST_F(ScriptTest, ALenientRunGoesOnPastFailingStepsAndKeepsTheTreeBesideEachScreenshot) {
    Screen screen;
    std::vector<std::string> pictures;
    // The hook records the name and reports success without writing a file, so the tree dump found
    // beside the picture must come from the runner itself.
    hooks_ = {.screenshot = [&pictures](const std::string& file) {
                  pictures.push_back(file);
                  return true;
              },
              .lenient = true};
    // The name has to point into a folder that can be written to, because the dump goes to the
    // same path with ".tree.json" added.
    const std::string tree = ::testing::TempDir() + "lenient.png";
    // The first step fails at once and the second when its 300 ms are over. The screenshot and the
    // last look have to come after both, and the failures must not show in the run's result.
    EXPECT_EQ(run(R"([{"action": "tap", "object": "ghost"},
                     {"when": {"kind": "scene", "name": "lobby"}, "timeout": 300, "action": "expect", "text": "Goodbye"},
                     {"action": "screenshot", "file": ")" + tree + R"("},
                     {"action": "expect", "text": "Hello"}])"),
              "");
    EXPECT_TRUE(runner_->finished());
    EXPECT_EQ(engine::runtime().exitCode(), 0);
    // Failed steps count as done: two failed and two held, which makes four.
    EXPECT_EQ(runner_->stepsDone(), 4);
    EXPECT_EQ(pictures, std::vector<std::string>{tree});
    const auto dump = engine::files().readPath(tree + ".tree.json");
    ASSERT_TRUE(dump);
    EXPECT_NE(dump->find("\"Hello\""), std::string::npos);
}

// A picture (and its checks) waits until the lobby's frames have slid to
// rest and stirring scenery has stopped; a frame that slides hidden, and
// other moves, do not hold it; nor does anything hold one asked for mid-move.
TEST_F(ScriptTest, APictureWaitsUntilTheLobbyFramesAreAtRest) {
    // The window from `earliest` to `latest` is 30 ms wide, which leaves room for the frames
    // between the end of a move and the picture.
    struct Row {
        const char* what;
        const char* tag;
        bool hidden;
        int slideMs;
        std::int64_t inFlightMs;  // a reply in flight from the start
        double earliest, latest;  // the picture's app time
        bool moving = false;      // the step's "moving"
    };
    // Two rows slide for 4000 ms. With a reply in flight for the first 2000 ms, only 2000 of the
    // wait's 3000 ms are used when the bar comes to rest, so the picture comes at 4000. With
    // nothing in flight the wait runs out at 3000 and the picture is taken while the bar still
    // moves.
    const Row rows[] = {
        {"a frame sliding", kit::kLobbySlideTag, false, 500, 0, 500, 530},
        {"a hidden frame sliding", kit::kLobbySlideTag, true, 500, 0, 0, 30},
        {"scenery stirring by itself", BoardDecoration::kStirTag, false, 500, 0, 500, 530},
        {"another move", "", false, 500, 0, 0, 30},
        // The wait's 3 s count no time in flight.
        {"a long slide while a reply is in flight", kit::kLobbySlideTag, false, 4000, 2000, 4000, 4030},
        {"a slide that outlasts the wait", kit::kLobbySlideTag, false, 4000, 0, 3000, 3030},
        {"a frame sliding, the picture asked for mid-move", kit::kLobbySlideTag, false, 500, 0, 0, 30, true},
    };
    for (const Row& row : rows) {
        engine::runtime().reset();
        Screen screen;
        HeldIo io;
        // Rows without a reply start with nothing in flight. The timer below is set for them too,
        // with at least 1 ms, and then only clears a flag that is already false.
        io.pending = row.inFlightMs > 0;
        engine::runtime().performWithDelay(std::max<std::int64_t>(row.inFlightMs, 1),
                                           [&io](const engine::TimerEvent&) { io.pending = false; });
        // Stands in for a lobby frame. It starts at y 300 and moves to 400 in slideMs; the row's
        // tag and the visible flag are all that differ between the bars.
        auto bar = engine::Rect::create(engine::stage().sceneLayer().get(), 0, 300, 200, 40);
        bar->setVisible(!row.hidden);
        engine::transition::to(bar, {.y = 400, .timeMs = row.slideMs, .tag = row.tag});
        // Stays -1 if the hook is not called, which is below the smallest `earliest` of 0, so a
        // picture that was not taken fails the row.
        double shotAt = -1;
        hooks_ = {.screenshot = [&shotAt](const std::string&) {
            shotAt = engine::runtime().getTimer();
            return true;
        }};
        EXPECT_EQ(run(row.moving ? R"([{"action": "screenshot", "file": "rest.png", "moving": true}])"
                                 : R"([{"action": "screenshot", "file": "rest.png"}])"),
                  "")
            << row.what;
        EXPECT_GE(shotAt, row.earliest) << row.what;
        EXPECT_LE(shotAt, row.latest) << row.what;
        // The hook refers to shotAt, which ends with this pass of the loop, so the runner that may
        // call it has to go first.
        runner_.reset();
    }
}

// A "when" waits by the app time that passed with nothing in flight, so
// that a reply a slow machine takes long over does not use it up; I/O that
// never ends still ends the wait by the wall clock.
TEST_F(ScriptTest, AWhenWaitsByTheTimeNothingWasInFlightUpToAWallClockCeiling) {
    auto& rt = engine::runtime();
    // A wall clock turned by hand. The ceiling can be reached in a moment of real time, and the
    // first half, which leaves it at 0, cannot run into it on a slow machine.
    double wallMs = 0;
    hooks_.wallClockMs = [&wallMs] { return wallMs; };
    const std::string script = R"([{"when": {"kind": "scene", "name": "lobby"}, "timeout": 500, "action": "quit"}])";
    {
        HeldIo io;
        // The reply lands at 2000 ms and the awaited line comes at 2400. Only the 400 ms between
        // them count against the timeout of 500, so the step holds although 2400 ms of app time
        // have passed.
        rt.performWithDelay(2000, [&io](const engine::TimerEvent&) { io.pending = false; });
        rt.performWithDelay(2400, [](const engine::TimerEvent&) { engine::trace::emit("scene", {{"name", "lobby"}}); });
        EXPECT_EQ(run(script), "");
        EXPECT_TRUE(runner_->finished());
    }
    runner_.reset();
    // The first half ended in an exit request, and its timers and clock belong to it. The second
    // half needs a runtime that starts from 0, and the runner is dropped before that.
    rt.reset();
    {
        // Nothing clears `pending` here, so the timeout of 500 ms does not run at all. A step that
        // ends can only have ended by the wall clock.
        HeldIo io;
        // Each frame counts as a second of wall time, so 121 s take 121 frames, which fit well
        // within the 5000 ms of app time that run() allows. The message says that I/O was in
        // flight, to set this end apart from a plain timeout.
        rt.addFrameListener([&wallMs](const engine::FrameEvent&) { wallMs += 1000; });
        EXPECT_EQ(run(script),
                  "step 1: no trace line {\"kind\":\"scene\",\"name\":\"lobby\"} within 121 s of wall time, "
                  "with I/O in flight");
    }
}

// A look that finds nothing while I/O is in flight looks again until the
// I/O landed; after 10 s of app time or past the wall clock's ceiling, and
// for what must not be there, it judges at once.
TEST_F(ScriptTest, ALookThatFindsNothingWhileIoIsInFlightLooksAgainUntilItLands) {
    // `failure` is compared exactly, and `failedBy` is an upper bound with about 100 ms to spare:
    // 10100 for the limit of 10 s. It is not used in rows that pass.
    struct Row {
        const char* script;
        std::int64_t landsMs;  // when the reply brings the panel "late"; -1: never
        double wallPerFrameMs;
        const char* failure;
        double failedBy;  // app time, when it fails
    };
    // The two rows that tap something that does not come differ in the wall clock alone. At 0 ms a
    // frame the 10 s of app time decide, by 10100; at 1000 ms a frame the wall clock's ceiling
    // comes first, by 2100. The "not" row must fail by 100, long before the reply at 300, as
    // waiting cannot help it.
    const Row rows[] = {
        {R"([{"action": "tap", "object": "late"}])", 300, 0, "", 0},
        {R"([{"action": "expect", "object": "late"}])", 300, 0, "", 0},
        {R"([{"action": "expect", "text": "Late", "under": "late"}])", 300, 0, "", 0},
        {R"([{"action": "expect", "trace": {"kind": "test", "name": "late"}}])", 300, 0, "", 0},
        {R"([{"action": "expect", "trace": {"kind": "test", "name": "late"}}])", -1, 0,
         "step 1: no trace line {\"kind\":\"test\",\"name\":\"late\"} was written", 10100},
        {R"([{"action": "tap", "object": "late"}])", -1, 0, "step 1: no visible object \"late\"", 10100},
        {R"([{"action": "tap", "object": "late"}])", -1, 1000, "step 1: no visible object \"late\"", 2100},
        {R"([{"action": "expect", "object": "button", "not": true}])", 300, 0,
         "step 1: a visible object \"button\" is there", 100},
    };
    for (const Row& row : rows) {
        auto& rt = engine::runtime();
        rt.reset();
        Screen screen;
        HeldIo io;
        double wallMs = 0;
        // Set anew for every row, since the lambda refers to a wallMs that ends with the row.
        hooks_.wallClockMs = [&wallMs] { return wallMs; };
        rt.addFrameListener([&](const engine::FrameEvent&) { wallMs += row.wallPerFrameMs; });
        std::shared_ptr<engine::Group> late;
        double landedAt = -1;
        // With -1 no timer is set: the panel does not come and `pending` stays true to the end of
        // the row.
        if (row.landsMs >= 0) {
            // The panel, its text and the trace line are all in place before `pending` turns
            // false. In the other order a look could find nothing in flight and nothing on the
            // stage, and rightly give up.
            rt.performWithDelay(row.landsMs, [&](const engine::TimerEvent&) {
                late = engine::Group::create(engine::stage().sceneLayer().get());
                late->setName("late");
                engine::Rect::create(late.get(), 400, 400, 40, 20);
                engine::Text::create(late.get(), {.text = "Late", .x = 400, .y = 450});
                engine::trace::emit("test", {{"name", "late"}});
                io.pending = false;
                landedAt = rt.getTimer();
            });
        }
        // The default of 5000 ms would stop the clock before the limit of 10 s is reached, and the
        // rows that fail by it would return too early.
        EXPECT_EQ(run(row.script, 15000), row.failure) << row.script;
        if (*row.failure == 0) { EXPECT_GE(rt.getTimer(), landedAt) << row.script; }
        // A bound from above only: the message proves that the step failed, and the clock proves
        // that it did not wait longer than it should.
        if (*row.failure != 0) { EXPECT_LE(rt.getTimer(), row.failedBy) << row.script; }
        runner_.reset();
    }
}

// One script takes each kind of input through to the listener, field or alert that should get it.
// All receivers are set up before run(), because the alert and type steps fail at once when no
// alert is open or no field has the focus.
TEST_F(ScriptTest, StepsStartOnTheirClockAndReachTheApp) {
    Screen screen;
    auto& rt = engine::runtime();
    double tappedAt = -1;
    // The time is kept for the check of "at": 300. The trace line is what the script's second step
    // waits for, so that step cannot start unless the tap has really arrived here.
    screen.button->addTapListener([&](const engine::TapEvent&) {
        tappedAt = rt.getTimer();
        engine::trace::emit("test", {{"name", "tapped"}});
        return true;
    });
    int moves = 0;
    // Counts the moves of the drag, which begins and ends on the pad. Returning true takes the
    // touch, so that the moves that follow the press come here as well.
    screen.pad->addTouchListener([&](const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Moved) ++moves;
        return true;
    });
    std::vector<std::string> keys;
    rt.addKeyListener([&](const engine::KeyEvent& e) {
        keys.push_back(e.keyName + (e.phase == engine::KeyPhase::Down ? " down" : " up"));
        return true;
    });
    int answered = 0;
    // The alert is opened before the script starts and answered by its second step. Buttons count
    // from 1, so button 2 is "Yes" and the listener has to see index 2.
    engine::platform::alerts().show("Sure?", "", {"No", "Yes"},
                                    [&](const engine::platform::AlertEvent& e) { answered = e.index; });
    auto field = engine::platform::TextField::createField(10, 10, 100, 20);
    // A type step writes into the field that has the focus, so the focus is given before the run.
    engine::platform::textInput().setFocus(field);
    const auto tree = dataDir() / "tree.json";

    // The text goes through fmt::format, so JSON braces are doubled and the single pair is the
    // place of the file's path. The sixth step waits for the runner's own trace line on step 5 and
    // then looks back at the line for step 1, which shows that a look reaches lines written well
    // before it.
    const std::string failure = run(fmt::format(R"([
        {{"at": 300, "action": "tap", "object": "button", "under": "panel"}},
        {{"when": {{"kind": "test", "name": "tapped"}}, "action": "alert", "button": 2}},
        {{"after": 200, "action": "key", "key": "back"}},
        {{"action": "type", "text": "abc"}},
        {{"action": "drag", "from": [10, 10], "to": [60, 10], "duration": 100}},
        {{"when": {{"kind": "script", "step": 5}}, "timeout": 1000,
          "action": "expect", "trace": {{"kind": "script", "step": 1, "object": "button", "handled": true}}}},
        {{"action": "expect", "object": "button", "under": "hiddenPanel", "not": true}},
        {{"action": "expect", "text": "Hello", "under": "panel"}},
        {{"action": "dump-tree", "file": "{}"}},
        {{"action": "quit"}},
        {{"action": "tap", "object": "ghost"}}
    ])", tree.string()));
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(runner_->finished());
    // Quit is the tenth step. The tap on a missing object after it must not run: if it did, the
    // count would be 11 or the status 1.
    EXPECT_EQ(runner_->stepsDone(), 10);
    EXPECT_EQ(rt.exitCode(), 0);
    EXPECT_GE(tappedAt, 300);
    // The step is due at 300 ms; 40 ms are left for the frames it takes to carry the tap out.
    EXPECT_LT(tappedAt, 340);
    EXPECT_EQ(answered, 2);
    // A single key step sends the press and the release, in that order.
    EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up"}));
    EXPECT_EQ(field->text(), "abc");
    EXPECT_GE(moves, 5) << "a drag of 100 ms moves once a frame";
    EXPECT_TRUE(std::filesystem::exists(tree));
}

// What the app writes in one go comes in order: a "when" after steps that
// only look, at once, goes on past the line the last "when" waited for, but
// not back before an action or a pause, and never matches that line twice.
TEST_F(ScriptTest, AWhenAfterALookGoesOnFromTheLineTheLastWhenWaitedFor) {
    // In the first row the search goes on just behind "first" and finds "second", although that
    // line was written before step 3 began. The pause of 200 ms and the tap each move the starting
    // point past both lines, so the same wait then runs out after 300 ms. In the last row the line
    // is already used up.
    const std::vector<Case> cases = {
        {R"([{"when": {"kind": "test", "name": "first"}, "action": "expect", "object": "panel"},
             {"action": "expect", "text": "Hello"},
             {"when": {"kind": "test", "name": "second"}, "timeout": 300, "action": "quit"}])", ""},
        {R"([{"when": {"kind": "test", "name": "first"}, "action": "expect", "object": "panel"},
             {"after": 200, "action": "expect", "text": "Hello"},
             {"when": {"kind": "test", "name": "second"}, "timeout": 300, "action": "quit"}])",
         "step 3: no trace line {\"kind\":\"test\",\"name\":\"second\"} within 300 ms"},
        {R"([{"when": {"kind": "test", "name": "first"}, "action": "tap", "object": "button", "under": "panel"},
             {"when": {"kind": "test", "name": "second"}, "timeout": 300, "action": "quit"}])",
         "step 2: no trace line {\"kind\":\"test\",\"name\":\"second\"} within 300 ms"},
        {R"([{"when": {"kind": "test", "name": "first"}, "action": "expect", "object": "panel"},
             {"when": {"kind": "test", "name": "first"}, "timeout": 300, "action": "quit"}])",
         "step 2: no trace line {\"kind\":\"test\",\"name\":\"first\"} within 300 ms"},
    };
    for (const auto& c : cases) {
        engine::runtime().reset();
        Screen screen;
        // Both lines are written in one callback, so "second" is already in the trace when the
        // runner gets to act on "first". With two timers the second line could come after the wait
        // had begun, and the rows would show nothing.
        engine::runtime().performWithDelay(100, [](const engine::TimerEvent&) {
            engine::trace::emit("test", {{"name", "first"}});
            engine::trace::emit("test", {{"name", "second"}});
        });
        EXPECT_EQ(run(c.script), c.error) << c.script;
        runner_.reset();
    }
}

// A tap on an object lands where a finger would: on what takes the touch
// at the object's centre, which has to be the object, inside it or the
// frame that holds it; a native field there takes the finger first.
TEST_F(ScriptTest, ATapFailsWhereTheFingerLandsOnSomethingElse) {
    // `buttonTaps` is checked beside the message, because a step that passes does not prove that
    // the button got the tap: the row with the allowance passes with 0 taps.
    struct TapCase {
        const char* what;
        std::function<void(Screen&)> make;
        std::vector<LayoutAllowance> allowances;
        const char* failure;
        int buttonTaps;
    };
    // A layer of 100 x 60 around (220, 110) covers x 170 to 270 and y 80 to 140, which takes in
    // the button's centre at (200, 100). It lies above the button as it is created later, in the
    // scene layer after the panel.
    const auto veil = [](Screen&) {
        auto layer = engine::Rect::create(engine::stage().sceneLayer().get(), 220, 110, 100, 60);
        layer->setName("veil");
        layer->setAlpha(0);
        // With alpha 0 nothing of the layer is seen, so it has to be made to take touches by this
        // flag. The two listeners then keep the touch and the tap from reaching the button.
        layer->setHitTestable(true);
        layer->addTouchListener([](const engine::TouchEvent&) { return true; });
        layer->addTapListener([](const engine::TapEvent&) { return true; });
    };
    const std::vector<TapCase> cases = {
        {"the button itself", [](Screen&) {}, {}, "", 1},
        {"a frame that takes its children's taps",
         [](Screen& screen) {
             // Here the panel that holds the button listens as well. The tap is still aimed
             // rightly, since the frame around an object counts as the object, and the button's
             // own listener gets its one tap.
             screen.panel->addTapListener([](const engine::TapEvent&) { return true; });
         },
         {}, "", 1},
        {"an invisible layer that takes touches", veil, {}, "step 1: the tap on button lands on veil", 0},
        {"the same layer, allowed until its screen is mended", veil,
         {{.object = "button", .rule = "tap", .reason = "r", .until = "Screens: the panel"}}, "", 0},
        {"a banner that passes over the button and goes by itself",
         [&veil](Screen& screen) {
             // The cover stands when the step begins and goes after 3000 ms. The step must wait
             // for that rather than fail at once, and then tap the button once.
             veil(screen);
             engine::runtime().performWithDelay(3000, [](const engine::TimerEvent&) {
                 // Looked up by name when the timer fires, so the callback holds no pointer to the
                 // layer and does nothing if it has gone.
                 if (auto layer = engine::stage().root()->findByName("veil")) layer->removeSelf();
             });
         },
         {}, "", 1},
        {"a plain label over the button takes nothing",
         [](Screen&) { engine::Rect::create(engine::stage().sceneLayer().get(), 220, 110, 100, 60); }, {}, "", 1},
    };
    for (const auto& c : cases) {
        engine::resetApp();
        Screen screen;
        int taps = 0;
        // The comma counts the tap and then returns true, which marks it as handled.
        screen.button->addTapListener([&taps](const engine::TapEvent&) { return ++taps, true; });
        c.make(screen);
        hooks_ = {.layoutAllowances = c.allowances};
        // Long enough for a cover to pass, or to be judged as staying.
        EXPECT_EQ(run(R"([{"action": "tap", "object": "button", "under": "panel"}])", 20000), c.failure) << c.what;
        EXPECT_EQ(taps, c.buttonTaps) << c.what;
        runner_.reset();
    }

    engine::resetApp();
    Screen screen;
    // The field covers the button's centre, so the tap meant for the button gives it the focus
    // instead. The type step after it has no focus of its own to rely on and would fail if the
    // field had been passed over.
    auto field = engine::platform::TextField::createField(195, 95, 50, 30);
    EXPECT_EQ(run(R"([{"action": "tap", "object": "button", "under": "panel"}, {"action": "type", "text": "ab"},
                      {"action": "expect", "trace": {"kind": "script", "step": 1, "field": true}}])"),
              "");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), "ab");
}

// Two pages are asked for and one has already finished loading. The step has to end the other one
// and count it alone, hence "pages": 1 in the trace.
TEST_F(ScriptTest, APageLoadedStepEndsTheLoadOfEveryPageStillLoading) {
    auto loading = engine::platform::WebView::create(0, 0, 100, 100);
    auto loaded = engine::platform::WebView::create(0, 0, 100, 100);
    loading->request("https://127.0.0.1/game.html");
    loaded->request("https://127.0.0.1/done.html");
    loaded->pageLoaded();
    std::vector<std::string> events;
    // The listeners are added after the second page was loaded by hand, so that its own event is
    // not recorded. An entry for done.html would then mean that the step had loaded it a second
    // time.
    for (const auto& view : {loading, loaded})
        view->addUrlRequestListener([&](const engine::platform::UrlRequestEvent& e) { events.push_back(e.url); });
    EXPECT_EQ(run(R"([{"action": "page-loaded"},
                      {"action": "expect", "trace": {"kind": "script", "step": 1, "pages": 1}}])"),
              "");
    EXPECT_FALSE(loading->isLoading());
    EXPECT_EQ(events, std::vector<std::string>{"https://127.0.0.1/game.html"});
}

// A picture shows a web page once it is in, as a phone shows it: the
// picture waits while the page is on its way.
TEST_F(ScriptTest, APictureWaitsForAWebPageStillOnItsWay) {
    auto& server = LoopbackServer::get();
    server.reset();
    // The loopback server is reached over TLS, so its certificate file has to be known before the
    // page is asked for. The setting is global and is cleared at the end of the test, as are the
    // server's rules.
    ASSERT_TRUE(engine::net::setExtraCaFile(testserver::Server::caFile()));
    server.setContentRule("/hello.txt", nlohmann::json{{"delayMs", 300}});
    engine::platform::webViews().setFetchesPages(true);
    auto view = engine::platform::WebView::create(0, 0, 100, 100);
    view->request(server.url("/hello.txt"));
    // Empty until the hook is called, so it tells both whether a picture was taken and what state
    // the page had at that moment.
    std::optional<engine::platform::PageFetch::State> shown;
    hooks_ = {.screenshot = [&](const std::string&) {
        shown = view->shownPage()->state();
        return true;
    }};
    std::string error;
    // Built by hand and not through run(), because the test has to stop between slices of app time
    // and let real network traffic through. The script is a constant that parses, which is why the
    // result is used without a check.
    runner_ = std::make_unique<ScriptRunner>(*parseScript(R"([{"action": "screenshot", "file": "page.png"}])", error),
                                             hooks_);
    runner_->start();
    engine::runtime().advance(100);
    EXPECT_FALSE(shown) << "no picture while the page is on its way";
    // The app's clock stands while the answer travels, as the virtual driver holds it.
    ASSERT_TRUE(pumpIoUntil([] { return !engine::platform::webViews().fetching(); }));
    // Up to 500 ms of app time, in steps of 50, for the runner to notice that the page is in and
    // take the picture; the loop ends as soon as it has.
    for (int frame = 0; frame < 10 && !shown; ++frame) engine::runtime().advance(50);
    EXPECT_EQ(shown, engine::platform::PageFetch::State::Shown);
    EXPECT_EQ(runner_->failure(), "");
    server.reset();
    (void)engine::net::setExtraCaFile({});
}

TEST_F(ScriptTest, APageMessageComesFromTheShownPageWithItsOwnSiteFilledIn) {
    auto page = engine::platform::WebView::create(0, 0, 100, 100);
    page->request("https://127.0.0.1:4433/pay/page.html?item=7");
    std::vector<std::string> messages;
    engine::runtime().events().addEventListener("onWebViewMessage", [&](const engine::NamedEvent& e) {
        messages.push_back(e.fields.value("msg", ""));
    });
    EXPECT_EQ(run(R"([{"action": "page-message", "text": "{\"icon\": \"${origin}/a.png\", \"b\": \"${origin}\"}"}])"), "");
    EXPECT_EQ(messages, std::vector<std::string>{R"({"icon": "https://127.0.0.1:4433/a.png", "b": "https://127.0.0.1:4433"})"});
}

TEST_F(ScriptTest, AGoogleSignInStepAnswersAsTheDevicesSignInDialog) {
    std::vector<std::string> tokens;
    // The app hears of the sign-in by a named event, so the test listens where the app would and
    // does not ask the step for its result.
    engine::runtime().events().addEventListener("onGoogleSignInTokenReceived", [&](const engine::NamedEvent& e) {
        tokens.push_back(e.fields.value("idToken", ""));
    });
    EXPECT_EQ(run(R"([{"action": "google-sign-in", "token": "id-token-1"}])"), "");
    EXPECT_EQ(tokens, std::vector<std::string>{"id-token-1"});
}

TEST_F(ScriptTest, ACellularStepMakesTheAppAPhoneOffWiFi) {
    // Checked before the run, since the step would prove nothing on a device that was not a
    // simulator to begin with.
    ASSERT_TRUE(engine::runtime().device().isSimulator());
    EXPECT_EQ(run(R"([{"action": "cellular"}])"), "");
    EXPECT_FALSE(engine::runtime().device().isSimulator());
    EXPECT_NE(engine::platform::nativePlugin().getConnectionType(), 2);
}

TEST_F(ScriptTest, AKeyboardRisesByItsHeightOrByItsShareOfTheScreen) {
    // The expected trace line names one field, "height", and leaves out its kind: a line matches
    // when it holds the fields that are asked for. The second step then replaces the 300 by half
    // of the screen's pixel height.
    EXPECT_EQ(run(R"([{"action": "keyboard", "height": 300}, {"action": "expect", "trace": {"height": 300}},
                      {"action": "keyboard", "share": 0.5}])"), "");
    EXPECT_EQ(engine::platform::textInput().keyboardHeight(), engine::displayMetrics().pixelHeight / 2);
}

// One word sets several device fields together. They are checked side by side because an app that
// took the platform from one phone and the store from another would match no real device.
TEST_F(ScriptTest, APhoneStepMakesTheAppThatPhoneFromItsOwnStore) {
    EXPECT_EQ(run(R"([{"action": "phone", "platform": "ios"}])"), "");
    const auto& device = engine::runtime().device();
    EXPECT_FALSE(device.isSimulator());
    EXPECT_EQ(device.platform, "ios");
    EXPECT_EQ(device.model, "iPhone");
    EXPECT_EQ(device.targetStore, "apple");
}

// There is no quit step here. The run has to ask for the exit by itself, with status 0, and soon
// after the step at 100 ms, not at the end of the time that run() allows.
TEST_F(ScriptTest, TheRunEndsAfterTheLastStep) {
    Screen screen;
    EXPECT_EQ(run(R"([{"after": 100, "action": "expect", "object": "panel"}])"), "");
    EXPECT_TRUE(runner_->finished());
    EXPECT_TRUE(engine::runtime().exitRequested());
    EXPECT_EQ(engine::runtime().exitCode(), 0);
    EXPECT_LT(engine::runtime().getTimer(), 200);
}

// What a player would not accept, each made as the app makes it, and what a
// strict run says about it at a dump-tree step; "" where the run passes.
struct ContentCase {
    const char* what;
    std::function<void()> make;
    const char* failure;
};

TEST_F(ScriptTest, StrictRunsFailOnTheFirstContentFaultAndOnlyOnFaults) {
    // Shows one text in the middle of the screen. A strict run also checks the layout, so a text
    // at the origin could fail for its place and hide what the row is about. The local pointer may
    // go at the end, since the scene layer keeps the panel.
    const auto showText = [](const char* text, bool visible) {
        auto panel = engine::Group::create(engine::stage().sceneLayer().get());
        // On the screen, so that only its content is at fault.
        const auto& m = engine::displayMetrics();
        panel->setPosition(m.screenOriginX + m.actualContentWidth / 2, m.screenOriginY + m.actualContentHeight / 2);
        panel->setVisible(visible);
        engine::Text::create(panel.get(), {.text = text});
    };
    // Rows that must pass stand beside the ones they could be mistaken for: bars used as
    // separators beside a raw key between bars, a hyphen in a word beside a number below zero, and
    // a question whether a picture exists beside a request for it.
    const std::vector<ContentCase> cases = {
        {"a raw text key shown", [&] { showText("|league.rank_title|", true); },
         "step 1: content fault: text key \"league.rank_title\": shown raw at step 1 (dump-tree)"},
        {"a raw text key inside a text", [&] { showText("Rank: |LEAGUE.RANK_NO| 3", true); },
         "step 1: content fault: text key \"LEAGUE.RANK_NO\": shown raw at step 1 (dump-tree)"},
        // A built-in text shown in the lookup's raw form, on one log line.
        {"a raw text over two lines", [&] { showText("|Explore the maps,\nand win!|", true); },
         "step 1: content fault: text key \"Explore the maps,\\nand win!\": shown raw at step 1 (dump-tree)"},
        {"a raw text key hidden", [&] { showText("|league.rank_title|", false); }, ""},
        {"a separator is no key", [&] { showText("Chips | Jokers | Gems", true); }, ""},
        {"a number in exponent form", [&] { showText("x9.3e+18", true); },
         "step 1: content fault: shown value \"sceneLayer/text: x9.3e+18\": exponent \"sceneLayer/text\" shows \"x9.3e+18\": "
         "a number in exponent form at byte 3 at step 1 (dump-tree)"},
        {"a formatted amount below zero",
         [&] { showText(("Mindestauszahlung: " + kit::Utils::formatNumber(-499) + " Coins").c_str(), true); },
         "step 1: content fault: shown value \"sceneLayer/text: Mindestauszahlung: -499 Coins\": negative-number "
         "\"sceneLayer/text\" shows \"Mindestauszahlung: -499 Coins\": the formatted number \"-499\" is below zero at "
         "step 1 (dump-tree)"},
        {"a dash in a word", [&] { showText("Live-Show E-Mail Info", true); }, ""},
        {"a missing picture", [] { assetManager->getImageRect("nothing/here"); },
         "step 1: content fault: picture \"assets/res/nothing/here.png\": not found"},
        {"a question for a picture", [] { assetManager->imageExits("nothing/here"); }, ""},
        {"a picture the address rule refuses",
         [] { kit::RemoteSourceImage::create({.url = "http://avatars.example/1.png"}); }, ""},
        {"a missing sound", [] { soundManager->playSFX("no_such_sound"); },
         "step 1: content fault: sound \"no_such_sound\": no file assets/sounds/sfx/no_such_sound.mp3, in its pack "
         "or assets/res/no_such_sound.mp3"},
        {"a missing font", [] { engine::fontCatalog().resolve("NoSuchFace-Bold"); },
         "step 1: content fault: font \"NoSuchFace-Bold\": unknown font, drawn in DejaVu Sans"},
    };
    const std::string tree = (dataDir() / "tree.json").string();
    for (const auto& c : cases) {
        // Faults are kept outside the runner, so one left by the row before would be reported
        // again here and under the wrong name.
        engine::resetApp();
        // The fault is made before the runner exists, so the strict run must also find what was
        // reported before its first step.
        c.make();
        hooks_ = {.strictContent = true};
        EXPECT_EQ(run(fmt::format(R"([{{"action": "dump-tree", "file": "{}"}}])", tree)), c.failure) << c.what;
        EXPECT_EQ(engine::runtime().exitCode(), *c.failure ? 1 : 0) << c.what;
        runner_.reset();
        // Outside --strict-content the same run passes, the fault logged only.
        const std::size_t faults = engine::content::faults().size();
        hooks_ = {};
        EXPECT_EQ(run(fmt::format(R"([{{"action": "dump-tree", "file": "{}"}}])", tree)), "") << c.what;
        EXPECT_EQ(engine::content::faults().size(), faults) << c.what;
        runner_.reset();
    }
}

TEST_F(ScriptTest, AFaultAfterTheLastLookFailsTheStrictRunAtItsEnd) {
    hooks_ = {.strictContent = true};
    // The picture is asked for at 50 ms, after the only look and before the quit at 100 ms. Faults
    // therefore have to be checked once more when the run ends, and the message names the step
    // that was running then, the second.
    engine::runtime().performWithDelay(50,
                                       [](const engine::TimerEvent&) { assetManager->getImageRect("late/picture"); });
    EXPECT_EQ(run(R"([{"action": "expect", "text": "nothing", "not": true}, {"after": 100, "action": "quit"}])"),
              "step 2: content fault: picture \"assets/res/late/picture.png\": not found");
}

// Naming a picture as missing works both ways: its fault is forgiven, and the run fails if that
// fault does not turn up by the end. Other pictures and other kinds of fault are not covered by
// it.
TEST_F(ScriptTest, APictureMeantToBeMissingPassesTheStrictRunOnlyWhileItFails) {
    using engine::content::FaultKind;
    // Hides the Case of the whole file within this test, because a row here needs a list of faults
    // to report and not a script of its own.
    struct Case {
        const char* what;
        std::vector<std::pair<FaultKind, const char*>> faults;
        const char* failure;
    };
    const std::vector<Case> cases = {
        {"it fails, named with host and query", {{FaultKind::ContentPicture, "https://127.0.0.1:9/a/b.png?v=2"}}, ""},
        {"it fails as a remote picture", {{FaultKind::RemotePicture, "a/b.png"}}, ""},
        {"it came after all", {}, "step 2: the picture \"a/b.png\" meant to be missing never failed"},
        {"another picture fails", {{FaultKind::ContentPicture, "https://127.0.0.1:9/c.png"}},
         "step 2: content fault: content picture \"https://127.0.0.1:9/c.png\": not delivered"},
        {"a sound of that name is no picture", {{FaultKind::Sound, "a/b.png"}},
         "step 2: content fault: sound \"a/b.png\": not delivered"},
    };
    for (const auto& c : cases) {
        engine::resetApp();
        // Reported by hand and before the run, so no request is made and the outcome does not hang
        // on a server. The step that names the picture has to reach back to faults that are
        // already there.
        for (const auto& [kind, name] : c.faults) engine::content::reportFault(kind, name, "not delivered");
        hooks_ = {.strictContent = true};
        EXPECT_EQ(run(R"([{"action": "missing-pictures", "pictures": ["/a/b.png"]}, {"action": "quit"}])"), c.failure)
            << c.what;
        runner_.reset();
    }
}

// An overlay that shows one group on the top layer, and a teaser class.
class ScriptOverlay : public Overlay {
public:
    void init(const OverlayParams& params) override {
        view_ = engine::Group::create(engine::stage().topLayer().get());
        // The title comes from the step's "params", so finding the text on the stage proves that
        // they were passed on to init().
        engine::Text::create(view_.get(), {.text = params.data().value("title", "")});
    }
    void destroy() override {
        // view_ is null until init() has run, so an overlay that was built but not shown can be
        // destroyed as well.
        if (view_) view_->removeSelf();
    }

private:
    std::shared_ptr<engine::Group> view_;
};

// Writes its slug into the shown text, so that a script can tell which teaser was opened and
// whether it has gone again.
class ScriptTeaser : public Teaser {
public:
    explicit ScriptTeaser(const std::string& slug) : Teaser(slug) {
        engine::Text::create(view().get(), {.text = "teaser " + slug});
    }
    void inView(bool) override {}
};

// A screen of the runner's own per layout rule: a strict run fails at its
// look with that rule, and the screen that breaks none passes.
TEST_F(ScriptTest, AStrictRunFailsOnEachLayoutRule) {
    const auto& m = engine::displayMetrics();
    // The visible area begins at the screen origin and not at 0, so the edges are worked out from
    // the metrics. The rows place their objects by these edges and do not depend on one screen
    // size.
    const double left = m.screenOriginX, top = m.screenOriginY;
    const double right = left + m.actualContentWidth, bottom = top + m.actualContentHeight;
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Fetched again at each call, because the app is reset between rows and a pointer kept from an
    // earlier row could point to a layer that is gone.
    const auto layer = [] { return engine::stage().sceneLayer().get(); };
    const auto button = [&](const char* name, double x, double y) {
        auto b = engine::Rect::create(layer(), x, y, 40, 20);
        b->setName(name);
        // The listener is what makes the rectangle a button: the rules on covered and off-screen
        // buttons concern things that can be tapped.
        b->addTapListener([](const engine::TapEvent&) { return true; });
    };
    const auto text = [&](const char* shown, double x, double y) {
        auto t = engine::Text::create(layer(), {.text = shown, .x = x, .y = y, .fontSize = 12});
        t->setName(shown);
    };
    // Only the start of the message is given, up to the place on the screen, since the numbers
    // behind it depend on the metrics.
    struct LayoutCase {
        const char* what;
        std::function<void()> make;
        const char* failure;  // the start of it
    };
    // A button 40 wide with its centre on the right edge has 20 outside, hence "50 %". The list
    // starts at half height and is as tall as the whole screen, so its lower half lies below the
    // end.
    const std::vector<LayoutCase> cases = {
        {"a screen that breaks no rule",
         [&] {
             button("play", cx, cy);
             text("Spielen", cx, cy - 40);
         },
         ""},
        {"a button under a panel",
         [&] {
             button("sound", cx, cy);
             // Created after the button and so drawn above it; 120 x 60 around the same centre
             // hides the 40 x 20 button completely.
             engine::Rect::create(layer(), cx, cy, 120, 60)->setName("tabs");
         },
         "step 1: layout fault: covered \"sound\": sound at"},
        {"a button off the screen", [&] { button("roll", right, cy); },
         "step 1: layout fault: off-screen \"roll\": 50 % of roll at"},
        {"a list below the screen's end",
         [&] {
             engine::widgets::ScrollView::create(layer(), {.left = left, .top = cy, .width = 100, .height = bottom - top})
                 ->setName("history");
         },
         "step 1: layout fault: scroll-off-screen \"history\": the scroll view history at"},
        {"a text over a text",
         [&] {
             // At a font size of 12 the two lines are only 4 units apart, so their letters run
             // into each other. The text that is named in the message is the first one.
             text("Gültig am 31. Dezember", cx, cy);
             text("Möchtest du kaufen?", cx, cy + 4);
         },
         "step 1: layout fault: texts-overlap \"Gültig am 31. Dezember\""},
        {"a flat stand-in picture",
         [&] {
             auto block = engine::Picture::create(40, 40);
             // All bytes are set to the same value, which gives a picture of one flat colour. The
             // rule looks at what the picture holds, not at its name.
             std::fill(block->data(), block->data() + block->byteSize(), std::uint8_t{0xff});
             block->markDirty();
             const auto flat = engine::files().pathFor("flat.png", engine::BaseDir::Documents);
             // An ASSERT inside a lambda leaves only the lambda. The row then goes on with a
             // screen that lacks the picture, and fails again when the messages are compared.
             ASSERT_TRUE(flat && engine::writePicture(*block, *flat));
             auto image = engine::Image::create(layer(), "flat.png", engine::BaseDir::Documents, 20, 20);
             ASSERT_TRUE(image);
             image->setPosition(cx, cy);
             image->setName("prize");
         },
         "step 1: layout fault: placeholder \"prize\": a flat stand-in picture at"},
    };
    const std::string tree = (dataDir() / "tree.json").string();
    for (const auto& c : cases) {
        engine::resetApp();
        c.make();
        hooks_ = {.strictContent = true};
        const std::string failure = run(fmt::format(R"([{{"action": "dump-tree", "file": "{}"}}])", tree));
        // Compares as many characters as the expected start has. An empty start would match any
        // failure at all, so the line below checks the row that must pass once more in full.
        EXPECT_EQ(failure.substr(0, std::string(c.failure).size()), c.failure) << c.what << ": " << failure;
        if (!*c.failure) { EXPECT_EQ(failure, "") << c.what; }
        runner_.reset();
    }
}

struct OpenCase {
    const char* script;
    const char* failure;
};

// Covers the ways to a screen: an overlay by its registered path, a teaser by its folder and kind,
// and a lookup added from outside. Each opened view stands in a group named after its module path,
// which is what "under" relies on.
TEST_F(ScriptTest, AnOpenStepOpensRegisteredScreensByModulePath) {
    const std::vector<OpenCase> cases = {
        {R"([{"action": "open", "overlay": "src.view.scripttest.overlay", "params": {"title": "Opened"}},
             {"action": "expect", "trace": {"kind": "script", "open": "src.view.scripttest.overlay"}},
             {"action": "expect", "trace": {"kind": "overlay", "action": "show", "name": "src.view.scripttest.overlay"}},
             {"action": "expect", "text": "Opened", "under": "src.view.scripttest.overlay"}])",
         ""},
        {R"([{"action": "open", "overlay": "src.view.nothing.overlay"}])",
         "step 1: no overlay is registered as \"src.view.nothing.overlay\""},
        {R"([{"action": "open", "banner": "src.view.nothing.notification"}])",
         "step 1: no banner view is registered as \"src.view.nothing.notification\""},
        {R"([{"action": "open", "teaser": "src.view.events-v2.scripttest.LobbyTeaserClass", "params": {"slug": "t1"}},
             {"action": "expect", "trace": {"kind": "script", "open": "src.view.events-v2.scripttest.LobbyTeaserClass"}},
             {"action": "expect", "text": "teaser t1", "under": "src.view.events-v2.scripttest.LobbyTeaserClass"}])",
         ""},
        {R"([{"action": "open", "teaser": "src.view.events-v2.scripttest.LobbyTeaserClass", "params": {"slug": "t2"}},
             {"action": "open", "teaser": "src.view.events-v2.scripttest.LobbyTeaserClass", "close": true},
             {"action": "expect", "text": "teaser t2", "not": true}])",
         ""},
        {R"([{"action": "open", "teaser": "src.view.events-v2.scripttest.LobbyTeaserClass", "close": true}])",
         "step 1: no teaser \"src.view.events-v2.scripttest.LobbyTeaserClass\" is open"},
        // The folder has a lobby teaser only.
        {R"([{"action": "open", "teaser": "src.view.events-v2.scripttest.MainBarTeaserClass"}])",
         "step 1: no teaser is registered as \"src.view.events-v2.scripttest.MainBarTeaserClass\""},
        // A later registry's own lookup.
        {R"([{"action": "open", "teaser": "src.view.later.Teaser"},
             {"action": "expect", "text": "later", "under": "src.view.later.Teaser"}])",
         ""},
    };
    for (const auto& c : cases) {
        engine::resetApp();
        uiManager->overlays().add("src.view.scripttest.overlay", [] { return std::make_shared<ScriptOverlay>(); });
        // The folder name and the kind together make the module path
        // "src.view.events-v2.scripttest.LobbyTeaserClass". The same folder with
        // "MainBarTeaserClass" has no entry and must be refused.
        teaserClasses->add("scripttest", TeaserKind::Lobby,
                           [](const std::string& slug) { return std::make_shared<ScriptTeaser>(slug); });
        auto opener = std::make_unique<ScriptOpener>();
        opener->addTeaserLookup(
            [](const std::string& path, const nlohmann::json&, std::string&) -> std::optional<ScriptOpener::Built> {
                // An empty answer means that this path belongs to someone else, so that the opener
                // can report the path as unknown when nobody claims it.
                if (path != "src.view.later.Teaser") return std::nullopt;
                auto view = engine::Group::create();
                engine::Text::create(view.get(), {.text = "later"});
                // The second member is how the opener closes the view later. It holds its own
                // pointer to the group, so the group exists for as long as the opener might have
                // to close it.
                return ScriptOpener::Built{view, [view] { view->removeSelf(); }};
            });
        hooks_ = {.open = [&opener](const ScriptStep& step, std::string& what) { return opener->open(step, what); }};
        EXPECT_EQ(run(c.script), c.failure) << c.script;
        // The hook refers to `opener`, so the runner goes first. The opener then goes before the
        // next reset of the app, while the stage that its screens stand on is still there.
        runner_.reset();
        opener.reset();
    }
}

TEST_F(ScriptTest, AnOpenedTeaserStandsUnderTheBannersShownBeforeIt) {
    engine::resetApp();
    teaserClasses->add("scripttest", TeaserKind::Lobby,
                       [](const std::string& slug) { return std::make_shared<ScriptTeaser>(slug); });
    const auto& top = engine::stage().topLayer();
    // The banners are added before the teaser is opened. If the teaser were simply put on the top
    // of the layer it would cover them, so the opener has to place it below this group, which it
    // can know by its name.
    auto banners = engine::Group::create(top.get());
    banners->setName(NotificationLayer::kGroupName);
    auto opener = std::make_unique<ScriptOpener>();
    hooks_ = {.open = [&opener](const ScriptStep& step, std::string& what) { return opener->open(step, what); }};
    EXPECT_EQ(run(R"([{"action": "open", "teaser": "src.view.events-v2.scripttest.LobbyTeaserClass",
                       "params": {"slug": "t1"}}])"),
              "");
    int frame = -1;
    for (std::size_t i = 0; i < top->numChildren(); ++i) {
        if (top->child(i)->name() == "src.view.events-v2.scripttest.LobbyTeaserClass") frame = static_cast<int>(i);
    }
    ASSERT_GE(frame, 0);
    // Children with a lower index are drawn first, so a smaller index means that the teaser lies
    // beneath the banners.
    EXPECT_LT(frame, top->indexOf(*banners));
    runner_.reset();
    opener.reset();
    banners->removeSelf();
}

// An older teaser that shows its record's slug and counts its ends.
class ScriptLegacyTeaser : public LegacyTeaser {
public:
    std::shared_ptr<engine::Group> init(const nlohmann::json& record, const std::string&,
                                        LegacyTeaserFrame frame) override {
        view_ = engine::Group::create();
        engine::Text::create(view_.get(), {.text = "legacy " + record.value("slug", std::string())});
        // Tells the host that the teaser is ready to be seen. The script checks for the "show"
        // call in the trace, which would be missing without this.
        if (frame.show) frame.show({});
        return view_;
    }
    double getTeaserWidth() const override { return 100; }
    void destroy() override {
        // Counted before the view is looked at, so that each call to destroy() shows in `ends`,
        // even one without a view.
        ++ends;
        if (view_) view_->removeSelf();
    }
    int ends = 0;

private:
    std::shared_ptr<engine::Group> view_;
};

// Older teasers are built from a record that the event carries, so the step has to name the event
// and the kind in "params". An unknown module and an event without such a record give two
// different messages.
TEST_F(ScriptTest, AnOpenStepHostsAnOlderTeaserOfItsEventsRecord) {
    const std::vector<OpenCase> cases = {
        {R"([{"action": "open", "teaser": "src.view.eventsystem.nowhere.superteaser", "params": {"event": "spin-days", "kind": "superteaser"}}])",
         "step 1: no teaser is registered as \"src.view.eventsystem.nowhere.superteaser\""},
        {R"([{"action": "open", "teaser": "src.view.eventsystem.scripttest.superteaser", "params": {"event": "spin-days", "kind": "topteaser"}}])",
         "step 1: the teaser \"src.view.eventsystem.scripttest.superteaser\": the event \"spin-days\" lists no \"topteaser\" record"},
        {R"([{"action": "open", "teaser": "src.view.eventsystem.scripttest.superteaser", "params": {"event": "spin-days", "kind": "superteaser"}},
             {"action": "expect", "text": "legacy spin-days", "under": "legacy.src.view.eventsystem.scripttest.superteaser"},
             {"action": "expect", "trace": {"kind": "legacy", "call": "show", "module": "src.view.eventsystem.scripttest.superteaser"}},
             {"action": "open", "teaser": "src.view.eventsystem.scripttest.superteaser", "params": {"event": "spin-days", "kind": "superteaser"}}])",
         ""},
    };
    for (const auto& c : cases) {
        engine::resetApp();
        auto teaser = std::make_shared<ScriptLegacyTeaser>();
        // The factory gives out the same object at each opening, so `ends` adds up over both
        // openings and the test can read it from outside.
        legacyTeasers->addView("scripttest", "superteaser", [teaser] { return teaser; });
        // The event lists a record for "superteaser" and for no other kind. That is why asking for
        // "topteaser" finds the event and still fails.
        eventManager->refreshFromServer(nlohmann::json::array(
            {{{"slug", "spin-days"}, {"mobileTeasers", {{"superteaser", {{"slug", "spin-days"}}}}}}}));
        auto opener = std::make_unique<ScriptOpener>();
        opener->addTeaserLookup(&legacyTeaserLookup);
        hooks_ = {.open = [&opener](const ScriptStep& step, std::string& what) { return opener->open(step, what); }};
        EXPECT_EQ(run(c.script), c.failure) << c.script;
        if (c.failure[0] == '\0') { EXPECT_EQ(teaser->ends, 1) << "the second opening ends the first"; }
        runner_.reset();
        opener.reset();
        // The first end came from the second opening. The other comes only when the runner and the
        // opener are gone, so this check has to stand after both resets.
        if (c.failure[0] == '\0') { EXPECT_EQ(teaser->ends, 2) << "the runner's end ends the second"; }
    }
}

// An older teaser whose picture comes in after it was built, as a remote one does.
class LatePictureTeaser : public LegacyTeaser {
public:
    std::shared_ptr<engine::Group> init(const nlohmann::json&, const std::string&, LegacyTeaserFrame) override {
        view_ = engine::Group::create();
        // The timer holds the group weakly, so a teaser that is closed before the 200 ms are over
        // is neither kept alive by it nor filled after its end.
        std::weak_ptr<engine::Group> weak = view_;
        engine::runtime().performWithDelay(200, [weak](const engine::TimerEvent&) {
            if (auto view = weak.lock()) engine::Rect::create(view.get(), 0, 0, 200, 400);
        });
        return view_;
    }
    void destroy() override {
        if (view_) view_->removeSelf();
    }
    // Public so that the test can measure where the host has put the view.
    std::shared_ptr<engine::Group> view_;
};

TEST_F(ScriptTest, AHostedOlderTeaserFitsItsPlaceOnceItsPictureIsInAndGivesThePlaceBack) {
    engine::resetApp();
    auto teaser = std::make_shared<LatePictureTeaser>();
    legacyTeasers->addView("scripttest", "superteaser", [teaser] { return teaser; });
    eventManager->refreshFromServer(nlohmann::json::array(
        {{{"slug", "spin-days"}, {"mobileTeasers", {{"superteaser", {{"slug", "spin-days"}}}}}}}));
    // The lobby carousel's place: 100 x 200 at (20, 60).
    auto place = engine::Group::create(engine::stage().root().get());
    place->setName("src.view.events-v2.components.LobbyTeaserComponentClass");
    // Placed by its centre at (70, 160): x from 20 to 120 and y from 60 to 260, the numbers that
    // the bounds are checked against below.
    engine::Rect::create(place.get(), 70, 160, 100, 200);
    auto opener = std::make_unique<ScriptOpener>();
    opener->addTeaserLookup(&legacyTeaserLookup);
    hooks_ = {.open = [&opener](const ScriptStep& step, std::string& what) { return opener->open(step, what); }};
    // The look comes after 1000 ms, to leave time for the picture at 200 ms and for the host to
    // fit it. Fitting the view at the moment of opening would measure an empty group.
    EXPECT_EQ(run(R"([{"action": "open", "teaser": "src.view.eventsystem.scripttest.superteaser",
                       "params": {"event": "spin-days", "kind": "superteaser"}},
                      {"after": 1000, "action": "expect", "object": "legacy.src.view.eventsystem.scripttest.superteaser"}])"),
              "");
    ASSERT_TRUE(teaser->view_);
    const auto box = teaser->view_->contentBounds();
    // The picture is 200 x 400 and the place 100 x 200, so a scale of one half fills it exactly in
    // both directions. The half unit of tolerance is for rounding.
    EXPECT_NEAR(box.xMin, 20, 0.5);
    EXPECT_NEAR(box.xMax, 120, 0.5);
    EXPECT_NEAR(box.yMin, 60, 0.5);
    EXPECT_NEAR(box.yMax, 260, 0.5) << "the 200 x 400 picture shrunk to the place, not the empty view";
    EXPECT_FALSE(place->isVisible()) << "in place of what the place showed";
    runner_.reset();
    opener.reset();
    // The place was hidden while the teaser stood there. It must be visible again once the runner
    // and the opener are gone, or the lobby would keep a hole.
    EXPECT_TRUE(place->isVisible());
    place->removeSelf();
}

}  // namespace
