/*
 * Turns the various slugs and ids of a collection into one active slug by a fixed, ordered table.
 * activeSlugFor walks it from the top and stops at the first rule whose slug list or id fits; a
 * slug that fits no rule comes back unchanged, so a new collection needs an entry only if its
 * names differ. activeSlugs reads the same table, which is built once on first use.
 */
#include "src/manager/scrapbook/ScrapbookSlugs.h"

#include <algorithm>
#include <array>
#include <vector>

namespace scrapbook {

namespace {

// A rule with an empty id can match by slug only.
struct SlugRule {
    std::vector<const char*> slugs;
    std::optional<std::int64_t> id;
    const char* active;
};

// In this order: the older editions' slug rules come before the ids 16 and
// 19, so "wm2018-chips" keeps its own screens whatever id it carries.
const std::array<SlugRule, 11>& rules() {
    static const std::array<SlugRule, 11> table{{
        {{"silvester2016"}, {}, "newyear2016-sb"},
        {{"halloween2016-mobile"}, {}, "halloween2016"},
        {{"wm2018", "wm2018-prizes", "wm2018-chips"}, {}, "wm2018-sb"},
        {{"easter2017-prizes", "easter2017-chips"}, {}, "easter2017-sb"},
        {{"carnival2017"}, {}, "karneval2017-sb"},
        {{"zurizuvediv-prizes", "zurizuvediv-chips"}, {}, "zurizuvediv-sb"},
        {{"halloween2017", "halloween", "halloween2017-prizes", "halloween2017-chips"}, {}, "halloween2017-sb"},
        {{"oktober2017"}, 16, "oktoberfest2017-sb"},
        {{"silvester2017"}, 19, "newyear2016-sb"},
        {{"oktober2018", "oktober2018-prizes", "oktober2018-chips"}, {}, "oktoberfest2018-sb"},
        {{"carnival2019", "carnival2019-prizes", "carnival2019-chips", "carnival-prizes", "carnival-chips"},
         {},
         "carnival2019-sb"},
    }};
    return table;
}

}  // namespace

std::string activeSlugFor(const std::string& collectionSlug, std::optional<std::int64_t> collectionId) {
    for (const auto& rule : rules()) {
        const bool bySlug = std::any_of(rule.slugs.begin(), rule.slugs.end(),
                                        [&](const char* s) { return collectionSlug == s; });
        // Both ids must be present. An unlisted slug with id 16 still gives "oktoberfest2017-sb".
        const bool byId = rule.id && collectionId && *rule.id == *collectionId;
        if (bySlug || byId) return rule.active;
    }
    return collectionSlug;
}

std::vector<std::string> activeSlugs() {
    std::vector<std::string> out;
    for (const auto& rule : rules()) {
        // "newyear2016-sb" stands in two rules; std::string compares with const char* by content,
        // so it is listed once.
        if (std::find(out.begin(), out.end(), rule.active) == out.end()) out.emplace_back(rule.active);
    }
    return out;
}

}  // namespace scrapbook
