#pragma once

#include <filesystem>

namespace artwork {

// Draws the jackpot journey's bottom-bar pictures ("bottombar-v3/journey/...")
// under `res`, the resource folder's assets/res. False when one could not be
// written.
bool drawJourneyEntryArtwork(const std::filesystem::path& res);

}  // namespace artwork
