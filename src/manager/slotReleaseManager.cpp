/*
 * Turns the running event's release records into a date-ordered list and tells for one record
 * whether it is out and how its date reads. Sorting, the released check and the printed date all
 * go through dateOf, so the three agree on a record's date.
 */
#include "src/manager/slotReleaseManager.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/eventManager.h"

namespace slotReleaseManager {

namespace {

double dateOf(const nlohmann::json& release) { return engine::json::getNumber(release, "date", 0, "SlotRelease"); }

}  // namespace

std::vector<nlohmann::json> getFullGamesList() {
    std::vector<nlohmann::json> list;
    const auto event = eventManager->getEventBySlug(kEventSlug);
    if (!event) return list;
    const auto& releases = engine::json::field(engine::json::field(*event, "outputData"), "releases");
    if (!releases.is_array() && !releases.is_object()) return list;
    for (const auto& release : releases) {
        if (release.is_object()) {
            list.push_back(release);
        } else {
            engine::log::warn("slotReleaseManager: a release that is no record is left out");
        }
    }
    // Stable, so records with equal dates keep the order in which the event yields them.
    std::stable_sort(list.begin(), list.end(),
                     [](const nlohmann::json& a, const nlohmann::json& b) { return dateOf(a) < dateOf(b); });
    return list;
}

bool isReleased(const nlohmann::json& release) {
    return dateOf(release) <= static_cast<double>(dataManager->getServerTime());
}

std::string releaseDate(const nlohmann::json& release) {
    // The value is brought into range before the cast, since converting a double that time_t
    // cannot hold is undefined.
    const auto seconds = static_cast<std::time_t>(
        engine::json::wholeNumber(dateOf(release), 0, engine::json::range::kTimeSeconds, "slot release:date"));
    std::tm local{};
    localtime_r(&seconds, &local);
    // Three two-digit parts and two dots make 8 characters, so 5 March 2024 gives "05.03.24" and
    // the closing zero still fits.
    char text[16];
    const auto n = std::strftime(text, sizeof text, "%d.%m.%y", &local);
    return std::string(text, n);
}

}  // namespace slotReleaseManager
