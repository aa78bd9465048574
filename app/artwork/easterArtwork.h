#pragma once

#include <filesystem>

namespace artwork {

// The easter race's stand-ins under `root` (the app's resource folder): its
// strip, eggs, carrots, basket and bubble, the win layer's rabbit parts,
// butterflies and panel, the coin of its bursts, and the rabbit's sheet of
// 24 frames with its frame table (assets/custom/easter). False when one
// could not be written.
bool drawEasterArtwork(const std::filesystem::path& root);

}  // namespace artwork
