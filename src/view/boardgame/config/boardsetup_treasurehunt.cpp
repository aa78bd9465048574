/*
 * Builds the treasurehunt board once, but gives it a callback that rereads the manager's packages
 * on each request and orders them by id.
 */
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/manager/boardgameManager.h"
#include "src/view/boardgame/config/BoardSetup.h"
#include "src/view/boardgame/config/BoardThemes.h"

using nlohmann::json;

namespace {

// The event's packages by their place 1..n; a place outside that range is left out.
json eventPackages() {
    const json packages = boardgameManager->getDicePackages();
    const auto count = packages.size();
    std::vector<json> byPlace(count);
    for (const auto& package : packages) {
        const auto* id = package.is_object() && package.contains("id") ? &package["id"] : nullptr;
        if (!id || !id->is_number()) continue;
        const double place = id->get<double>();
        // With three packages, 1 to 3 pass while 0, 4 and 2.5 are dropped. The test precedes the
        // cast, which would turn 2.5 into 2.
        if (place < 1 || place > static_cast<double>(count) || place != std::floor(place)) continue;
        // When two packages share a place, the later one replaces the earlier.
        byPlace[static_cast<std::size_t>(place) - 1] = package;
    }
    json ordered = json::array();
    for (auto& package : byPlace) {
        // Places nobody claimed are still null; skipping them closes the gap.
        if (!package.is_null()) ordered.push_back(std::move(package));
    }
    return ordered;
}

}  // namespace

BoardSetup& boardthemes::treasurehunt() {
    static BoardSetup setup(json::parse(R"([
      {"id": "parrot", "posX": 360, "posY": -40, "assetId": "parrot", "touchable": true,
       "autoAnimationProbability": 30, "tweens": [{"time": 300, "y": -12}, {"time": 300, "delay": 300, "y": 0}]}
    ])"),
                            eventPackages);
    return setup;
}
