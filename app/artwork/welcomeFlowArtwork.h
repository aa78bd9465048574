#pragma once

#include <filesystem>

namespace artwork {

// The welcome character that the starter offer's games-list cell shows.
bool drawWelcomeFlowArtwork(const std::filesystem::path& res);

}  // namespace artwork
