#pragma once

#include <filesystem>

namespace artwork {

// Draws the content server's five pictures of the road to vegas' end-of-run
// layer (background, sign, headline and badge per language, close mark)
// under `content`/app_production. False when one could not be written.
bool drawRoadToVegasEndPictures(const std::filesystem::path& content);

}  // namespace artwork
