#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/shell/AppOptions.h"
#include "app/script/BarEntryHosting.h"
#include "app/script/PjpFeatureBarHosting.h"
#include "app/shell/DisplaySetup.h"
#include "app/checks/LayoutAllowances.h"
#include "app/script/LegacyTeaserHosting.h"
#include "app/script/LobbyItemHosting.h"
#include "app/checks/ScreenList.h"
#include "app/script/ScriptOpen.h"
#include "app/script/ServerClockPeer.h"
#include "app/script/ScriptRunner.h"
#include "app/script/SpendPresser.h"
#include "app/script/TeaserDisplayHosting.h"
#include "app/checks/TreeDump.h"
#include "engine/audio/Audio.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/net/NetSettings.h"
#include "engine/net/TlsTrust.h"
#include "engine/platform/alerts/Alerts.h"
#include "engine/platform/native/WebView.h"
#include "engine/platform/overlay/NativeOverlay.h"
#include "engine/platform/store/SandboxStore.h"
#include "engine/platform/url/UrlOpener.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureIo.h"
#include "engine/render/RenderStage.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DisplayMetrics.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/FontCatalog.h"
#include "engine/window/Window.h"
#include "app_config.h"
#include "main.h"
#include "src/init/initAppEnvironment.h"
#include "src/manager/connectionmanager/SpendCalls.h"
#include "src/manager/dataManager.h"
#include "src/view/scenes/mainLobby.h"

#ifndef GLIMMORA_RESOURCE_DIR
#define GLIMMORA_RESOURCE_DIR "assets"
#endif

namespace {

// The stage as drawn, with the native web views and text fields over it as a
// window shows them. The fields go on a copy: the renderer keeps its frame for the next
// picture when nothing changed.
bool writeScreenshot(engine::Renderer& renderer, const std::string& file) {
    renderer.renderIfChanged(*engine::stage().root());
    auto picture = renderer.frame()->copy();
    if (!picture) return false;
    engine::platform::drawWebViews(*picture, renderer.viewport());
    engine::platform::drawTextFields(*picture, renderer.viewport());
    return engine::writePicture(*picture, file);
}

// Pictures of a run taken every `everyMs` of app time into a folder.
struct ScreenshotSeries {
    std::string dir;
    std::int64_t everyMs = 0;
    double nextMs = 0;
    int count = 0;

    void onFrame(const engine::FrameEvent& event, engine::Renderer& renderer) {
        if (everyMs <= 0 || event.timeMs < nextMs) return;
        nextMs = event.timeMs + static_cast<double>(everyMs);
        // A frame the virtual clock ran through was not drawn.
        renderer.renderIfChanged(*engine::stage().root());
        auto path = std::filesystem::path(dir) / fmt::format("shot-{:08d}.png", static_cast<long long>(event.timeMs));
        if (engine::writePicture(*renderer.frame(), path)) ++count;
    }
};

// The steps of --script FILE; nothing (reported) when the file is unreadable
// or a step is malformed.
std::optional<std::vector<ScriptStep>> readScript(const std::string& file) {
    auto text = engine::files().readPath(file);
    if (!text) {
        std::fprintf(stderr, "glimmora: cannot read the script %s\n", file.c_str());
        return std::nullopt;
    }
    std::string error;
    auto steps = parseScript(*text, error);
    if (!steps) std::fprintf(stderr, "glimmora: script %s: %s\n", file.c_str(), error.c_str());
    return steps;
}

// The layout allowances of the script's run: the lines of its folder's
// layout-allowances.jsonl for the script's name at the run's screen size.
// Nothing when the folder has no such file; a malformed line is reported and
// ends the run before it starts.
std::optional<std::vector<LayoutAllowance>> readLayoutAllowances(const std::string& scriptFile,
                                                                 const std::string& size) {
    const std::filesystem::path script(scriptFile);
    const auto file = script.parent_path() / "layout-allowances.jsonl";
    auto text = engine::files().readPath(file);
    if (!text) return std::vector<LayoutAllowance>{};
    std::vector<std::string> errors;
    auto allowances = parseLayoutAllowances(*text, script.stem().string(), size, errors);
    for (const auto& error : errors) std::fprintf(stderr, "glimmora: %s: %s\n", file.c_str(), error.c_str());
    if (!errors.empty()) return std::nullopt;
    return allowances;
}

bool writeText(const std::string& path, const std::string& text) {
    if (engine::files().writePath(path, text)) return true;
    std::fprintf(stderr, "glimmora: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseAppOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "glimmora: %s\n%s", error.c_str(), appUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(appUsage(), stdout);
        return 0;
    }
    if (options->listSpends) {
        for (auto path : spendcalls::paths()) std::printf("%.*s\n", static_cast<int>(path.size()), path.data());
        return 0;
    }
    if (options->listScreens) options->headless = true;

    // Read while the rest starts: the splash's first request needs them.
    engine::net::prepareTrustedAuthorities();
    auto& files = engine::files();
    files.setResourceDir(options->resourceDir.empty() ? GLIMMORA_RESOURCE_DIR : options->resourceDir);
    // The same for the fonts: the splash's first text needs them.
    engine::prepareFonts();
    // Running on with nothing stored would lose every setting and session.
    if (!options->dataDir.empty() && !files.useDataDir(options->dataDir)) {
        std::fprintf(stderr, "glimmora: the data folder %s cannot be created or written\n", options->dataDir.c_str());
        return 1;
    }
    if (!options->traceFile.empty() && !engine::trace::open(options->traceFile)) return 1;

    if (!options->caFile.empty() && !engine::net::setExtraCaFile(options->caFile)) {
        std::fprintf(stderr, "glimmora: %s holds no certificate\n", options->caFile.c_str());
        return 2;
    }
    if (!options->serverUrl.empty() && AppConfig::hostOf(options->serverUrl).empty()) {
        std::fprintf(stderr, "glimmora: %s is not a server address\n", options->serverUrl.c_str());
        return 2;
    }
    engine::platform::alerts().setHeadlessAnswer(options->alertAnswer);
    engine::platform::setSandboxPrices(options->storePrices);
    std::optional<std::vector<ScriptStep>> steps;
    std::optional<std::vector<LayoutAllowance>> allowances;
    if (!options->scriptFile.empty()) {
        steps = readScript(options->scriptFile);
        if (!steps) return 1;
        allowances = readLayoutAllowances(options->scriptFile, fmt::format("{}x{}", options->width, options->height));
        if (!allowances) return 1;
    }

    auto& rt = engine::runtime();
    rt.useSystemDeviceClock();
    engine::setTimeZone("");

    engine::setDisplayMetrics(displayMetricsFor(options->width, options->height));
    engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));

    std::unique_ptr<engine::Window> window;
    if (!options->headless) {
        if (engine::displayAvailable()) {
            window = engine::Window::open({"glimmora", options->width, options->height, true});
        } else {
            engine::log::info("no display: running headless");
        }
    }
    // Sound and the system browser belong to a person at a window; a
    // headless run records its sounds and opens nothing.
    if (window) {
        if (!engine::useSystemAudio()) engine::log::info("no audio device: sounds are recorded, not played");
        engine::platform::urls().setLauncher(engine::platform::makeXdgOpenLauncher());
        window->setViewport(renderer.viewport());
        window->setResizeListener([&renderer, &window](int w, int h) {
            engine::setDisplayMetrics(displayMetricsFor(w, h));
            renderer.setViewport(engine::Viewport::fromMetrics(engine::displayMetrics()));
            window->setViewport(renderer.viewport());
        });
    }

    // Web views show the pages they load, in the window and in a headless
    // run's pictures alike.
    engine::platform::webViews().setFetchesPages(true);

    ScreenshotSeries series{options->screenshotDir, options->screenshotEveryMs};
    engine::RenderStage renderStage(
        renderer, [&window] { if (window) window->pumpEvents(); },
        [&](const engine::FrameEvent& event, bool drawn) {
            if (drawn && window) window->present(*renderer.frame());
            series.onFrame(event, renderer);
        });
    // Headless runs draw only for the pictures they were asked for.
    renderStage.setDrawing(window || series.everyMs > 0);

    // The spend replays: the player presses back and taps the leaving
    // controls while a spend is unanswered; the screen must stay.
    if (options->backDuringSpends) spendpresser::install();

    // The script watches the trace from before the app's first line.
    std::unique_ptr<ScriptRunner> script;
    std::unique_ptr<ScriptOpener> opener;
    if (steps) {
        opener = std::make_unique<ScriptOpener>();
        opener->addTeaserLookup(&legacyTeaserLookup);
        opener->addTeaserLookup(&lobbyItemLookup);
        opener->addTeaserLookup(&teaserDisplayLookup);
        opener->addTeaserLookup(&barEntryLookup);
        opener->addTeaserLookup(&pjpFeatureBarLookup);
        ScriptHooks hooks{options->serverUrl,
                          [&renderer](const std::string& file) { return writeScreenshot(renderer, file); },
                          [&opener](const ScriptStep& step, std::string& what) { return opener->open(step, what); },
                          options->strictContent, allowances ? std::move(*allowances) : std::vector<LayoutAllowance>{},
                          options->lenient};
        hooks.shownScreens = &shownScreens;
        script = std::make_unique<ScriptRunner>(std::move(*steps), std::move(hooks));
        script->start();
    }

    // The app itself: its environment now, its start on "applicationStart".
    initAppEnvironment->serverOverride = options->serverUrl;
    // The edition is a run option: every edition question reads this id from the first step on.
    if (!options->bundleId.empty()) dataManager->setDefaultBundleId(options->bundleId);
    entry::main();
    if (options->listScreens) {
        // The lobby scene is registered by the casino start, which a listing does not run.
        registerMainLobbyScene(engine::scenes().registry());
        for (const auto& screen : listedScreens()) std::printf("%s\n", screen.c_str());
        engine::scenes().reset();
        engine::GlobalRegistry::destroyAll();
        rt.reset();
        return 0;
    }
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    const auto wallStart = std::chrono::steady_clock::now();
    int code = 0;
    if (options->virtualClock) {
        ServerClockPeer peer(options->serverUrl);
        code = rt.runVirtual(options->runForMs,
                             [&peer](std::int64_t nowUs, std::int64_t targetUs) { return peer.bound(nowUs, targetUs); });
    } else {
        code = rt.runRealtime(options->runForMs);
    }
    if (script) {
        const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::fprintf(stderr, "glimmora: the run took %.1f s of app time and %.1f s of wall time (%s clock)\n",
                     rt.getTimer() / 1000, wallSeconds, options->virtualClock ? "virtual" : "real");
        std::fprintf(stderr, "glimmora: at most %zu display objects were alive at once\n",
                     engine::mostDisplayObjectsAlive());
    }
    if (script && !script->finished()) {
        std::fprintf(stderr, "glimmora: the run ended before script step %d\n", script->stepsDone() + 1);
        code = 1;
    }

    if (!options->screenshotFile.empty() && !writeScreenshot(renderer, options->screenshotFile) && code == 0) code = 1;
    if (!options->dumpTreeFile.empty() &&
        !writeText(options->dumpTreeFile, displayTreeJson(*engine::stage().root()).dump(2) + "\n") && code == 0)
        code = 1;

    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationExit, {}});
    if (options->backDuringSpends) spendpresser::uninstall();
    script.reset();
    opener.reset();
    engine::trace::close();
    // The scenes go before the engine's own modules do: a scene left open
    // (a slot game with its side bar) cancels its transitions as it goes.
    engine::scenes().reset();
    // The managers go while the runtime they registered with still lives.
    engine::GlobalRegistry::destroyAll();
    // What is still registered (an overlay left open keeps its tween group
    // in its own looping timers) goes while the engine's modules all live,
    // not in the order the process ends its statics.
    rt.reset();
    return code;
}
