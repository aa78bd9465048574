#pragma once

#include <filesystem>

namespace artwork {

// Draws the content server's pictures of the two mobile-to-web screens
// (the teaser's and the code screen's background, per language) under
// `content`/app_production. False when one could not be written.
bool drawMobileToWebPictures(const std::filesystem::path& content);

}  // namespace artwork
