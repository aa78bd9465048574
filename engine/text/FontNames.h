#pragma once

#include <optional>
#include <string_view>

#include "engine/text/FontCatalog.h"

// The table of font names the app uses (internal to the text module).
namespace engine::fontnames {

struct Entry {
    std::string_view name;
    FontFace face;        // the face the name stands for
    FontFace substitute;  // drawn instead when that face is not installed
    // A look-alike from a font package, tried before the substitute (which
    // stays the answer on a machine without that package).
    std::optional<FontFace> lookAlike = std::nullopt;
};

// The entry for `name`, matched without case; null when unknown.
const Entry* find(std::string_view name);

// For names outside the table.
const FontFace& defaultFace();

}  // namespace engine::fontnames
