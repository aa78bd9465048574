#pragma once

#include <filesystem>

namespace artwork {

// The app pictures the shop tombola's screens take from outside its pack:
// the pointing hand of the info overlay's first page.
bool drawShopTombolaAppArtwork(const std::filesystem::path& res);

}  // namespace artwork
