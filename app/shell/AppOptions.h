#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The command line of the app executable.
struct AppOptions {
    bool headless = false;
    std::int64_t runForMs = -1;  // negative: until the app exits
    // Headless only: the app's clock jumps ahead whenever nothing is in flight.
    bool virtualClock = false;
    std::string dataDir;
    std::string resourceDir;
    std::string traceFile;
    int width = 1280;  // the device's pixel size: a landscape phone
    int height = 720;
    std::string screenshotFile;  // written at exit
    std::string screenshotDir;   // a series, one picture every screenshotEveryMs
    std::int64_t screenshotEveryMs = 0;
    std::string dumpTreeFile;    // the display tree as JSON, written at exit
    std::string serverUrl;       // a game server instead of the build's (e.g. the test server)
    std::string bundleId;        // the edition to run as; empty: the build's default
    std::string caFile;          // an extra trusted certificate authority (PEM)
    std::string scriptFile;      // steps to run (taps, keys, checks...); the run ends with them
    bool strictContent = false;  // the script fails on a raw text key or a missing resource
    bool lenient = false;        // a failing step is logged and the script goes on
    bool backDuringSpends = false;  // the back key and the leaving controls during each spending call
    bool listSpends = false;        // prints the spending service paths and ends
    std::optional<int> alertAnswer;  // the button a headless run presses on every alert
    std::map<std::string, std::int64_t> storePrices;  // the sandbox store's price of a product id, in cents
    bool listScreens = false;  // print the registries' screens and exit
    bool help = false;
};

// Parses the arguments after the program name. On a bad option `error` says
// why and nothing is returned.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);

const char* appUsage();
