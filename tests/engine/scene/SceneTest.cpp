/*
 * Drives scene changes one frame at a time and checks which scene callbacks run, in what order and
 * at what clock time. Recorder scenes registered under two paths write their callbacks to the
 * fixture's log, while trace lines go to a global list. A test usually calls open() to start from
 * a settled scene with an empty log, requests a change, then steps the runtime, because a
 * requested change is applied only in a frame. Frames last 1000/60 ms, so the step after open()
 * ends at 33.33 ms and is logged as 33.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/AppTest.h"

using namespace engine;

namespace {

// Filled by the observer set in SetUp and emptied there, so one test never reads the lines of
// another.
std::vector<std::string> gTrace;

// Writes "<short name>.<event>" to a shared log, with the clock.
class Recorder : public Scene {
public:
    // Keeps a reference to the log, which must outlive every Recorder that can still report an
    // event.
    Recorder(std::string tag, std::vector<std::string>& log) : tag_(std::move(tag)), log_(log) {}
    ~Recorder() override = default;

    void create(const nlohmann::json& params) override {
        note("create");
        // `given` stays 0 when the params are no object or hold no "level".
        if (params.is_object()) given = params.value("level", 0);
        // Calling a local copy keeps the callable alive while it runs, even if it replaces
        // onCreate on this scene.
        std::function<void(Recorder&)> build = onCreate;
        if (build) build(*this);
    }
    void show(ScenePhase p, const nlohmann::json&) override { note(p == ScenePhase::Will ? "showWill" : "showDid"); }
    void hide(ScenePhase p) override { note(p == ScenePhase::Will ? "hideWill" : "hideDid"); }
    void destroy() override { note("destroy"); }

    int given = 0;
    std::function<void(Recorder&)> onCreate;

private:
    void note(const char* what) { log_.push_back(fmt::format("{}.{}@{:.0f}", tag_, what, runtime().getTimer())); }
    std::string tag_;
    std::vector<std::string>& log_;
};

class SceneTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        gTrace.clear();
        trace::setObserver([](const std::string& line) { gTrace.push_back(line); });
        for (const char* tag : {"a", "b"}) {
            // The factory reads the fixture's onCreate when a scene is made, not here, so a test
            // can set the hook any time before its first gotoScene. The hook goes to scenes of
            // both paths.
            scenes().registry().add(std::string("src.view.scenes.") + tag, [this, tag] {
                auto scene = std::make_unique<Recorder>(tag, log);
                if (onCreate) scene->onCreate = onCreate;
                return scene;
            });
        }
    }
    void TearDown() override {
        // Dropped before the base class tears down, so nothing traced from there on reaches
        // gTrace.
        trace::setObserver(nullptr);
        AppTest::TearDown();
    }

    // Opens `path` without an effect and clears the log.
    void open(const std::string& path) {
        scenes().gotoScene(path);
        // This frame applies the change. Without an effect all its phases run within the one
        // frame, so clearing the log afterwards leaves no late events.
        runtime().stepFrame();
        log.clear();
    }
    // The path must name a scene that exists now: findScene gives null for a removed one, and the
    // result is dereferenced unchecked.
    Group& view(const std::string& path) { return *scenes().findScene(path)->view(); }

    std::vector<std::string> log;
    std::function<void(Recorder&)> onCreate;
};

TEST_F(SceneTest, FadeRunsThePhasesAroundTheEffect) {
    open("src.view.scenes.a");
    scenes().gotoScene("src.view.scenes.b",
                       {.effect = "fade", .timeMs = 500, .params = sceneParams({{"level", 7}})});
    EXPECT_TRUE(log.empty());  // applied at the frame's scene stage
    runtime().stepFrame();     // 33 ms: the change starts
    EXPECT_EQ(log, (std::vector<std::string>{"b.create@33", "a.hideWill@33", "b.showWill@33"}));
    // The cast holds because both registered factories make Recorders.
    EXPECT_EQ(static_cast<Recorder*>(scenes().findScene("src.view.scenes.b"))->given, 7);

    // The 500 ms are split into 250 out, then 250 in. Here 150 / 250 is done, so the old view has
    // alpha 1 - 0.6 = 0.4. At 433 ms the new one is 150 ms into its half, at 0.6.
    runtime().advance(150);  // 183 ms: the old scene fading out
    EXPECT_NEAR(view("src.view.scenes.a").alpha(), 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(view("src.view.scenes.b").alpha(), 0);
    runtime().advance(250);  // 433 ms: the new one fading in
    EXPECT_DOUBLE_EQ(view("src.view.scenes.a").alpha(), 0);
    EXPECT_NEAR(view("src.view.scenes.b").alpha(), 0.6, 1e-9);
    // The old scene counts as current until the effect has ended.
    EXPECT_EQ(scenes().currentSceneName(), "src.view.scenes.a");

    runtime().advance(100);  // 533 ms: done
    EXPECT_EQ(log, (std::vector<std::string>{"b.create@33", "a.hideWill@33", "b.showWill@33", "a.hideDid@533",
                                             "b.showDid@533"}));
    EXPECT_EQ(scenes().currentSceneName(), "src.view.scenes.b");
    // The old view is hidden and gets its alpha back, so it would not be transparent when shown
    // again.
    EXPECT_FALSE(view("src.view.scenes.a").isVisible());
    EXPECT_DOUBLE_EQ(view("src.view.scenes.a").alpha(), 1);
    EXPECT_DOUBLE_EQ(view("src.view.scenes.b").alpha(), 1);
    ASSERT_FALSE(gTrace.empty());
    auto last = nlohmann::json::parse(gTrace.back());
    EXPECT_EQ(last["kind"], "scene");
    EXPECT_EQ(last["name"], "src.view.scenes.b");
    EXPECT_EQ(last["effect"], "fade");
}

TEST_F(SceneTest, SlideMovesTheViewsAcrossTheContentWidth) {
    DisplayMetrics m;
    m.contentWidth = 320;
    m.contentHeight = 568.888;
    setDisplayMetrics(m);
    open("src.view.scenes.a");
    scenes().gotoScene("src.view.scenes.b", {.effect = "slideLeft", .timeMs = 400});
    runtime().stepFrame();
    runtime().advance(100);
    // A quarter of the 400 ms has passed, so both views have moved 80 of 320 to the left: the new
    // one from 320 to 240, the old one from 0 to -80.
    EXPECT_DOUBLE_EQ(view("src.view.scenes.b").x(), 320 * 0.75);
    EXPECT_DOUBLE_EQ(view("src.view.scenes.a").x(), -320 * 0.25);
    runtime().advance(300);
    EXPECT_DOUBLE_EQ(view("src.view.scenes.b").x(), 0);
}

TEST_F(SceneTest, TapHandlerThatChangesSceneAndRemovesItself) {
    onCreate = [](Recorder& scene) {
        // The hook also runs for scene b, which must get no button.
        if (scene.name() != "src.view.scenes.a") return;
        auto button = Rect::create(scene.view().get(), 40, 40, 20, 20);
        // The button owns its listener, so capturing a shared_ptr to itself would form a cycle
        // that keeps it alive. The weak one is locked only for the removal.
        button->addTapListener([button = std::weak_ptr<Rect>(button)](const TapEvent&) {
            scenes().gotoScene("src.view.scenes.b");
            if (auto self = button.lock()) self->removeSelf();
            return true;
        });
        button->setName("go");
    };
    open("src.view.scenes.a");
    auto button = view("src.view.scenes.a").findByName("go");
    ASSERT_TRUE(button);
    EXPECT_TRUE(input::tap(*button));
    EXPECT_TRUE(button->isRemoved());
    // The handler's gotoScene is only a request, so scene a stays current until the next frame.
    EXPECT_EQ(scenes().currentSceneName(), "src.view.scenes.a");
    input::tap(*button);  // a second tap finds nothing there
    runtime().stepFrame();
    EXPECT_EQ(scenes().currentSceneName(), "src.view.scenes.b");
    EXPECT_EQ(log, (std::vector<std::string>{"b.create@33", "a.hideWill@33", "b.showWill@33", "a.hideDid@33",
                                             "b.showDid@33"}));
}

TEST_F(SceneTest, UnknownPathOpensNothingAndIsLogged) {
    open("src.view.scenes.a");
    std::vector<std::string> warnings;
    auto previous = log::setSink([&](log::Level level, std::string_view m) {
        if (level == log::Level::Warn) warnings.emplace_back(m);
    });
    scenes().gotoScene("src.view.scenes.nowhere", {.effect = "fade"});
    runtime().advance(1000);
    // The sink refers to the local `warnings` and so must be replaced before that goes out of
    // scope.
    log::setSink(previous);
    EXPECT_EQ(scenes().currentSceneName(), "src.view.scenes.a");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("src.view.scenes.nowhere"), std::string::npos);
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, RemoveSceneDestroysItAndWaitsForARunningChange) {
    open("src.view.scenes.a");
    // Holds the view itself, since a lookup by path finds nothing once the scene is destroyed.
    auto aView = scenes().findScene("src.view.scenes.a")->view();
    scenes().gotoScene("src.view.scenes.b", {.effect = "crossFade", .timeMs = 200});
    runtime().stepFrame();
    scenes().removeScene("src.view.scenes.a");  // it is fading out
    EXPECT_FALSE(aView->isRemoved());
    runtime().advance(250);
    EXPECT_TRUE(aView->isRemoved());
    EXPECT_EQ(scenes().findScene("src.view.scenes.a"), nullptr);
    // The removal waits for the effect to end: 33.33 + 200 gives 233, though the clock has by now
    // gone on to 283.
    EXPECT_EQ(log.back(), "a.destroy@233");

    // Scenes are not recycled: going back makes a new one.
    scenes().gotoScene("src.view.scenes.a");
    runtime().stepFrame();
    // A change without an effect logs five events (create, hideWill, showWill, hideDid, showDid),
    // so the fifth from the end is the create. Its frame ends at 283.33 + 16.67 = 300.
    EXPECT_EQ(log[log.size() - 5], "a.create@300");
    // No change is running now, so the removal takes effect at once and leaves no current scene.
    scenes().removeScene("src.view.scenes.a");
    EXPECT_EQ(scenes().currentScene(), nullptr);
}

TEST_F(SceneTest, DisplayMetricsAreSetAndComeBackAtReset) {
    DisplayMetrics m;
    m.contentWidth = 320;
    m.contentHeight = 568.888;
    m.safeArea.left = 44;
    m.orientation = "portrait";
    setDisplayMetrics(m);
    EXPECT_DOUBLE_EQ(displayMetrics().contentHeight, 568.888);
    // The orientation is also passed on to the runtime's device data.
    EXPECT_EQ(runtime().device().orientation, "portrait");
    runtime().reset();
    EXPECT_DOUBLE_EQ(displayMetrics().safeArea.left, 0);
    EXPECT_DOUBLE_EQ(displayMetrics().contentHeight, 320);
}

}  // namespace
