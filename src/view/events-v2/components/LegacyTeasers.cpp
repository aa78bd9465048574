/*
 * Keeps the older teaser kinds in one map from module path to factory. Both add methods and the
 * record lookup build their keys through pathOf, so registration and lookup agree on the spelling.
 * An entry with an empty factory marks an overlay kind, which make refuses just as it refuses an
 * unknown path.
 */
#include "src/view/events-v2/components/LegacyTeasers.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

engine::Global<LegacyTeaserRegistry> legacyTeasers;

LegacyTeaser::~LegacyTeaser() = default;

std::string LegacyTeaserRegistry::pathOf(std::string_view folder, std::string_view kind) {
    return "src.view.eventsystem." + std::string(folder) + "." + std::string(kind);
}

std::string LegacyTeaserRegistry::legacyTeaserPath(const nlohmann::json& record, std::string_view kind) {
    const bool generic = engine::json::getBool(record, "isGeneric", false, "TeaserRecord");
    return pathOf(generic ? "generic" : engine::json::getString(record, "slug", {}, "TeaserRecord"), kind);
}

void LegacyTeaserRegistry::addView(std::string_view folder, std::string_view kind, Factory factory) {
    kinds_[pathOf(folder, kind)] = std::move(factory);
}

void LegacyTeaserRegistry::addOverlay(std::string_view folder, std::string_view kind) {
    // The null factory is the mark that isOverlay tests for; a view added earlier under the same
    // path is lost.
    kinds_[pathOf(folder, kind)] = nullptr;
}

bool LegacyTeaserRegistry::contains(const std::string& path) const { return kinds().contains(path); }

bool LegacyTeaserRegistry::isOverlay(const std::string& path) const {
    auto it = kinds().find(path);
    return it != kinds().end() && !it->second;
}

// Callers must expect null, for an unknown path as well as for an overlay kind.
std::shared_ptr<LegacyTeaser> LegacyTeaserRegistry::make(const std::string& path) const {
    auto it = kinds().find(path);
    if (it == kinds().end() || !it->second) {
        engine::log::info("legacy teaser: no view kind " + path);
        return nullptr;
    }
    return it->second();
}
