#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view message);
inline void debug(std::string_view m) { write(Level::Debug, m); }
inline void info(std::string_view m) { write(Level::Info, m); }
inline void warn(std::string_view m) { write(Level::Warn, m); }
inline void error(std::string_view m) { write(Level::Error, m); }

// Logs a message the first time its key is seen, so a bad field repeated in
// every server reply does not flood the log. Keys are forgotten at reset.
void once(Level level, const std::string& key, std::string_view message);

// Messages below this level are dropped (tests raise it to keep output short).
void setMinimumLevel(Level level);

// Observes every message that passes the level filter; tests use it to assert
// that bad input was reported. Returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink setSink(Sink sink);

void resetOnceKeys();

}  // namespace engine::log
