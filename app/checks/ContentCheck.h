#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct LayoutAllowance;

namespace engine {
class DisplayObject;
}

// The key inside the first "|key|" of `text`: the form the text lookup shows
// for a key no catalogue holds. Nothing for ordinary texts ("A | B").
std::optional<std::string> rawTextKeyIn(std::string_view text);

// Reports each raw text key a person sees under `root` now or on scrolling or
// once it fades in (a text that is, with every group above it, not hidden:
// rows off the screen and texts at alpha 0 count) to the content-fault sink,
// saying `where` it was seen.
void reportShownRawTextKeys(const engine::DisplayObject& root, std::string_view where);

// Reports each visible text of `dump` (a tree dump of the screen now) that
// shows a value no player should see (app/checks/ShownValues.h) to the content-fault
// sink, unless one of `allowances` lets its object break that rule (a screen
// meant to show a loss below zero).
void reportShownValues(const nlohmann::json& dump, std::string_view where,
                       const std::vector<LayoutAllowance>& allowances);
