// The scrapbook packs' album stickers, one per group of each edition's
// collection, drawn at 100 pixels a side: twice the 50 units the album's
// cards show them at. The shared "scrapbook" pack holds every edition's under
// its screens' slug; the carnival's own pack "carnival2019sb" holds its own.
#include <string>
#include <vector>

#include "tools/testserver/artwork/packAdditions.h"
#include "tools/testserver/artwork/scrapbookStickersArtwork.h"

namespace artwork {
namespace {

std::vector<Picture> stickers(const std::string& folder, const StickerEdition& edition) {
    std::vector<Picture> pictures;
    for (std::size_t i = 0; i < edition.kinds.size(); ++i) {
        pictures.push_back({folder + "/album/sticker_" + std::to_string(i + 1), 100, 100, scrapbookSticker(edition.kinds[i])});
    }
    return pictures;
}

}  // namespace

std::vector<PackAddition> scrapbookPackAdditions() {
    PackAddition shared{"scrapbook", {}, {}};
    std::vector<PackAddition> additions;
    for (const StickerEdition& edition : stickerEditions()) {
        for (Picture& p : stickers("scrapbook/" + std::string(edition.active), edition)) shared.pictures.push_back(std::move(p));
        if (edition.active == std::string("carnival2019-sb")) additions.push_back({"carnival2019sb", stickers("carnival2019sb", edition), {}});
    }
    additions.push_back(std::move(shared));
    return additions;
}

}  // namespace artwork
