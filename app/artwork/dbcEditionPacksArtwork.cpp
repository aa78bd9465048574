#include "app/artwork/dbcEditionPacksArtwork.h"

#include "app/artwork/ArtworkKit.h"

namespace artwork {

bool drawDbcEditionPack(const std::filesystem::path& folder, const std::string& pack) {
    return drawAll(folder / pack, {{"marker", 64, 64, wordedOn(bannerPlate(rgb(90, 140, 220), rgb(30, 50, 120)), pack,
                                                               kWhite, 0.2)}});
}

}  // namespace artwork
