// The app's start-up, headless on the real clock against the in-process test
// server: the time from the start to the splash's first frame, to the
// "config" answer and to the main lobby's entry, each beside the sum of the
// fixed waits the start-up and casino-start steps themselves ask on the way.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DisplaySetup.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/net/NetSettings.h"
#include "engine/net/TlsTrust.h"
#include "engine/render/RenderStage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "main.h"
#include "src/init/initAppEnvironment.h"
#include "src/init/initAppLogin.h"
#include "src/init/initAppStartup.h"
#include "src/init/initAppVuzidiStartup.h"
#include "testserver/server.h"

namespace {

using Clock = std::chrono::steady_clock;

// The start-up steps up to the one that shows the splash (1) and the one
// that asks for the config (3); the casino start's step after which the
// lobby is entered.
constexpr int kSplashStep = 1;
constexpr int kConfigStep = 3;
constexpr int kStartupSteps = 8;
constexpr int kLobbyCasinoStep = 10;
constexpr const char* kLobbyScene = "src.view.scenes.mainLobby";

struct Marks {
    Clock::time_point start;
    double splashShownMs = -1, splashFrameMs = -1, configMs = -1, lobbyMs = -1;
    std::string scenesShown;  // told when the lobby never comes
};
Marks gMarks;

double sinceStart() { return std::chrono::duration<double, std::milli>(Clock::now() - gMarks.start).count(); }

void observe(const std::string& line) {
    auto entry = nlohmann::json::parse(line, nullptr, false);
    if (!entry.is_object()) return;
    const std::string kind = entry.value("kind", "");
    const std::string name = entry.value("name", "");
    if (kind == "overlay" && name == "src.view.scenes.splash" && gMarks.splashShownMs < 0) {
        gMarks.splashShownMs = sinceStart();
    } else if (kind == "service" && entry.value("path", "") == "config" && gMarks.configMs < 0) {
        gMarks.configMs = sinceStart();
    } else if (kind == "scene" && entry.value("action", "") == "show") {
        gMarks.scenesShown += " " + name;
        if (name != kLobbyScene || gMarks.lobbyMs >= 0) return;
        gMarks.lobbyMs = sinceStart();
        engine::runtime().requestExit(0);
    }
}

void report(const char* what, double ms, double waitsMs) {
    if (ms < 0) {
        std::printf("%-26s not reached (fixed waits %.0f ms)\n", what, waitsMs);
        return;
    }
    std::printf("%-26s %8.1f ms, fixed waits %5.0f ms, ratio %.2f, beyond the waits %.1f ms\n", what, ms, waitsMs,
                ms / waitsMs, ms - waitsMs);
}

}  // namespace

int main() {
    engine::log::setMinimumLevel(engine::log::Level::Warn);
    testserver::Options options;
    options.log = [](std::string_view) {};
    testserver::Server server(options);
    server.start();

    std::string pattern = (std::filesystem::temp_directory_path() / "glimmora-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const std::filesystem::path work = pattern;
    auto& files = engine::files();
    files.setResourceDir(GLIMMORA_APP_RESOURCE_DIR);
    if (!files.useDataDir(work / "data")) return 1;
    // The trace is how the marks are read; its lines go to a file as in a traced run.
    if (!engine::trace::open((work / "trace.jsonl").string())) return 1;
    engine::trace::setObserver(&observe);
    if (!engine::net::setExtraCaFile(testserver::Server::caFile())) return 1;

    auto& rt = engine::runtime();
    rt.useSystemDeviceClock();
    engine::setTimeZone("");
    engine::setDisplayMetrics(displayMetricsFor(1280, 720));
    engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
    engine::RenderStage renderStage(renderer, [] {}, [](const engine::FrameEvent&, bool) {
        if (gMarks.splashShownMs >= 0 && gMarks.splashFrameMs < 0) gMarks.splashFrameMs = sinceStart();
    });
    renderStage.setDrawing(false);  // headless, as `--headless` runs

    // The app starts reading the authorities at launch, a few milliseconds
    // before its start-up; here with the start, so none of the reading is
    // hidden before the figures begin.
    gMarks.start = Clock::now();
    engine::net::prepareTrustedAuthorities();
    initAppEnvironment->serverOverride = server.url("/");
    entry::main();
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    rt.runRealtime(15000);
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationExit, {}});

    // The fixed waits: the start-up's first wait and one per step, the
    // login's check after the heartbeat, the casino start's first wait and
    // one per step.
    const double startupWait = static_cast<double>(InitAppStartup::kStepDelayMs);
    const double casinoWait = static_cast<double>(InitAppVuzidiStartup::kStepDelayMs);
    std::printf("start-up headless on the real clock against the in-process test server\n");
    report("splash's first frame", gMarks.splashFrameMs, startupWait * (1 + kSplashStep));
    report("\"config\" answered", gMarks.configMs, startupWait * (1 + kConfigStep));
    report("main lobby entered", gMarks.lobbyMs,
           startupWait * (1 + kStartupSteps) + InitAppLogin::kFirstStartCheckDelayMs + casinoWait * (1 + kLobbyCasinoStep));

    engine::trace::setObserver(nullptr);
    engine::trace::close();
    engine::GlobalRegistry::destroyAll();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    if (gMarks.lobbyMs < 0) std::printf("scenes shown:%s\n", gMarks.scenesShown.c_str());
    return gMarks.lobbyMs >= 0 ? 0 : 1;
}
