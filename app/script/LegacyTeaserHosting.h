#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/script/ScriptOpen.h"

// The "open" step's host for the older teasers, which no frame of the app
// loads: {"teaser": PATH, "params": {"event": SLUG, "kind": RECORD_KIND}}
// takes the event's `mobileTeasers[RECORD_KIND]` and hosts PATH as the
// older frames did. A view kind gets init(record, event, frame) and its
// view, named "legacy." + PATH, goes where a player sees it, in place of
// what shows there, shrunk to fit: the main bar's teaser window (top, deal),
// the lobby carousel (super) or the slot view's side bar (small, in-game).
// Without that place on the screen, or with it scrolled away, it stands
// centred under the main bar, shrunk to fit the screen; splash and info
// teasers stand centred in the runner's frame. The frame's show runs its shown
// callback at once. An overlay kind opens with
// {teaserData, eventId, callBack}. Every hook writes {kind "legacy", call,
// module}. The previous hosted teaser goes at the next such step.
std::optional<ScriptOpener::Built> legacyTeaserLookup(const std::string& path, const nlohmann::json& params,
                                                      std::string& error);

// Puts the frame's view over the shown object named `place` (the lobby
// carousel "src.view.events-v2.components.LobbyTeaserComponentClass", the
// main bar's teaser window "mainbar.teasers"), centred and shrunk to fit it,
// and hides that object until `restore` runs, as the older teasers stand
// there; without it centred under the main bar. Other hosts share it.
void placeInPlayersPlace(engine::Group& frame, const std::string& place, std::function<void()>& restore);
// A host's content placed so: `end` ends it, then the place shows again.
// With `atOwnSize` it stands unshrunk on the place's origin instead, as a
// bar stands its entries on their slots (centred on the screen without
// that place).
ScriptOpener::Built hostedInPlayersPlace(std::shared_ptr<engine::Group> content, std::function<void()> end,
                                         std::string place, bool atOwnSize = false);

