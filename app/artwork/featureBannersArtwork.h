#pragma once

#include <filesystem>

namespace artwork {

// The features' banner pictures the content server hands out, under
// `content` (its app_production folder): the daily challenges' plate,
// diamonds and glows.
bool drawFeatureBannerContent(const std::filesystem::path& content);

}  // namespace artwork
