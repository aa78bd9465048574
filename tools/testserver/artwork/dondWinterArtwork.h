#pragma once

#include <filesystem>

namespace artwork {

// The winter briefcase game's pack under folder/dondwinter: the door, the
// table with its choose and deal layers, the win list, the result screen,
// the logos and short tones under the sound names. False when a file could
// not be written.
bool drawDondWinterPack(const std::filesystem::path& folder);
// The Halloween game's pack under folder/dondhalloween: the same screens in
// its night and pumpkin colours.
bool drawDondHalloweenPack(const std::filesystem::path& folder);

// The winter card's pictures beside the slot, its flag and its lobby teaser,
// and the Halloween game's lobby teaser, as the content server hands them
// out: <content>/events/dond-winter/..., events/dond-halloween/lobbyteaser.
bool drawDondWinterContent(const std::filesystem::path& contentFolder);
// The Halloween briefcase card beside a slot (<content>/events/dond-halloween/ingame/).
bool drawDondHalloweenContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
