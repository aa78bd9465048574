#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// What both layouts of the daily challenges overview share: reading a
// challenge record, its game's thumbnail, the start-game tap, the per-cent
// text and the countdown to the compilation's end.
namespace dailyoverview {

bool isDone(const nlohmann::json& challenge);
double progressOf(const nlohmann::json& challenge);
std::string gameOf(const nlohmann::json& challenge);
// "12.5%" from 0.125.
std::string progressText(double fraction);
// The content path of a game's thumbnail; empty for an unsafe slug.
std::string thumbnailPath(const std::string& game);
// A thumbnail of size × size, greyed once it has loaded when grey is set.
std::shared_ptr<engine::Group> thumbnail(const std::string& game, double size, bool grey);
// Back out of any game (forced), close the overview, start the game.
void startGame(const std::string& game);

// The held challenge list for an overview to show; null after closing the
// overview when nothing is loaded.
nlohmann::json* challengesOrClose();

// Seconds left to the compilation's end by the server clock.
std::int64_t secondsLeft();
// Refreshes `label` every 1000 ms on the group's timer; closes the overlay
// at a tick after the end.
void runCountdown(TweenGroup& tweens, const std::shared_ptr<kit::TextObject>& label);

}  // namespace dailyoverview
