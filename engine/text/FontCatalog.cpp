/*
 * Maps font names to faces and keeps a private fontconfig setup and Pango font map to draw them
 * with. A name is tried first as a file in the app's font folder, then in the table of known
 * names, and at last falls back to the default face with a fault reported. Each answer is cached
 * until the app resets, so a name is searched and its faults reported once in between. The
 * configuration must be parsed and its fonts built before the font map gets it, because both the
 * lookups and Pango work from that one configuration.
 */
#include "engine/text/FontCatalog.h"

#include <system_error>
#include <unordered_map>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/text/FontNames.h"
#include "engine/text/PangoFace.h"

namespace fs = std::filesystem;

namespace engine {
namespace pangoface {

// The caller owns the result and must release it with pango_font_description_free.
PangoFontDescription* describe(const FontFace& face, double sizePx) {
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, face.family.c_str());
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_style(desc, face.style == FontStyle::Italic    ? PANGO_STYLE_ITALIC
                                           : face.style == FontStyle::Oblique ? PANGO_STYLE_OBLIQUE
                                                                              : PANGO_STYLE_NORMAL);
    // Pango takes named steps rather than a percentage, so the nearest step is used. A stretch of
    // 80 is 5 away from 75 and 7 from 87, and becomes condensed.
    static constexpr struct {
        int percent;
        PangoStretch stretch;
    } kStretches[] = {{50, PANGO_STRETCH_ULTRA_CONDENSED}, {62, PANGO_STRETCH_EXTRA_CONDENSED},
                      {75, PANGO_STRETCH_CONDENSED},       {87, PANGO_STRETCH_SEMI_CONDENSED},
                      {100, PANGO_STRETCH_NORMAL},         {112, PANGO_STRETCH_SEMI_EXPANDED},
                      {125, PANGO_STRETCH_EXPANDED},       {150, PANGO_STRETCH_EXTRA_EXPANDED},
                      {200, PANGO_STRETCH_ULTRA_EXPANDED}};
    PangoStretch stretch = PANGO_STRETCH_NORMAL;
    int best = 1000;
    for (const auto& s : kStretches) {
        int d = std::abs(s.percent - face.stretch);
        // The strict comparison keeps the earlier, narrower step on a tie: 81 is 6 away from both
        // 75 and 87 and becomes condensed.
        if (d < best) {
            best = d;
            stretch = s.stretch;
        }
    }
    pango_font_description_set_stretch(desc, stretch);
    // An absolute size is in device units, here pixels, so the font map's resolution doesn't
    // change it. Pango counts in fractions of a unit, hence the factor.
    pango_font_description_set_absolute_size(desc, sizePx * PANGO_SCALE);
    return desc;
}

}  // namespace pangoface

namespace {

// Folder paths go into the XML configuration as text; a folder named R&D would otherwise make it
// malformed.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

// Reads the first value, as a pattern can hold several, such as family names in different
// languages. The string belongs to the pattern, so it is returned as a copy.
std::string patternString(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

int patternInt(FcPattern* p, const char* object, int fallback) {
    int value = 0;
    return FcPatternGetInteger(p, object, 0, &value) == FcResultMatch ? value : fallback;
}

// A face as fontconfig describes a font file.
FontFace faceOfPattern(FcPattern* p, FontSource source) {
    FontFace face;
    face.family = patternString(p, FC_FAMILY);
    // Fontconfig has its own weight scale, where regular is 80; converted to the OpenType scale it
    // is 400, which is also what Pango's weights use.
    face.weight = FcWeightToOpenType(patternInt(p, FC_WEIGHT, FC_WEIGHT_REGULAR));
    int slant = patternInt(p, FC_SLANT, FC_SLANT_ROMAN);
    face.style = slant == FC_SLANT_ITALIC ? FontStyle::Italic
                 : slant == FC_SLANT_OBLIQUE ? FontStyle::Oblique
                                             : FontStyle::Normal;
    // Fontconfig's widths are percentages with 100 as normal, so they serve as the stretch
    // unconverted.
    face.stretch = patternInt(p, FC_WIDTH, FC_WIDTH_NORMAL);
    face.file = patternString(p, FC_FILE);
    face.source = source;
    return face;
}

// Resolves links and dots so that two spellings of one file compare equal. On an error the path is
// returned as given.
fs::path canonicalPath(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p : c;
}

}  // namespace

struct FontCatalog::Impl {
    FontCatalogOptions options;
    FcConfig* config = nullptr;
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    // Both maps are caches: faces by requested name, and whether a family is present, with
    // negative answers kept too.
    std::unordered_map<std::string, FontFace> resolved;
    std::unordered_map<std::string, bool> families;
    // The answers are forgotten on an app reset, so a reset app logs an
    // unknown name again as a fresh start does.
    Handle forgetOnReset;

    explicit Impl(FontCatalogOptions o) : options(std::move(o)) {
        // The hook holds a bare pointer to this object, so the destructor must remove it.
        forgetOnReset = runtime().addResetHook([this] {
            resolved.clear();
            families.clear();
        });
        // Only these folders, app folder first: on a tie between two files
        // of one face fontconfig keeps the first, so the app's own file wins.
        std::string xml = "<?xml version=\"1.0\"?><fontconfig>";
        std::vector<fs::path> dirs;
        if (!options.appFontDir.empty()) dirs.push_back(options.appFontDir);
        dirs.insert(dirs.end(), options.systemFontDirs.begin(), options.systemFontDirs.end());
        for (const fs::path& dir : dirs) {
            std::error_code ec;
            // Folders that are missing or can't be examined are left out without an error.
            if (fs::is_directory(dir, ec)) xml += "<dir>" + xmlEscape(canonicalPath(dir).string()) + "</dir>";
        }
        // Fontconfig's usual caches: the system's, then the user's own.
        xml += "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>";
        xml += "</fontconfig>";
        // A newly created configuration doesn't read the system's own files, so the folders listed
        // above are the ones it knows.
        config = FcConfigCreate();
        if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue)) {
            log::error("fonts: cannot set up the font configuration");
        }
        // Scans the configured folders, so it has to follow the parsing.
        FcConfigBuildFonts(config);
        // The FreeType kind of map is asked for because it is built on fontconfig, which the cast
        // and the configuration call below rely on.
        fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
        context = pango_font_map_create_context(fontMap);
    }

    ~Impl() {
        runtime().removeResetHook(forgetOnReset);
        g_object_unref(context);
        g_object_unref(fontMap);
        FcConfigDestroy(config);
    }

    // Lists the configured fonts rather than matching, because a match returns the closest font
    // even when the family is absent.
    bool hasFamily(const std::string& family) {
        auto it = families.find(family);
        if (it != families.end()) return it->second;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* set = FcFontList(config, pattern, objects);
        bool present = set && set->nfont > 0;
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        families.emplace(family, present);
        return present;
    }

    // The app folder's file for `name`, as fontconfig read it.
    std::optional<FontFace> appFace(const std::string& name) {
        // Slashes and double dots are refused, so a name can only mean an entry directly in the
        // app folder.
        if (options.appFontDir.empty() || name.empty() || name.find('/') != std::string::npos ||
            name.find("..") != std::string::npos) {
            return std::nullopt;
        }
        // The empty extension comes first, for names that already include theirs.
        for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
            fs::path file = options.appFontDir / (name + ext);
            std::error_code ec;
            if (!fs::is_regular_file(file, ec)) continue;
            fs::path wanted = canonicalPath(file);
            // This set belongs to the configuration and must not be destroyed here, unlike the
            // list made in hasFamily.
            FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
            for (int i = 0; set && i < set->nfont; ++i) {
                // Both sides are made canonical, since fontconfig may spell the path differently
                // from the name built here. In a collection holding several faces, the first one
                // listed is taken.
                if (canonicalPath(patternString(set->fonts[i], FC_FILE)) == wanted) {
                    return faceOfPattern(set->fonts[i], FontSource::AppFolder);
                }
            }
            // Reached when the file exists but fontconfig has no entry for it; the remaining
            // extensions are still tried.
            content::reportFault(content::FaultKind::Font, name,
                                 fmt::format("{} is not a font file the font system can read", file.string()));
        }
        return std::nullopt;
    }

    FontFace find(const std::string& name) {
        if (auto face = appFace(name)) return *face;
        if (const auto* entry = fontnames::find(name)) {
            if (hasFamily(entry->face.family)) {
                FontFace face = entry->face;
                face.source = FontSource::Installed;
                return face;
            }
            // The look-alike is used only if its family is present. The substitute is taken
            // without that check, as the last choice for a known name.
            FontFace face = entry->lookAlike && hasFamily(entry->lookAlike->family) ? *entry->lookAlike
                                                                                    : entry->substitute;
            face.source = FontSource::Substitute;
            return face;
        }
        content::reportFault(content::FaultKind::Font, name,
                             fmt::format("unknown font, drawn in {}", fontnames::defaultFace().family));
        FontFace face = fontnames::defaultFace();
        face.source = FontSource::Unknown;
        return face;
    }
};

FontCatalog::FontCatalog(FontCatalogOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

FontCatalog::~FontCatalog() = default;

// The reference stays valid while other names are added, since the map doesn't move its elements,
// but a reset clears the map and ends it. Copy the face to keep it longer.
const FontFace& FontCatalog::resolve(const std::string& name) {
    auto it = impl_->resolved.find(name);
    if (it == impl_->resolved.end()) it = impl_->resolved.emplace(name, impl_->find(name)).first;
    return it->second;
}

// Reports the face Pango really loads for a name, which can differ from the one resolved. The
// source is carried over from the resolved face, and the result is a default face if no fontconfig
// font was loaded.
FontFace FontCatalog::loadedFace(const std::string& name) {
    const FontFace& wanted = resolve(name);
    PangoFontDescription* desc = pangoface::describe(wanted, 16);
    PangoFont* font = pango_font_map_load_font(impl_->fontMap, impl_->context, desc);
    pango_font_description_free(desc);
    FontFace face;
    if (font && PANGO_IS_FC_FONT(font)) {
        // The pattern belongs to the font, so it is read before the font is released.
        face = faceOfPattern(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), wanted.source);
    }
    if (font) g_object_unref(font);
    return face;
}

_PangoFontMap* FontCatalog::fontMap() const { return impl_->fontMap; }

FontCatalog& fontCatalog() {
    // Built on the first call, which scans the font folders, and shared from then on.
    static FontCatalog catalog(FontCatalogOptions{files().folder(BaseDir::Resource) / "fonts", {"/usr/share/fonts"}});
    return catalog;
}

// Builds the shared catalog ahead of its first use, so the scan doesn't fall on the first text
// drawn.
void prepareFonts() { (void)fontCatalog(); }

}  // namespace engine
