#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/script/ScriptOpen.h"

// The "open" step's host for the bottom bar's entries that the bar keeps a
// place for but does not build: {"teaser":
// "src.view.ui.bottombar-v2.components.ChallengesComponentClass", "params":
// {"in": NAME}} builds the daily challenges' entry in the place of the shown
// bar entry NAME (the treasure chest's by default), which stays hidden until
// the entry ends; "...RoadToVegasComponentClass" the road-to-vegas sign in the
// same way; "src.view.ui.bottombar-v2.components.HintBadgeClass" with
// {"slug": FLAG, "on": NAME} builds the hint badge of the day flag FLAG at
// the upper right corner of the shown object NAME.
std::optional<ScriptOpener::Built> barEntryLookup(const std::string& path, const nlohmann::json& params,
                                                  std::string& error);
