#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/script/ScriptOpen.h"

// The "open" step's host for a games-list entry kind that no list entry
// makes: {"teaser": "src.view.scenes.lobby.<kind>", "params": {"value": V,
// "in": SLUG}} builds the registered entry from V (the list's entry value) at
// the list's slot size, draws it as the list does when it comes into view,
// and stands it in the games list in place of the shown icon of the game
// SLUG, which is hidden until the entry ends (without that icon on the
// screen, in the runner's frame). Kinds the list builds from its entries (the
// game icons, the separator) are reached through a scenario's list instead.
std::optional<ScriptOpener::Built> lobbyItemLookup(const std::string& path, const nlohmann::json& params,
                                                   std::string& error);
