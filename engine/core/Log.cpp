/*
 * Drops messages below a process-wide minimum level and hands the rest to the installed sink, or
 * prints them to stderr when there is none.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace engine::log {
namespace {

Level gMinimum = Level::Info;
Sink gSink;
std::set<std::string> gOnceKeys;

const char* levelName(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
    }
    return "?";
}

}  // namespace

void write(Level level, std::string_view message) {
    if (level < gMinimum) return;
    if (gSink) {
        gSink(level, message);
        return;
    }
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

void once(Level level, const std::string& key, std::string_view message) {
    // The key is stored before the level filter runs, so a dropped message still uses it up.
    if (gOnceKeys.insert(key).second) write(level, message);
}

void setMinimumLevel(Level level) { gMinimum = level; }

// An empty sink brings back stderr output.
Sink setSink(Sink sink) {
    Sink previous = std::move(gSink);
    gSink = std::move(sink);
    return previous;
}

void resetOnceKeys() { gOnceKeys.clear(); }

}  // namespace engine::log
