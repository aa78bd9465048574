#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of the app executable.
struct AppOptions {
    bool headless = false;
    std::int64_t runForMs = -1;  // negative: until the app exits
    std::string dataDir;
    std::string resourceDir;
    std::string traceFile;
    bool help = false;
};

// Parses the arguments after the program name. On a bad option `error` says
// why and nothing is returned.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);

const char* appUsage();
