#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace theme {

// The colours of the scrapbook collection screens (intro, overview, info
// layer, congratulations) under their eleven keys, as colour text.
struct EventPalette {
    std::string_view name;
    std::map<std::string_view, std::string_view, std::less<>> colours;

    // "" for a key the palette does not hold.
    std::string_view colour(std::string_view key) const;
};

// The palette of a collection id or slug; nullptr for one without a palette.
const EventPalette* eventPaletteForId(std::int64_t collectionId);
const EventPalette* eventPaletteForSlug(std::string_view slug);

// The palette of collection 2, for a collection that names none.
const EventPalette& fallbackEventPalette();

}  // namespace theme
