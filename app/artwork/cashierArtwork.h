#pragma once

#include <filesystem>

namespace artwork {

// Draws the real-money cashier's pictures under `res` (assets/res): the
// cash-out forms' value bars with their error copies, the wizard button,
// the personal-data step's layer, heading and info icon, and the cashier's
// bars, buttons, tiles, package pictures and headings. False when one could
// not be written.
bool drawCashierArtwork(const std::filesystem::path& res);

}  // namespace artwork
