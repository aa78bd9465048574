#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The view kit's log lines. None of them changes behaviour; logPCallv2_
// runs the function it is given. Plain printing (d_, log_, dumpTable_) is
// a no-op in builds without log permission; errors always go out.
//
//   d_("offer shown", slug, data);              // any values, JSON included
//   log_("loaded", LogLevel::Info);
//   auto r = logPCallv2_("ERROR: in overlay init:" + name, [&] { overlay->init(params); });
namespace kit {

enum class LogLevel { Debug, Info, Error };

// One value of a debug line as text.
struct LogValue {
    std::string text;
    LogValue(std::string_view v) : text(v) {}
    LogValue(const char* v) : text(v ? v : "nil") {}
    LogValue(const std::string& v) : text(v) {}
    LogValue(bool v) : text(v ? "true" : "false") {}
    LogValue(int v) : text(std::to_string(v)) {}
    LogValue(long v) : text(std::to_string(v)) {}
    LogValue(long long v) : text(std::to_string(v)) {}
    LogValue(unsigned v) : text(std::to_string(v)) {}
    LogValue(unsigned long v) : text(std::to_string(v)) {}
    LogValue(unsigned long long v) : text(std::to_string(v)) {}
    LogValue(double v);
    LogValue(const nlohmann::json& v);
};

void debugValues(std::initializer_list<LogValue> values);

template <class... T>
void d_(const T&... values) {
    debugValues({LogValue(values)...});
}

void log_(std::string_view message, LogLevel level = LogLevel::Info);
void ERROR_(std::string_view message);
void logError_(std::string_view message);
void logDetailError_(std::string_view message, std::string_view className, std::string_view methodName,
                     std::string_view fileName, std::int64_t line);
void dumpTable_(const nlohmann::json& table);

// The outcome of a protected call.
struct PCallResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Logs a protected call the caller already made.
void logPCall_(std::string_view label, bool status, std::string_view error = {});
void logPCall_(bool status, std::string_view error = {});
// Calls fn, catching what it throws; a failure is logged with the label.
PCallResult logPCallv2_(std::string_view label, const std::function<void()>& fn);

// Whether plain printing is on (the build settings' log permission).
bool logPermission();

}  // namespace kit
