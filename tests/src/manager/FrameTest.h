/*
 * Sets up the screen frame with recording overlays and scenes, so tests can check the order in
 * which things are shown, hidden and reloaded. SetUp registers the test overlays under
 * "test.<tag>" and the three scene names, and the recorders append to the global gEvents while
 * trace lines go to gTrace and log lines to the fixture. A test normally calls startInLobby or
 * enterGame first; both clear gEvents, so that what follows is the test's own doing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/factory/base-overlay.h"
#include "tests/support/AppTest.h"

// Everything the screen frame's tests record, in order: "<overlay>.init",
// "<overlay>.destroy", "<overlay>.hidden" (its hide callback), scene hooks.
inline std::vector<std::string> gEvents;
// Raw trace lines, parsed only in traced(). Both lists are inline variables, so the test files
// including this header share one copy, and SetUp has to empty them between tests.
inline std::vector<std::string> gTrace;

// An overlay that logs its life cycle and otherwise leaves the work to BaseOverlay. Its public
// fields let a test see whether the same object was shown again: showings keeps counting and
// keptField keeps its value.
class RecordingOverlay : public BaseOverlay {
public:
    explicit RecordingOverlay(std::string tag) : tag_(std::move(tag)) {}

    // The event and the count come first, so a showing that fails is recorded too. The throw comes
    // after present(), which means the caller meets an exception from an overlay that has already
    // presented itself.
    void init(const OverlayParams& params) override {
        gEvents.push_back(tag_ + ".init");
        ++showings;
        BaseOverlay::init(params);
        present();
        if (failInit) throw std::runtime_error("broken screen");
    }
    void destroy() override {
        gEvents.push_back(tag_ + ".destroy");
        BaseOverlay::destroy();
    }

    bool failInit = false;
    int showings = 0;
    int keptField = 0;  // a field a showing sets and the next one still sees

private:
    std::string tag_;
};

// Derives from the hooks interface as well as the scene, so the frame's calls to the lobby end up
// in gEvents.
class LobbyScene : public engine::Scene, public LobbySceneHooks {
public:
    void enableLowProfile() override { gEvents.push_back("lobby.lowProfile"); }
    void disableLowProfile() override { gEvents.push_back("lobby.normalProfile"); }
    void setIntroAnimationEndCallback(std::function<void()> callback) override {
        gEvents.push_back("lobby.introCallback");
        // The callback is only kept, not run; a test calls intro itself to play the end of the
        // animation.
        intro = std::move(callback);
    }
    std::function<void()> intro;
};

// Records web view calls with their arguments in the text, so "web.show(true)" and
// "web.show(false)" can be told apart in an order check.
class GameScene : public engine::Scene, public GameWebViewSceneHooks {
public:
    void create(const nlohmann::json& params) override { created = params; }
    void hideWebView() override { gEvents.push_back("web.hide"); }
    void showWebView(bool overwriteHidden) override {
        gEvents.push_back(overwriteHidden ? "web.show(true)" : "web.show(false)");
    }
    void reloadContent() override { gEvents.push_back("web.reload"); }
    void reloadFullSceneWithUrl(const std::string& url, const std::string& slug) override {
        gEvents.push_back("web.reloadFull " + url + " " + slug);
    }
    nlohmann::json created;
};

class FrameTest : public AppTest {
protected:
    // The base set-up runs first because the registrations below need the app's managers. Observer
    // and sink are installed before them, so lines written during registration are caught too.
    void SetUp() override {
        AppTest::SetUp();
        gEvents.clear();
        gTrace.clear();
        engine::trace::setObserver([](const std::string& line) { gTrace.push_back(line); });
        // The sink captures this fixture, so TearDown must put the previous one back; otherwise a
        // later log line would write into a destroyed object.
        previousSink_ = engine::log::setSink([this](engine::log::Level, std::string_view m) { logLines.emplace_back(m); });
        for (const char* tag : {"a", "b", "c", "d", "fail"}) {
            std::string path = std::string("test.") + tag;
            uiManager->overlays().add(path, [tag] {
                auto overlay = std::make_shared<RecordingOverlay>(tag);
                // Only the overlay tagged "fail" throws in init; a to d behave normally.
                overlay->failInit = std::string(tag) == "fail";
                return overlay;
            });
        }
        auto& registry = engine::scenes().registry();
        registry.add(kMainLobbyScene, [] { return std::make_unique<LobbyScene>(); });
        registry.add(kGameWebViewScene, [] { return std::make_unique<GameScene>(); });
        registry.add(kLoginScene, [] { return std::make_unique<engine::Scene>(); });
    }
    // Trace and log are unhooked before the base tears the app down, so nothing from that phase
    // reaches this fixture.
    void TearDown() override {
        engine::trace::setObserver(nullptr);
        engine::log::setSink(previousSink_);
        AppTest::TearDown();
    }

    // Gives null if the object under that path is not a RecordingOverlay.
    static std::shared_ptr<RecordingOverlay> overlay(const std::string& tag) {
        return std::dynamic_pointer_cast<RecordingOverlay>(uiManager->overlays().get("test." + tag));
    }
    // The overlays' own events, without the scenes' hooks.
    static std::vector<std::string> overlayEvents() {
        std::vector<std::string> out;
        for (auto& e : gEvents) {
            if (!e.starts_with("lobby.") && !e.starts_with("web.")) out.push_back(e);
        }
        return out;
    }
    // The tag is captured by value, so the callback may outlive the caller's string.
    static std::function<void()> hidden(const std::string& tag) {
        return [tag] { gEvents.push_back(tag + ".hidden"); };
    }
    // The main lobby as the casino start leaves it, without a running block.
    static void startInLobby() {
        uiManager->start();
        engine::runtime().stepFrame();
        engine::runtime().stepFrame();
        gEvents.clear();
    }
    // The game start is counted before the web view opens, and the fade-in is skipped, so two
    // frames are enough here.
    static void enterGame() {
        dataManager->increaseGameStarts();
        uiManager->showWebView({.link = "https://games.test/slot", .ignoreFadeIn = true, .gameId = "slot-one"});
        engine::runtime().stepFrame();
        engine::runtime().stepFrame();
        gEvents.clear();
    }
    // Matches one line on all three fields together. Parsing is told not to throw, and a key
    // missing from a line's object reads as an empty string.
    static bool traced(const std::string& kind, const std::string& action, const std::string& name) {
        for (auto& line : gTrace) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.value("kind", "") == kind && j.value("action", "") == action && j.value("name", "") == name) return true;
        }
        return false;
    }
    bool logged(const std::string& part) const {
        for (auto& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> logLines;

private:
    engine::log::Sink previousSink_;
};
