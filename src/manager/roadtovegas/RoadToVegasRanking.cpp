// roadToVegasManager's ranking filters and rows. Part of roadToVegasManager.
#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/manager/roadtovegas/RoadToVegasLookups.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

// Lets sortByNumber read a dated text as one number: "2024-05" becomes "202405", which sorts by
// year and then by month.
std::string withoutDashes(std::string text) {
    std::erase(text, '-');
    return text;
}

std::string plainText(const json& value) { return value.is_string() ? value.get<std::string>() : rtv::keyText(value); }

// Sorts by the field read as a number, ascending; entries whose field reads
// as no number keep their order after the others.
void sortByNumber(json& entries, const char* field) {
    std::stable_sort(entries.begin(), entries.end(), [field](const json& a, const json& b) {
        const auto x = jsonvalues::toNumber(jr::field(a, field));
        const auto y = jsonvalues::toNumber(jr::field(b, field));
        // A number goes before an entry without one, and two entries without one count as equal.
        // stable_sort needs this consistent order, and equal entries then stay as they came.
        if (!x || !y) return x.has_value() && !y.has_value();
        return *x < *y;
    });
}

// Each entry of an object (key, value) or of a list (position from 1, value).
template <class Fn>
void eachEntry(const json& collection, Fn&& fn) {
    if (collection.is_object()) {
        for (auto it = collection.begin(); it != collection.end(); ++it) fn(it.key(), *it);
    } else if (collection.is_array()) {
        for (std::size_t i = 0; i < collection.size(); ++i) fn(std::to_string(i + 1), collection[i]);
    }
}

// Sorting has to come before the numbering: the `id` an entry was built with is overwritten by its
// position in the sorted list, 1 for the first. Whoever needs the original key must not look for
// it in `id`.
json group(const char* id, json entries, const json& defaultActive) {
    sortByNumber(entries, "sortId");
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i]["id"] = i + 1;
    return {{"id", id}, {"data", std::move(entries)}, {"defaultActive", defaultActive}};
}

}  // namespace

json RoadToVegasManager::getFilterData(const std::string& filter) const {
    // The groups come in a fixed order: clusters, seasons, star goals. Without a config the result
    // is null, while a config that holds none of these collections gives an empty list.
    const json& config = jr::field(*journeyState, "config");
    if (!config.is_object()) return nullptr;
    json groups = json::array();
    if (const json& clusters = jr::field(config, "clusters"); clusters.is_object() || clusters.is_array()) {
        json entries = json::array();
        eachEntry(clusters, [&entries](const std::string& key, const json& label) {
            const std::string name = plainText(label);
            entries.push_back({{"id", key},
                               {"value", key},
                               {"sortId", withoutDashes(name)},
                               {"text", kit::S_("journeyv2.ranklist_sort_league", {{"leagueName", name}})}});
        });
        groups.push_back(group(FILTER_ID_CLUSTER, std::move(entries), jr::field(config, "cluster")));
    }
    const json& seasons = jr::field(config, "seasons");
    // Seasons are offered for the leader board only; the other two groups do not depend on
    // `filter`.
    if (filter == FILTER_LEADER_BOARD && (seasons.is_object() || seasons.is_array())) {
        json entries = json::array();
        eachEntry(seasons, [&entries](const std::string& key, const json& value) {
            const std::string month = plainText(value);
            // The first four characters are the year and the next two the month, so "202405" gives
            // the name of month "05" followed by 2024. Shorter text is shown as it is, because
            // substr would throw when starting past its end.
            const std::string text =
                month.size() >= 6 ? kit::Utils::getMonth(std::string_view(month).substr(4, 2)) + " " + month.substr(0, 4)
                                  : month;
            // Seasons are ordered by their key, whereas the label is made from the value.
            entries.push_back({{"id", key}, {"value", value}, {"sortId", withoutDashes(key)}, {"text", text}});
        });
        groups.push_back(group(FILTER_ID_SEASON, std::move(entries), jr::field(config, "season")));
    }
    if (const json& goals = jr::field(config, "starGoals"); goals.is_object() || goals.is_array()) {
        json entries = json::array();
        eachEntry(goals, [&entries](const std::string& key, const json& definition) {
            const auto goal = jsonvalues::toNumber(jr::field(definition, "goal"));
            // A definition whose goal is no number gets no entry, as it could be neither sorted
            // nor labelled.
            if (!goal) return;
            entries.push_back({{"id", key},
                               {"value", *goal},
                               {"sortId", *goal},
                               {"text", kit::S_("journeyv2.ranklist_sort_stars", {{"amount", *goal}})}});
        });
        // The preselected value is fixed here, while the other two groups take theirs from the
        // config.
        groups.push_back(group(FILTER_ID_STAR, std::move(entries), 60));
    }
    return groups;
}

// Works on the given data alone and leaves the held state untouched, so it can serve replies that
// are never merged. A missing list gives an empty array, not null.
json RoadToVegasManager::rankingRows(const json& journeyData) {
    json rows = json::array();
    const json& list = jr::field(jr::field(journeyData, "ranking"), "list");
    if (!list.is_array()) return rows;
    for (const json& entry : list) {
        if (!entry.is_object()) continue;
        json cells = json::array();
        cells.push_back({{"value", plainText(jr::field(entry, "rank"))}, {"type", "place"}});
        cells.push_back({{"value", jr::field(entry, "name")}, {"pic", jr::field(entry, "avatarUrl")}, {"type", "profil"}});
        // Bonus and score are added only when the entry has them, so a row has two to four cells
        // and a cell is identified by its `type`, not by its position.
        if (entry.contains("bonus")) cells.push_back({{"value", entry["bonus"]}, {"type", "currency"}});
        if (entry.contains("score")) cells.push_back({{"value", entry["score"]}, {"type", "time"}});
        // The rank is kept beside the cells as well, because sortByNumber reads a field of the row
        // itself.
        rows.push_back({{"cells", std::move(cells)}, {"sort", jr::field(entry, "rank")}});
    }
    sortByNumber(rows, "sort");
    return rows;
}
