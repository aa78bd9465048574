#pragma once

#include <filesystem>

namespace artwork {

// Draws the player profile's pictures under `res`, the resource folder's
// assets/res: header, side menu, the tab's boxes, bars and icons, the
// achievement rows and the league frames. False when one could not be written.
bool drawProfileArtwork(const std::filesystem::path& res);

// Draws what the content server serves the profile under `content`: the
// achievements' icons and the banner of a waiting achievement.
bool drawProfileContent(const std::filesystem::path& content);

}  // namespace artwork
