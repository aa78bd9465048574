#pragma once

// What the stand-in pictures of the test server's committed packs are made
// of: a few looks shared by the tables of pack additions.
#include <string>

#include "tools/artwork/ArtworkKit.h"

namespace artwork::additions {

// A dark plate with a gold rim: backgrounds, frames and panels.
Paint panel(engine::Color top, engine::Color bottom);
// A green button with its caption (none where the screen writes its own).
Paint button(std::string caption);
// A round icon with a sign.
Paint icon(engine::Color top, engine::Color bottom, std::string sign);
// A soft round light.
Paint glow(engine::Color colour);
// A gold five-pointed star; `empty` draws its outline only.
Paint star(bool empty = false);
// A rounded bar, filled with the colour.
Paint bar(engine::Color colour);
// A word in white, the logos' and headlines' stand-in, on a plate.
Paint headline(std::string word, engine::Color top, engine::Color bottom);

}  // namespace artwork::additions
