#pragma once

#include <filesystem>

namespace artwork {

// The bonus bazar theme's pack "bonusbazar1": the overlay's background,
// logos, buttons, item counter, tile and reward pictures, at twice the size
// they are shown at.
bool drawBonusBazarPack(const std::filesystem::path& folder);

// The bazar's pictures of the content server: the lobby and games-list
// picture in English and German, the in-game teaser's bar, buttons and
// flag (<content>/events/bonusbazar/...) and the theme's help page.
bool drawBonusBazarContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
