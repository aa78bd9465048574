/*
 * Turns the map file and the server's JSON into the map, node and task records that the journey
 * manager keeps. mapsFromConfig builds nodes with their places, and mergeJourney later lays the
 * server's state over them, both finding a node by the number nodeNumber reads from its key or
 * slug. Unusable maps and nodes are logged and skipped, so one bad entry does not lose the rest.
 */
#include "src/view/jackpot-journey/journeyRecords.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

namespace journey {

namespace {

using nlohmann::json;
namespace jr = engine::json;

constexpr const char* kContext = "jackpotJourney";

// Copies a present number; an absent one leaves the value as it was.
void takeNumber(double& into, const json& data, const char* key) {
    const json& value = jr::field(data, key);
    if (value.is_number()) into = value.get<double>();
}

// A count of stars: one out of range keeps the value before (logged), so
// no screen draws a converted 1e300 as "-9223372036854775808".
void takeCount(double& into, const json& data, const char* key) {
    const json& value = jr::field(data, key);
    if (!value.is_number()) return;
    if (auto held = jr::numberInRange(value.get<double>(), jr::range::kCount, std::string("jackpotJourney:") + key))
        into = *held;
}

// Unlike takeCount, a number out of range gives the fallback and not the value held before, so a
// node's count never survives from an older reply.
double countOr(const json& data, const char* key, double fallback) {
    const json& value = jr::field(data, key);
    if (!value.is_number()) return jr::getNumber(data, key, fallback, kContext);
    return jr::numberInRange(value.get<double>(), jr::range::kCount, std::string("jackpotJourney:node.") + key)
        .value_or(fallback);
}

// Anything but a string, a missing key included, leaves the text as it was.
void takeText(std::string& into, const json& data, const char* key) {
    const json& value = jr::field(data, key);
    if (value.is_string()) into = value.get<std::string>();
}

// {type, amount} of each reward entry ("" and -1 when missing), as the
// reward records of the screens' reward manager, which sits a layer above.
json rewardRecords(const json& entries) {
    json list = json::array();
    if (!entries.is_array()) return list;
    for (const json& entry : entries) {
        if (entry.is_null()) {
            // A null entry becomes an empty object instead of being left out, so the list keeps
            // the length and positions of the reply.
            list.push_back(json::object());
            continue;
        }
        const json& type = jr::field(entry, "type");
        const json& amount = jr::field(entry, "amount");
        // An entry with only the type "x" becomes {"type": "x", "amount": -1}.
        list.push_back({{"type", type.is_null() ? json("") : type}, {"amount", amount.is_null() ? json(-1) : amount}});
    }
    return list;
}

}  // namespace

std::string taskId(const json& entry) {
    if (!entry.is_object()) return {};
    const json& id = jr::field(entry, "id");
    // Whole-number ids become text, so 12 and "12" name the same task. Any other kind of id gives
    // the empty string.
    return id.is_string() ? id.get<std::string>() : (id.is_number_integer() ? id.dump() : "");
}

TaskVO createTaskVo(const json& entry) {
    TaskVO task;
    // An entry that is no object gives a default record, not an error, so the caller's list still
    // gets one task per entry.
    if (!entry.is_object()) return task;
    // The same function reads the ids of later updates in the manager, which is what makes them
    // match this record.
    task.id = taskId(entry);
    task.status = jr::getString(entry, "status", "", kContext);
    task.type = jr::getString(entry, "type", "", kContext);
    task.goal = jr::getNumber(entry, "goal", 0, kContext);
    task.progress = jr::getNumber(entry, "progress", 0, kContext);
    const json& conditions = jr::field(entry, "conditions");
    if (conditions.is_object()) task.conditions = conditions;
    task.i18nTitle = jr::getShownString(entry, "i18nTitle", "", kContext);
    task.rewards = rewardRecords(jr::field(entry, "rewards"));
    return task;
}

std::optional<long long> nodeNumber(const json& slug) {
    double value = 0;
    if (slug.is_number()) {
        value = slug.get<double>();
    } else if (slug.is_string()) {
        const std::string text = slug.get<std::string>();
        // Only plain digits pass, so "", "-1" and "1e3" have no number, while "07" and "7" are
        // both 7. The limit of nine digits keeps std::stod within range.
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return {};
        value = std::stod(text);
    } else {
        return {};
    }
    // Refuses 0, negatives, fractions such as 2.5, and NaN, which is unequal to itself. The upper
    // bound must be tested before the cast, since converting a double that does not fit is
    // undefined.
    if (value < 1 || value != std::floor(value) || value > 1e9) return {};
    return static_cast<long long>(value);
}

std::map<std::string, MapVO> mapsFromConfig(const json& maps) {
    std::map<std::string, MapVO> out;
    if (!maps.is_array()) return out;
    for (const json& entry : maps) {
        const std::string name = jr::getString(entry, "name", "", kContext);
        if (name.empty()) {
            engine::log::warn("jackpotJourney: a map of the map file has no name; skipped");
            continue;
        }
        MapVO map;
        const json& nodes = jr::field(entry, "nodes");
        if (nodes.is_object()) {
            for (const auto& [key, node] : nodes.items()) {
                const auto number = nodeNumber(json(key));
                // A node needs a usable number and both coordinates present, as its place comes
                // from this file alone: mergeJourney never sets x or y.
                if (!number || !node.is_object() || !jr::has(node, "x") || !jr::has(node, "y")) {
                    engine::log::warn("jackpotJourney: node \"" + key + "\" of map " + name +
                                      " has no number or no place; skipped");
                    continue;
                }
                NodeVO record;
                record.x = jr::getNumber(node, "x", 0, kContext);
                record.y = jr::getNumber(node, "y", 0, kContext);
                const json& adjacent = jr::field(node, "adjacentNodes");
                if (adjacent.is_array()) record.adjacentNodes = adjacent;
                record.fromConfig = true;
                map.nodes[*number] = std::move(record);
            }
        }
        // When two maps share a name, the later one replaces the earlier one whole.
        out[name] = std::move(map);
    }
    return out;
}

// The map's own texts and numbers keep their old value when the reply lacks them. Prices and the
// last journey are replaced on each merge.
void mergeJourney(MapVO& map, const json& data) {
    takeText(map.status, data, "status");
    takeText(map.map, data, "map");
    takeNumber(map.duration, data, "duration");
    takeCount(map.starsTotal, data, "starsTotal");
    takeCount(map.starsAchieved, data, "starsAchieved");
    takeCount(map.starsCollected, data, "starsCollected");
    takeNumber(map.started, data, "started");
    takeNumber(map.expired, data, "expired");
    const json& prices = jr::field(data, "jokerPrices");
    // A reply without prices empties them, so an old price is not offered again.
    map.jokerPrices = prices.is_object() ? prices : json::object();
    const json& last = jr::field(data, "lastJourney");
    // Without a last journey a full placeholder is stored, so readers find its four keys either
    // way.
    map.lastJourney = last.is_object() ? last : json{{"status", ""}, {"map", ""}, {"started", -1}, {"expired", -1}};
    const json& nodes = jr::field(data, "nodes");
    // Without a node list the nodes stay as they were; with one, nodes it does not name are also
    // kept.
    if (!nodes.is_array()) return;
    for (const json& entry : nodes) {
        const auto number = nodeNumber(jr::field(entry, "slug"));
        if (!number) {
            engine::log::warn("jackpotJourney: a node of the journey has no number; skipped");
            continue;
        }
        // Indexing finds the node from the map file, or creates one without a place. Its
        // coordinates, neighbours and tasks are not written below, so they survive each merge.
        NodeVO& node = map.nodes[*number];
        node.slug = jr::getString(entry, "slug", "", kContext);
        // When no text slug was read, the number stands in, so node 7 gets "7".
        if (node.slug.empty()) node.slug = std::to_string(*number);
        // From here a node's missing fields are reset to "" or -1 and do not keep their old value,
        // so each listed node mirrors the latest reply.
        node.status = jr::getString(entry, "status", "", kContext);
        node.type = jr::getString(entry, "type", "", kContext);
        node.starsTotal = countOr(entry, "starsTotal", -1);
        node.starsAchieved = countOr(entry, "starsAchieved", -1);
        node.starsCollected = countOr(entry, "starsCollected", -1);
        node.game = jr::getString(entry, "game", "", kContext);
        node.rewards = rewardRecords(jr::field(entry, "rewards"));
        const json& requirements = jr::field(entry, "requirements");
        node.requirements = requirements.is_object() ? requirements : json::object();
    }
}

}  // namespace journey
