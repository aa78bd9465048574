#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

// The commands a developer console offers while it pokes into the running
// app: diagnostics and test switches. Nothing in the app loads or runs
// them; the console (outside the app) lists the labels, runs a callback and
// shows what it writes.
namespace debugConsoleConfig {

// Writes a text or a table to the console's output.
using OutputFn = std::function<void(const nlohmann::json& value)>;

struct Command {
    std::string label;
    // (output, the console's display group); commands that print nothing ignore both.
    std::function<void(const OutputFn& output, engine::Group* view)> callback;
};

// The commands in list order.
const std::vector<Command>& debugList();

// Whether "startErrorTrack" has its listener registered.
bool isErrorTrackActive();

}  // namespace debugConsoleConfig
