#pragma once

#include <filesystem>

namespace artwork {

// The new-record frame's window mask: <root>/assets/masks/unlockGame/bgmask.png.
bool drawLegacyEventsMasks(const std::filesystem::path& root);
// The top teasers' min-bet notice plates: <res>/mainbar/topteaserInfo{,_bg}.png.
bool drawLegacyTopTeaserArtwork(const std::filesystem::path& res);

// The older event views' pictures as the content server hands them out:
// the booster info layers' "popup/<layer>/info_bg_<locale>.png" and the
// boards' headers "events2/<slug>/leaderboard_splash[_<locale>].png".
bool drawLegacyEventsContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
