/*
 * Picks one release from the full games list and draws it as a block: its thumbnail with the
 * release date below. createTeaserContent returns null when the list is empty, so a caller must
 * check before inserting the block.
 */
#include "src/view/events-v2/slot-release/teaserContent.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/slotReleaseManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

nlohmann::json chosenRelease() {
    const auto list = slotReleaseManager::getFullGamesList();
    if (list.empty()) return nullptr;
    // The first unreleased entry in list order wins. With two released games followed by two
    // unreleased ones, the third is chosen.
    for (const auto& release : list) {
        if (!slotReleaseManager::isReleased(release)) return release;
    }
    // With everything released, the last entry stands in. The empty case has returned above, so
    // back() is valid.
    return list.back();
}

std::shared_ptr<engine::Group> createTeaserContent() {
    const auto release = chosenRelease();
    // chosenRelease marks an empty list with a JSON null, which has to be caught before the slug
    // is read.
    if (release.is_null()) return nullptr;
    auto block = kit::_newGrp();
    block->setName("slot-release.block");
    const std::string slug = engine::json::getString(release, "slug", {}, "SlotRelease");
    auto thumbnail = kit::RemoteSourceImage::create(
        {.url = "games-live/" + slug + "/thumbnail" + assetManager->getImageSuffix() + ".png",
         .fromContentServer = true});
    const auto& picture = thumbnail->getDisplayGroup();
    picture->setScale(0.8, 0.8);
    picture->setY(28);
    block->insert(picture);

    kit::TextOption o;
    o.text = slotReleaseManager::releaseDate(release);
    o.font = FNT->bold();
    o.size = 14;
    o.color = "FFFFFF";
    o.shadowColor = "FF8227";
    o.shadowAlpha = 0.9;
    o.shadowSizeX = 0;
    o.shadowSizeY = 1;
    o.maxAreaWidth = 150;
    auto date = kit::Utils::createTextOption(block.get(), o);
    date->group()->setName("slot-release.date");
    date->group()->setX(2);
    date->group()->setY(88);
    return block;
}
