#pragma once

#include <filesystem>

namespace artwork {

// Draws the risky bar's rope mask ("riskybarbilly/ropemask"), which every
// theme shares, under `masks`, the resource folder's assets/masks. False
// when it could not be written.
bool drawRiskyBarMasks(const std::filesystem::path& masks);

}  // namespace artwork
