#pragma once

#include <filesystem>

namespace artwork {

// Draws the test server's jackpot-journey pack under folder/jackpotjourney:
// the map selection's and the help's pictures, one map picture and the map
// file naming that map's nodes. False when a file could not be written.
bool drawJackpotJourneyPack(const std::filesystem::path& folder);

}  // namespace artwork
