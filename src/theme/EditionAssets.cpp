/*
 * Maps an edition key to its asset bundle and its logo keys through fixed tables. For a logo,
 * logoLookupKey() first turns edition and device into a group key, and logoKeyFor() then picks the
 * table by size, the group by that key and the entry by country. The tables are built on first use
 * and view string literals, while callers get strings of their own.
 */
#include "src/theme/EditionAssets.h"

#include <map>

namespace theme {

namespace {

using ByCountry = std::map<std::string_view, std::string_view, std::less<>>;

// The fallback answers for a country that byCountry does not list. A listed country wins even when
// its value is "".
struct LogoGroup {
    std::string_view fallback;
    ByCountry byCountry;
};

using LogoGroups = std::map<std::string_view, LogoGroup, std::less<>>;

const LogoGroups& bigLogos() {
    static const LogoGroups groups = {
        {"glimmora",
         {"universal",
          {{"de", "de"},
           {"ch", "de"},
           {"at", "de"},
           {"es", "universal_es"},
           {"fr", "universal_fr"},
           {"ca", "universal_com"},
           {"en", "universal_com"},
           {"it", "it"},
           {"pl", "pl"}}}},
        {"glimmorauniversal", {"universal", {}}},
        {"deviceIos",
         {"universal_com",
          {{"de", "de"},
           {"at", "de"},
           {"ch", "de"},
           {"it", "it"},
           {"tr", "universal_tr"},
           {"es", "universal_es"},
           {"ru", "universal_ru"},
           {"fr", "universal_fr"}}}},
        {"drovik", {"", {}}},
        {"universalapp", {"tolvane", {}}},
        {"ambrelle", {"ambrelle", {}}},
        {"pennacor", {"pennacor", {}}},
        {"festrune", {"festrune", {}}},
        {"zentrix", {"zentrix", {}}},
        {"cindral", {"cindral", {}}},
    };
    return groups;
}

const LogoGroups& smallLogos() {
    // Here "" is a real answer and not a gap: "deviceIos" with "de" gives "", while "fr" is not
    // listed and gives the fallback "universal".
    static const LogoGroups groups = {
        {"glimmora",
         {"", {{"es", "universal"}, {"fr", "universal"}, {"ca", "universal"}, {"it", "universal"}, {"en", "universal"}}}},
        {"glimmorauniversal", {"universal", {}}},
        {"deviceIos", {"universal", {{"de", ""}, {"at", ""}, {"ch", ""}}}},
        {"drovik", {"", {}}},
        {"universalapp", {"tolvane", {}}},
        {"ambrelle", {"ambrelle", {}}},
        {"pennacor", {"pennacor", {}}},
        {"festrune", {"festrune", {}}},
        {"zentrix", {"zentrix", {}}},
        {"cindral", {"cindral", {}}},
    };
    return groups;
}

}  // namespace

AssetSetting assetSettingFor(std::string_view editionKey) {
    static const std::map<std::string_view, std::string_view, std::less<>> bundles = {
        {"universalapp", "tolvane"}, {"ambrelle", "ambrelle"}, {"pennacor", "pennacor"}, {"festrune", "festrune"}};
    auto it = bundles.find(editionKey);
    if (it == bundles.end()) return {};
    // The feature bundle is "" for each edition in the table: "universalapp" gives ("tolvane",
    // "").
    return {std::string(it->second), ""};
}

std::string logoLookupKey(std::string_view editionKey, bool androidDevice) {
    // With "glimmora" and country "tr", an iOS device gets the big logo "universal_tr" through
    // this group; an Android device stays in "glimmora" and gets its fallback "universal".
    if (!androidDevice && (editionKey == "glimmora" || editionKey == "glimmorauniversal")) return "deviceIos";
    return std::string(editionKey);
}

std::string logoKeyFor(LogoSize size, std::string_view lookupKey, std::string_view country) {
    const LogoGroups& groups = size == LogoSize::Big ? bigLogos() : smallLogos();
    auto group = groups.find(lookupKey);
    // Both tables must keep a "glimmora" group, since the result of this second search is
    // dereferenced without a check.
    if (group == groups.end()) group = groups.find(std::string_view("glimmora"));
    const LogoGroup& chosen = group->second;
    if (!country.empty()) {
        // The match is exact and case-sensitive, so "DE" misses the entry "de" and ends at the
        // fallback.
        auto entry = chosen.byCountry.find(country);
        if (entry != chosen.byCountry.end()) return std::string(entry->second);
    }
    return std::string(chosen.fallback);
}

}  // namespace theme
