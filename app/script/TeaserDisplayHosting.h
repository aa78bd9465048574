#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/script/ScriptOpen.h"

// The "open" step's host for the lobby's teaser displays, which no screen of
// the app holds: {"teaser": "src.view.scenes.lobby.bigTeaserDisplay",
// "params": {"items": N, "height": H, "turnEveryMs": MS}} builds the swipeable
// carousel over N numbered teaser panels and turns it with next() every MS
// (its owner's part; 0 or none: only swipes turn it);
// "src.view.scenes.lobby.smallTeaserDisplay" and
// "src.view.scenes.lobby.topbarTeaserDisplay" with {"items": N,
// "flipEveryMs": MS} show panel 1 and flip to the next panel every MS, after
// the last back to the first. Closing the teaser stops the turning and
// removes the display's view.
std::optional<ScriptOpener::Built> teaserDisplayLookup(const std::string& path, const nlohmann::json& params,
                                                       std::string& error);
