#pragma once

// The pictures of the scrapbook's collectable items: one per kind ("eggs",
// "bats", "lucky pigs"), a plain drawing on a round paper backing, for the
// album's stickers and the slot panel's task badge alike.
#include <array>
#include <string>
#include <vector>

#include "tools/artwork/ArtworkKit.h"

namespace artwork {

// The item's picture; a kind not known gets the backing with a gold star.
Paint scrapbookSticker(const std::string& kind);

// An edition's screens' slug and the kinds of its six groups, by group id.
struct StickerEdition {
    const char* active;
    std::array<const char*, 6> kinds;
};
const std::vector<StickerEdition>& stickerEditions();

}  // namespace artwork
