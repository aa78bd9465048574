/*
 * Turns the manager's current map record into the entries of the map selection and holds what the
 * cards share: the choice between locked and open, the faded map picture and the image paths. The
 * manager is only read here, so an entry is a snapshot that does not follow later changes.
 */
#include "src/view/jackpot-journey/layers/MapEntry.h"

#include "engine/core/Log.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"

namespace journeymaps {

std::vector<JourneyMapEntry> entriesOfCurrentMap() {
    std::vector<JourneyMapEntry> entries;
    const auto& journey = *jackpotJourneyManager;
    const journey::MapVO* map = journey.getCurrentMapVO();
    if (!map) return entries;
    const std::string lastStatus = engine::json::getString(map->lastJourney, "status", "", "jackpotJourney");
    // The record's default status is empty, which stands for no earlier journey, so the list then
    // holds the current map alone.
    if (!lastStatus.empty()) {
        entries.push_back({.name = engine::json::getString(map->lastJourney, "map", "", "jackpotJourney"), .available = false, .finished = true});
    }
    entries.push_back({.name = map->map,
                       .available = true,
                       .finished = false,
                       .lockedTill = journey.getExpireIn(),
                       .jokerCost = journey.getPriceToUnlockMap()});
    return entries;
}

// The wait outweighs the open state: the current map is listed as available, yet with 90 seconds
// left it gets the locked card.
bool showsLocked(const JourneyMapEntry& entry) {
    return (!entry.available && !entry.finished) || entry.lockedTill > 0;
}

void addMapPicture(engine::Group& card, const std::string& mapName, double alpha) {
    // Checked before the name becomes part of a path; a refused name costs only the picture, and
    // the card is still built.
    if (!kit::isSafeAssetPath(mapName)) {
        engine::log::warn("jackpotJourney: map name '" + mapName + "' is no asset name; no map picture");
        return;
    }
    auto picture = kit::_newImg(&card, "jackpotjourney/maps/" + mapName + "/map");
    picture->setAlpha(alpha);
    // Only the card's window of the map shows.
    if (auto mask = assetManager->getAssetMask(image("jj_maske_bg"))) mask->applyTo(*picture);
    picture->setName("jj.mapselection.map");
}

std::string image(const char* name) { return std::string(kFolder) + name; }

}  // namespace journeymaps
