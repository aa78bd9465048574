#pragma once

#include <filesystem>

namespace artwork {

// The height of the briefcase door's logo in every theme: its top stays
// under the door frame's top line.
inline constexpr int kBriefcaseLogoHeight = 66;

// The briefcase game's card pictures beside the slot, its flag in the
// folded frame and its banner plate as the content server hands them out:
// <content>/events/deal-or-no-deal/ingame/... and .../notification/...
bool drawBriefcaseContent(const std::filesystem::path& contentFolder);

// The briefcase game's pack "dealnodeal" for the test server, written into
// folder/dealnodeal: the table, the cases and their platform, the lamps,
// the win list, the deal buttons, the intro door, the result screens and
// the logo, each at twice the size its layout shows it.
bool drawBriefcasePack(const std::filesystem::path& folder);

// The app's own mask that clips the game's table layers inside its frame:
// resources/assets/masks/dealnodeal/mainbg_mask.png.
bool drawBriefcaseTableMask(const std::filesystem::path& resources);

}  // namespace artwork
