/*
 * Turns the command line into a run of the engine and an exit code. Directories, trace, clock and
 * time zone are set before the start event goes out. Options that do not parse end it with 2, a
 * trace file that cannot be opened with 1.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/core/Trace.h"
#include "engine/files/FileSystem.h"

#ifndef GLIMMORA_RESOURCE_DIR
#define GLIMMORA_RESOURCE_DIR "assets"
#endif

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

    auto& files = engine::files();
    files.setResourceDir(options->resourceDir.empty() ? GLIMMORA_RESOURCE_DIR : options->resourceDir);
    if (!options->dataDir.empty()) files.useDataDir(options->dataDir);
    if (!options->traceFile.empty() && !engine::trace::open(options->traceFile)) return 1;

    auto& rt = engine::runtime();
    rt.useSystemDeviceClock();
    engine::setTimeZone("");
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationStart, {}});
    int code = rt.runRealtime(options->runForMs);
    // Sent before the trace closes, so whatever its handling emits can still be recorded.
    rt.dispatchSystemEvent({engine::SystemEventType::ApplicationExit, {}});
    engine::trace::close();
    return code;
}
