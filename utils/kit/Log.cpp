/*
 * Sends messages to the engine's log. Debug output and log_ need the permission from the app
 * config, while the dedicated error functions and failed protected calls are written regardless of
 * it.
 */
#include "utils/kit/Log.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "engine/core/Log.h"

namespace kit {

LogValue::LogValue(double v) : text(fmt::format("{}", v)) {}
LogValue::LogValue(const nlohmann::json& v) : text(v.dump()) {}

// A config that leaves the flag unset counts as no permission.
bool logPermission() { return appConfig->permit_log.value_or(false); }

void debugValues(std::initializer_list<LogValue> values) {
    // By now the caller has already turned each value into text, so JSON arguments are dumped even
    // when nothing is written.
    if (!logPermission()) return;
    std::string line;
    for (const auto& v : values) {
        if (!line.empty()) line += '\t';
        line += v.text;
    }
    engine::log::debug(line);
}

namespace {

engine::log::Level toEngine(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return engine::log::Level::Debug;
        case LogLevel::Info: return engine::log::Level::Info;
        case LogLevel::Error: return engine::log::Level::Error;
    }
    // Reached only by a value outside the named levels.
    return engine::log::Level::Info;
}

}  // namespace

void log_(std::string_view message, LogLevel level) {
    // Holds for the Error level too, unlike logError_.
    if (!logPermission()) return;
    engine::log::write(toEngine(level), message);
}

void ERROR_(std::string_view message) { engine::log::error(message); }
void logError_(std::string_view message) { engine::log::error(message); }

void logDetailError_(std::string_view message, std::string_view className, std::string_view methodName,
                     std::string_view fileName, std::int64_t line) {
    engine::log::error(fmt::format("{} ({}:{} in {}:{})", message, className, methodName, fileName, line));
}

void dumpTable_(const nlohmann::json& table) {
    // Checked first, so a large table isn't dumped for nothing.
    if (!logPermission()) return;
    engine::log::debug(table.dump(2));
}

void logPCall_(std::string_view label, bool status, std::string_view error) {
    if (status) return;
    engine::log::error(fmt::format("{} {}", label, error));
}

void logPCall_(bool status, std::string_view error) {
    if (!status) engine::log::error(fmt::format("protected call failed: {}", error));
}

PCallResult logPCallv2_(std::string_view label, const std::function<void()>& fn) {
    PCallResult result;
    // An empty function is not run and nothing is logged; the caller gets the default result.
    if (!fn) return result;
    try {
        fn();
    } catch (const std::exception& e) {
        result = {false, e.what()};
    } catch (...) {
        // Something thrown that isn't a std::exception carries no message to read.
        result = {false, "unknown error"};
    }
    if (!result.ok) engine::log::error(fmt::format("{} {}", label, result.error));
    return result;
}

}  // namespace kit
