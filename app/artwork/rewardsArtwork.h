#pragma once

#include <filesystem>

namespace artwork {

// Draws the reward icons the reward lists and win screens show by the
// reward's kind ("rewards/reward_" + kind) under `res`, beside those of
// betSizeArtwork.cpp and levelUpArtwork.cpp. False when one could not be
// written.
bool drawRewardsArtwork(const std::filesystem::path& res);

}  // namespace artwork
