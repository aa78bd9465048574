#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// The content server's thumbnail of a game of the game list:
// "games-live/<slug>/thumbnail[_<locale>]<suffix>.png", the locale part only
// for a game whose pictures are translated.
std::string gameThumbnailPath(const std::string& slug, const nlohmann::json& game, const std::string& suffix = {});
