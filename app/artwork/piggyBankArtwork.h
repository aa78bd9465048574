#pragma once

#include <filesystem>

namespace artwork {

// Draws the piggy bank's pictures under `res`, the resource folder's
// assets/res: the pig's six filling frames and its light rays, the bar
// piece's sparkle, shadow and bar, and the bank screens' panel and help
// button. False when one could not be written.
bool drawPiggyBankArtwork(const std::filesystem::path& res);

}  // namespace artwork
