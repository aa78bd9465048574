#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/script/ScriptOpen.h"

// The "open" step's host for the personal jackpot's in-game bar, which no
// screen of the app builds: {"teaser":
// "src.view.personal-jackpots.ui.featurebar-component"} builds it while a
// personal-jackpot record is loaded and stands it in the place of the shown
// object named by "in" (the lobby bottom bar's personal-jackpot entry by
// default), which stays hidden until the bar ends. The screen under it stays
// whole and answers taps as before. Without a record the step fails.
std::optional<ScriptOpener::Built> pjpFeatureBarLookup(const std::string& path, const nlohmann::json& params,
                                                       std::string& error);
