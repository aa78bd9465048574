/*
 * Builds event records as JSON objects, each holding its single teaser under the teaser's kind.
 */
#include "src/manager/eventmanager/SyntheticEvent.h"

#include <nlohmann/json.hpp>

#include "src/manager/dataManager.h"

namespace syntheticevent {

std::int64_t openEnd() { return dataManager->getServerTime() + 999999999; }

nlohmann::json make(std::string_view slug, double order, std::int64_t end, std::string_view kind,
                    const nlohmann::json& teaser) {
    nlohmann::json event = {{"slug", slug}, {"order", order}, {"end", end}};
    // Indexing a missing key creates it, so the teaser table holds exactly this one kind.
    event["mobileTeasers"][std::string(kind)] = teaser;
    return event;
}

}  // namespace syntheticevent
