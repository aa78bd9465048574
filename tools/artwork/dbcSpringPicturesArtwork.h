#pragma once

#include <filesystem>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

// The spring calendar's stand-in pictures in its pack folder (folder is the
// pack's own, "…/dbcspring"): the scenery, the menu with its captions in
// both languages, the doors' numbers, badges and rewards, the overlay's
// buttons, the elf's panel, the pop-ups, the info pages and the Plus page,
// each at twice the size its layout shows it (pack pictures show at half
// their pixel size).
bool drawDbcSpringPictures(const std::filesystem::path& folder);
// The donation teaser's board and card titles alone, for editions with a
// look of their own that show the spring's teaser.
bool drawDbcDonationTeaserPictures(const std::filesystem::path& folder);

// A calendar door: an arched door in its frame, with panels, a knob and a
// wreath of blossoms, its wood in `colour`. The doors' skeletons draw it.
Paint calendarDoor(engine::Color colour);

}  // namespace artwork
