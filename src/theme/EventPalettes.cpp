/*
 * Holds the fixed event palettes and finds one by collection id or by slug. Each palette sits in a
 * function of its own as a static that palette() fills on the first call, by pairing a list of
 * colours with a fixed list of keys. The lookups hand out pointers to these shared objects, so
 * callers must not delete them, and the same event gives the same address each time.
 */
#include "src/theme/EventPalettes.h"

#include <initializer_list>
#include <iterator>

namespace theme {

namespace {

// The eleven colours in the order intro line, intro start button, overview
// title top and bottom, info-layer top text, congratulations button, title
// text, title glow top and bottom, dark and light sun.
EventPalette palette(std::string_view name, std::initializer_list<std::string_view> values) {
    // Pairing goes by position alone: the fifth value belongs to "infoLayer_textTop", so em2016
    // shows "b6f144" there. Reordering these keys without reordering the values of every palette
    // would silently move colours to other keys.
    static constexpr std::string_view kKeys[] = {
        "intro_lineMiddleBG",           "intro_buttonStart",
        "overview_titleColorGrTop",     "overview_titleColorGrBelow",
        "infoLayer_textTop",            "congrats_buttonColor",
        "congrats_titleTextColor",      "congrats_titleTextGlowColorTop",
        "congrats_titleTextGlowColorBelow", "congrats_sunColorDark",
        "congrats_sunColorLight",
    };
    EventPalette result{name, {}};
    // A list of any other length gives a palette with its name but no colours, and colour() then
    // answers "" for every key. This also keeps the loop below from reading past the values. A
    // comma lost between two literals joins them, leaves ten values and ends here.
    if (values.size() != std::size(kKeys)) return result;
    const std::string_view* value = values.begin();
    for (std::string_view key : kKeys) result.colours.emplace(key, *value++);
    return result;
}

const EventPalette& em2016() {
    static const EventPalette p = palette("eventThemeEm2016Group", {"99ff00", "a4d300", "731b77", "ffffff", "b6f144",
                                                                    "56a600", "edffef", "5ea72b", "65a639", "effe6e",
                                                                    "ffffff"});
    return p;
}
const EventPalette& olympia() {
    static const EventPalette p = palette("eventThemeOlympiaGroup", {"00b4ff", "3aabd4", "331829", "331829", "fff89b",
                                                                     "3aabd4", "e9ffff", "4eefed", "3fbfbe", "feef6e",
                                                                     "ffffff"});
    return p;
}
const EventPalette& halloween2016() {
    static const EventPalette p = palette("eventThemeHalloween2016Group",
                                          {"eb8211", "3aabd4", "331829", "331829", "fff89b", "3aabd4", "FFffff",
                                           "e47dff", "e47dff", "e47dff", "ffffff"});
    return p;
}
// Same colours as halloween2016, under a name of its own.
const EventPalette& newYear2016() {
    static const EventPalette p = palette("eventThemeNewYear2016Group",
                                          {"eb8211", "3aabd4", "331829", "331829", "fff89b", "3aabd4", "FFffff",
                                           "e47dff", "e47dff", "e47dff", "ffffff"});
    return p;
}
// Differs from halloween2016 only in the fifth value, the top text of the info layer: "ff43cc" in
// place of "fff89b".
const EventPalette& karneval2017() {
    static const EventPalette p = palette("eventThemeKarneval2017Group",
                                          {"eb8211", "3aabd4", "331829", "331829", "ff43cc", "3aabd4", "FFffff",
                                           "e47dff", "e47dff", "e47dff", "ffffff"});
    return p;
}
// Same colours as karneval2017, but a separate object, so a change to one does not reach the
// other.
const EventPalette& easter2017() {
    static const EventPalette p = palette("eventThemeEaster2017Group",
                                          {"eb8211", "3aabd4", "331829", "331829", "ff43cc", "3aabd4", "FFffff",
                                           "e47dff", "e47dff", "e47dff", "ffffff"});
    return p;
}
// Same colours as em2016, which is also the fallback; the name tells the two apart.
const EventPalette& zurizUvediv() {
    static const EventPalette p = palette("eventThemeZurizUvedivGroup",
                                          {"99ff00", "a4d300", "731b77", "ffffff", "b6f144", "56a600", "edffef",
                                           "5ea72b", "65a639", "effe6e", "ffffff"});
    return p;
}
// Differs from halloween2016 in the first and the fifth value, the intro line and the top text of
// the info layer.
const EventPalette& oktoberfest2017() {
    static const EventPalette p = palette("eventThemeOktoberfest2017Group",
                                          {"dfe431", "3aabd4", "331829", "331829", "FFFFFF", "3aabd4", "FFffff",
                                           "e47dff", "e47dff", "e47dff", "ffffff"});
    return p;
}
// Takes the colours of zurizUvediv except for the two title glows, which are both "b008fb".
const EventPalette& halloween2017() {
    static const EventPalette p = palette("eventThemeHalloween2017Group",
                                          {"99ff00", "a4d300", "731b77", "ffffff", "b6f144", "56a600", "edffef",
                                           "b008fb", "b008fb", "effe6e", "ffffff"});
    return p;
}

}  // namespace

std::string_view EventPalette::colour(std::string_view key) const {
    auto it = colours.find(key);
    return it == colours.end() ? std::string_view() : it->second;
}

// Several ids may share one palette: 16, 17 and 18 all give halloween2017. Ids in the gaps, such
// as 3 or 5, give nullptr, so the caller has to test the result before using it.
const EventPalette* eventPaletteForId(std::int64_t collectionId) {
    switch (collectionId) {
        case 2: return &em2016();
        case 4: return &olympia();
        case 7: return &halloween2016();
        case 8: return &newYear2016();
        case 9: return &karneval2017();
        case 10:
        case 11: return &easter2017();
        case 12:
        case 13:
        case 14: return &zurizUvediv();
        case 15: return &oktoberfest2017();
        case 16:
        case 17:
        case 18: return &halloween2017();
        default: return nullptr;
    }
}

const EventPalette* eventPaletteForSlug(std::string_view slug) {
    if (slug == "oktober2017") return &oktoberfest2017();
    // These slugs share the halloween2017 palette whatever event they name: "oktober2018" lands
    // here, while "oktober2017" has its own palette above. Slugs are compared whole, so
    // "halloween2017" without a suffix finds nothing.
    static constexpr std::string_view kHalloween2017Slugs[] = {
        "halloween2017-sb", "halloween2017-prizes", "halloween2017-chips", "wm2018-chips",      "wm2018-prizes",
        "wm2018-sb",        "oktober2018",          "oktober2018-sb",      "oktober2018-prize", "oktober2018-chips",
        "carnival-prizes",  "carnival-chips",       "carnival2019",        "carnival2019-sb",
    };
    for (std::string_view known : kHalloween2017Slugs)
        if (slug == known) return &halloween2017();
    return nullptr;
}

const EventPalette& fallbackEventPalette() { return em2016(); }

}  // namespace theme
