#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::trace {

// A trace of what the app does, one JSON object per line with the app time in
// milliseconds ("t") and a kind ("scene", "http", "socket", "alert", ...).
// Off unless a file is opened.
bool open(const std::string& path);
void close();
bool enabled();

// Writes {"t": ..., "kind": kind, ...fields}. Fields must already be masked.
void emit(std::string_view kind, const nlohmann::json& fields);

// Hides the value of a secret (password, token, session id) in a trace line.
std::string mask(std::string_view secret);
// A short stable tag of an identifier (8 hex digits), so trace lines and logs
// can tell transactions apart without carrying their ids.
std::string shortHash(std::string_view id);

// Observes every line written (tests read the trace without a file).
void setObserver(void (*observer)(const std::string& line));

}  // namespace engine::trace
