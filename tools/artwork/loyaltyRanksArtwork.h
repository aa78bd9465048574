#pragma once

#include <filesystem>

#include "engine/display/Group.h"
#include "engine/display/Color.h"

namespace artwork {

// Draws the loyalty ranks' big gems, with and without their plate, under
// `res` ("loyalty_internal/ico_big_" + rank and "ico_big_blank_" + rank).
// False when one could not be written.
bool drawLoyaltyRanksArtwork(const std::filesystem::path& res);

// A rank's cut gem filling the box (0, 0, w, h) of `g`, as its big icons show it.
void loyaltyGem(engine::Group& g, double w, double h, engine::Color colour);

}  // namespace artwork
