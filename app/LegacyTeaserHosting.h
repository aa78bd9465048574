#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/ScriptOpen.h"

// The "open" step's host for the older teasers, which no frame of the app
// loads: {"teaser": PATH, "params": {"event": SLUG, "kind": RECORD_KIND}}
// takes the event's `mobileTeasers[RECORD_KIND]` and hosts PATH as the
// older frames did. A view kind gets init(record, event, frame) and its
// view, named "legacy." + PATH, sits at the right edge (super), the top
// left (top, deal), the bottom left (small) or alone (splash); the frame's
// show runs its shown callback at once. An overlay kind opens with
// {teaserData, eventId, callBack}. Every hook writes {kind "legacy", call,
// module}. The previous hosted teaser goes at the next such step.
std::optional<ScriptOpener::Built> legacyTeaserLookup(const std::string& path, const nlohmann::json& params,
                                                      std::string& error);
