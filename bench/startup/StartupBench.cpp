// The app's start-up, headless on the real clock against the in-process test
// server: every step from the launch to the main lobby and on to the casino
// start's end (the start-up sequence with its "config" and "init" calls, the
// login, the casino start's 22 steps, the pack steps on the way), each beside
// the waits the steps themselves ask for. The rows are read from the trace
// as it is written, on the wall clock.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/shell/DisplaySetup.h"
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
#include "engine/text/FontCatalog.h"
#include "main.h"
#include "src/init/initAppEnvironment.h"
#include "src/init/initAppLogin.h"
#include "src/init/initAppStartup.h"
#include "src/init/initAppVuzidiStartup.h"
#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/view/scenes/mainLobby.h"
#include "testserver/server.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr const char* kLobbyScene = "src.view.scenes.mainLobby";
constexpr int kStartupSteps = 8;
// The casino start's step that enters the lobby, and the one that runs the
// event-asset check.
constexpr int kLobbyCasinoStep = 10;
constexpr int kEventAssetsCasinoStep = 6;

// One trace line as it was written: the wall time since the launch.
struct Mark {
    double ms;
    json line;
};

struct Marks {
    Clock::time_point start;
    std::vector<Mark> lines;
    bool done = false;
};
Marks gMarks;

double sinceStart() { return std::chrono::duration<double, std::milli>(Clock::now() - gMarks.start).count(); }

std::string text(const json& line, const char* key) {
    const auto it = line.find(key);
    return it != line.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int number(const json& line, const char* key) {
    const auto it = line.find(key);
    return it != line.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void observe(const std::string& raw) {
    if (gMarks.done) return;
    const double ms = sinceStart();
    auto line = json::parse(raw, nullptr, false);
    if (!line.is_object()) return;
    const std::string kind = text(line, "kind");
    if (kind == "casinoStart" && number(line, "step") == InitAppVuzidiStartup::kStepCount) {
        gMarks.done = true;
        engine::runtime().requestExit(0);
    }
    gMarks.lines.push_back({ms, std::move(line)});
}

// A row: what ran from `from` to `to` (wall ms since the launch) and the
// waits the steps ask for on the way.
struct Row {
    std::string what;
    double from = -1, to = -1;
    double asked = 0;
    std::string askedWhy;
};

bool isStartupStep(const json& line, int step) {
    return text(line, "kind") == "startup" && number(line, "step") == step;
}
bool isCasinoStep(const json& line, int step) {
    return text(line, "kind") == "casinoStart" && number(line, "step") == step && line.contains("name");
}
bool isLobbyShown(const json& line) {
    return text(line, "kind") == "scene" && text(line, "action") == "show" && text(line, "name") == kLobbyScene;
}

// The wall time of the first line from `after` on that `match` accepts; -1 when none.
template <typename Match>
double find(Match match, double after = 0) {
    for (const auto& mark : gMarks.lines) {
        if (mark.ms >= after && match(mark.line)) return mark.ms;
    }
    return -1;
}

// The pack steps that follow a download, each one step spacing after the
// last, between two times.
int packStepsBetween(double from, double to) {
    int steps = 0;
    for (const auto& mark : gMarks.lines) {
        const std::string state = text(mark.line, "state");
        if (text(mark.line, "kind") == "pack" && mark.ms >= from && mark.ms <= to &&
            (state == "unzip" || state == "check files" || state == "finished")) {
            ++steps;
        }
    }
    return steps;
}

std::vector<Row> rows() {
    const double startupWait = static_cast<double>(InitAppStartup::kStepDelayMs);
    const double casinoWait = static_cast<double>(InitAppVuzidiStartup::kStepDelayMs);
    std::vector<Row> out;
    // The start-up sequence: each step is reported, runs a step delay later
    // and reports the next one when it is done; the last one starts the login.
    out.push_back({"launch to the start-up's first report", 0, -1, startupWait, "start delay"});
    for (int k = 1; k <= kStartupSteps; ++k) {
        const double at = find([k](const json& l) { return isStartupStep(l, k); });
        out.back().to = at;
        std::string name;
        for (const auto& mark : gMarks.lines) {
            if (isStartupStep(mark.line, k)) name = text(mark.line, "name");
        }
        out.push_back({"start-up " + std::to_string(k) + " " + name, at, -1, startupWait, "step delay"});
    }
    const double login =
        find([](const json& l) { return text(l, "kind") == "startup" && text(l, "name") == "appLogin"; });
    out.back().to = login;
    // The login: a first start signs up and checks the new session 50 ms later.
    const bool firstStart =
        find([](const json& l) { return text(l, "kind") == "service" && text(l, "path") == "quickSignup"; }) >= 0;
    const double loggedIn = find(
        [](const json& l) {
            return text(l, "kind") == "login" && text(l, "step") == "complete" && number(l, "state") == 1;
        },
        login);
    out.push_back({"login", login, loggedIn,
                   firstStart ? static_cast<double>(InitAppLogin::kFirstStartCheckDelayMs) : 0,
                   firstStart ? "first-start check" : ""});
    // The casino start: a step delay to the first report, one more to the
    // step; each step reports the next one when it is done.
    out.push_back({"login to casino 1", loggedIn, -1, 2 * casinoWait, "start and step delay"});
    for (int k = 1; k <= InitAppVuzidiStartup::kStepCount; ++k) {
        const double at = find([k](const json& l) { return isCasinoStep(l, k); }, loggedIn);
        out.back().to = at;
        if (k == InitAppVuzidiStartup::kStepCount) break;
        Row row{"casino " + std::to_string(k) + " " + InitAppVuzidiStartup::stepName(k), at, -1, casinoWait,
                "step delay"};
        if (k == kEventAssetsCasinoStep) {
            row.asked += 3 * static_cast<double>(CheckAndLoadEventAssets::kStepMs);
            row.askedWhy += ", event-asset check";
        }
        if (k == kLobbyCasinoStep) {
            // Shows the lobby, then goes on once the lobby's intro has played.
            row.asked += static_cast<double>(MainLobbyScene::kIntroDelayMs);
            row.askedWhy += ", lobby intro";
        }
        out.push_back(row);
    }
    // Pack loads on the way, wherever they fall.
    for (Row& row : out) {
        if (row.from < 0 || row.to < 0) continue;
        const int packSteps = packStepsBetween(row.from, row.to);
        if (packSteps == 0) continue;
        row.asked += packSteps * static_cast<double>(AssetFeatureLoadManager::kStepMs);
        row.askedWhy += ", " + std::to_string(packSteps) + " pack steps";
    }
    return out;
}

// The requests and pack steps of a row, the first few of them.
void printDetails(double from, double to) {
    constexpr int kShown = 8;
    int shown = 0, more = 0;
    for (const auto& mark : gMarks.lines) {
        if (mark.ms < from || mark.ms >= to) continue;
        const std::string kind = text(mark.line, "kind");
        if (kind != "http" && kind != "pack" && !isLobbyShown(mark.line)) continue;
        if (shown == kShown && !isLobbyShown(mark.line)) {
            ++more;
            continue;
        }
        ++shown;
        if (kind == "http") {
            std::string address = text(mark.line, "path");
            if (address.empty()) address = text(mark.line, "url");
            std::printf("%12.1f  %s %s: %d, %.1f ms app time\n", mark.ms, text(mark.line, "method").c_str(),
                        address.c_str(), number(mark.line, "status"), mark.line.value("ms", 0.0));
        } else if (kind == "pack") {
            std::printf("%12.1f  pack %s: %s\n", mark.ms, text(mark.line, "name").c_str(),
                        text(mark.line, "state").c_str());
        } else {
            std::printf("%12.1f  main lobby shown\n", mark.ms);
        }
    }
    if (more > 0) std::printf("%12s  and %d more requests and pack steps\n", "", more);
}

void printTotal(const char* what, double ms, double asked) {
    std::printf("%-28s %8.1f ms, asked %5.0f ms, beyond the waits %6.1f ms\n", what, ms, asked, ms - asked);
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
    // The trace is how the steps are read; its lines go to a file as in a traced run.
    if (!engine::trace::open((work / "trace.jsonl").string())) return 1;
    engine::trace::setObserver(&observe);
    if (!engine::net::setExtraCaFile(testserver::Server::caFile())) return 1;

    auto& rt = engine::runtime();
    rt.useSystemDeviceClock();
    engine::setTimeZone("");
    engine::setDisplayMetrics(displayMetricsFor(1280, 720));
    engine::Renderer renderer(engine::Viewport::fromMetrics(engine::displayMetrics()));
    engine::RenderStage renderStage(renderer, [] {}, [](const engine::FrameEvent&, bool) {});
    renderStage.setDrawing(false);  // headless, as `--headless` runs

    // The app starts reading the authorities and setting the fonts up at
    // launch, a few milliseconds before its start-up; here with the start,
    // so none of it is hidden before the figures begin.
    gMarks.start = Clock::now();
    engine::net::prepareTrustedAuthorities();
    engine::prepareFonts();
    initAppEnvironment->serverOverride = server.url("/");
    entry::main();
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    rt.runRealtime(15000);
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationExit, {}});
    engine::trace::setObserver(nullptr);
    engine::trace::close();

    std::printf("start-up to the main lobby and the casino start's end, headless on the real clock\n"
                "against the in-process test server (wall ms since the launch; asked: the waits the\n"
                "steps themselves ask for; the rows below a step are its requests and pack steps)\n\n");
    std::printf("%-44s %8s %8s %8s %8s\n", "step", "from", "taken", "asked", "beyond");
    const double lobby = find(isLobbyShown);
    double asked = 0, askedToLobby = 0;
    bool complete = true;
    for (const Row& row : rows()) {
        asked += row.asked;
        if (row.to >= 0 && row.to <= lobby) askedToLobby += row.asked;
        if (row.from < 0 || row.to < 0) {
            std::printf("%-44s not reached (asked %.0f ms)\n", row.what.c_str(), row.asked);
            complete = false;
            continue;
        }
        const double taken = row.to - row.from;
        std::printf("%-44s %8.1f %8.1f %8.0f %8.1f  %s\n", row.what.c_str(), row.from, taken, row.asked,
                    taken - row.asked, row.askedWhy.c_str());
        printDetails(row.from, row.to);
    }
    std::printf("\n");
    if (lobby >= 0) {
        printTotal("launch to the main lobby", lobby, askedToLobby);
    } else {
        std::string scenes;
        for (const auto& mark : gMarks.lines) {
            if (text(mark.line, "kind") == "scene") scenes += " " + text(mark.line, "name");
        }
        std::printf("the main lobby was not reached; scenes shown:%s\n", scenes.c_str());
    }
    if (complete) printTotal("launch to the casino's end", gMarks.lines.back().ms, asked);

    engine::GlobalRegistry::destroyAll();
    server.stop();
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return lobby >= 0 && complete ? 0 : 1;
}
