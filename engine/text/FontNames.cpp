#include "engine/text/FontNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::fontnames {
namespace {

constexpr int kRegular = 400;
constexpr int kBold = 700;
constexpr int kBlack = 900;
constexpr int kSemiCondensed = 87;

FontFace face(const char* family, int weight, FontStyle style = FontStyle::Normal, int stretch = 100) {
    FontFace f;
    f.family = family;
    f.weight = weight;
    f.style = style;
    f.stretch = stretch;
    return f;
}

// Each name with its real face and, for machines without that face, a
// substitute from the DejaVu Sans families (fonts-dejavu-core,
// fonts-dejavu-extra) of a similar weight, slope and width (never a serif:
// next to the app's sans texts it reads as a missing font), or first a
// look-alike of another font package when that is installed. Faces that no
// Debian package carries (the display and script fonts) always draw as their
// substitute unless the app's font folder holds their file.
const std::array<Entry, 16>& table() {
    static const std::array<Entry, 16> entries{{
        {"Lato-Regular", face("Lato", kRegular), face("DejaVu Sans", kRegular)},
        {"Lato-Bold", face("Lato", kBold), face("DejaVu Sans", kBold)},
        {"Lato-Black", face("Lato", kBlack), face("DejaVu Sans", kBold)},
        {"Lato-BlackItalic", face("Lato", kBlack, FontStyle::Italic), face("DejaVu Sans", kBold, FontStyle::Oblique)},
        {"Roboto-BoldCondensed", face("Roboto Condensed", kBold),
         face("DejaVu Sans", kBold, FontStyle::Normal, kSemiCondensed)},
        {"RobotoCondensed-Regular", face("Roboto Condensed", kRegular),
         face("DejaVu Sans", kRegular, FontStyle::Normal, kSemiCondensed)},
        {"lobster-two.bold-italic", face("Lobster Two", kBold, FontStyle::Italic),
         face("DejaVu Sans", kBold, FontStyle::Oblique)},
        // The counters' display faces draw in a bold condensed sans with
        // digits of equal advance, so a counting amount does not jitter (or
        // in a bold monospace face without it): the segment faces of font
        // packages lose what these texts carry (the letters of "XP x2", a
        // "1" that stands apart from its neighbours, the "." that groups an
        // amount), and a typewriter face looks out of place beside the rest.
        {"LEDCalculator", face("LEDCalculator", kRegular), face("DejaVu Sans Mono", kBold),
         face("Roboto Condensed", kBold)},
        {"DigitalSeven", face("DigitalSeven", kRegular), face("DejaVu Sans Mono", kBold),
         face("Roboto Condensed", kBold)},
        // The glowing display titles take the app's own title face.
        {"Limelight", face("Limelight", kRegular), face("DejaVu Sans", kBold), face("Lato", kBlack)},
        // A script face stands in for the script face.
        {"ThirstyScriptRegular", face("Thirsty Script", kRegular), face("Lobster Two", kRegular)},
        {"TT-Hazelnuts ExtraBold", face("TT Hazelnuts", 800), face("DejaVu Sans", kBold)},
        // A heavy geometric sans: the black Lato the app's other texts use is nearer than DejaVu.
        {"AzoSansUberW01-Regular", face("Azo Sans Uber", kRegular), face("Lato", kBlack)},
        // The real-money views write their titles in the app's black Lato:
        // their bold texts look of a piece with them in its bold weight.
        {"Marvex-Bold.otf", face("Marvex", kBold), face("DejaVu Sans", kBold), face("Lato", kBold)},
        {"Marvex-BoldItalic.otf", face("Marvex", kBold, FontStyle::Italic),
         face("DejaVu Sans", kBold, FontStyle::Oblique), face("Lato", kBold, FontStyle::Italic)},
        {"Marvex-CondensedBold.otf", face("Marvex Condensed", kBold),
         face("DejaVu Sans", kBold, FontStyle::Normal, kSemiCondensed), face("Roboto Condensed", kBold)},
    }};
    return entries;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const Entry* find(std::string_view name) {
    for (const Entry& entry : table()) {
        if (equalNoCase(entry.name, name)) return &entry;
    }
    return nullptr;
}

const FontFace& defaultFace() {
    static const FontFace f = face("DejaVu Sans", kRegular);
    return f;
}

}  // namespace engine::fontnames
