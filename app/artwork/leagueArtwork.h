#pragma once

#include <filesystem>

namespace artwork {

// The league rank banner's resource pictures under `res` (the resource
// folder's assets/res): its plate, the league logo and the relegation
// warning sign. False when one could not be written.
bool drawLeagueArtwork(const std::filesystem::path& res);

}  // namespace artwork
