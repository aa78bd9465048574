#pragma once

#include <filesystem>

namespace artwork {

// Draws the test server's spin-cup pack under folder/spincup: the panel
// beside the slot, its views' pictures, the win layer and the shop
// information. False when a file could not be written.
bool drawSpinCupPack(const std::filesystem::path& folder);

// The spin cup's help pictures as the content server hands them out
// (<content>/events/rivozadiravi2-spincup/infolayer/...), the text picture
// in English and German.
bool drawSpinCupContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
