#pragma once

#include <vector>

#include <nlohmann/json.hpp>

// The releases of new slot games that the live event "slot-release" lists in
// its outputData. Nothing is kept: every call reads the running event.
namespace slotReleaseManager {

constexpr const char* kEventSlug = "slot-release";

// Every release record ({slug, date, prov}) of the running event, earliest
// `date` first; `releases` may be a list or a keyed table. Empty without
// the event or its releases.
std::vector<nlohmann::json> getFullGamesList();

// Whether a release's date is at or before the server time.
bool isReleased(const nlohmann::json& release);
// The release date as "dd.mm.yy" in the device's local time.
std::string releaseDate(const nlohmann::json& release);

}  // namespace slotReleaseManager
