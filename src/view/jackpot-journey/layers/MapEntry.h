#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

// One card of the map selection: the map explored last or the current one.
struct JourneyMapEntry {
    std::string name;
    bool available = false, finished = false;
    double lockedTill = 0;  // seconds of waiting left
    double jokerCost = 0;   // the price of ending the wait
};

namespace journeymaps {

inline constexpr const char* kFolder = "jackpotjourney/map_selection_layer/";

// The entries of the manager's current map record (none without one): the
// map of the last journey when there was one, then the current map.
std::vector<JourneyMapEntry> entriesOfCurrentMap();
// A locked card while a wait runs or for a map neither open nor explored.
bool showsLocked(const JourneyMapEntry& entry);
// The map's picture, faded to alpha; a name that is no plain asset name
// (it comes from the server and the pack's file) shows none.
void addMapPicture(engine::Group& card, const std::string& mapName, double alpha);
std::string image(const char* name);

}  // namespace journeymaps
