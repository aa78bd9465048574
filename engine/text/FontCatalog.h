#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _PangoFontMap;

namespace engine {

enum class FontStyle { Normal, Italic, Oblique };

// Where a font name was found.
enum class FontSource {
    AppFolder,   // a font file of the app's own font folder
    Installed,   // the named face, installed on the system
    Substitute,  // a stand-in from the substitute table (the face is not installed)
    Unknown,     // a name nobody knows: the default face
};

// A face as the font system selects it.
struct FontFace {
    std::string family;
    int weight = 400;   // 100 (thin) to 900 (black), as in CSS
    FontStyle style = FontStyle::Normal;
    int stretch = 100;  // width in percent of normal: 75 condensed, 87 semi-condensed
    FontSource source = FontSource::Unknown;
    std::filesystem::path file;  // the loaded file, when known

    friend bool operator==(const FontFace&, const FontFace&) = default;
};

struct FontCatalogOptions {
    // Searched first; font names may name its files ("Marvex-Bold.otf").
    std::filesystem::path appFontDir;
    // Then the faces installed by the system's font packages.
    std::vector<std::filesystem::path> systemFontDirs{"/usr/share/fonts"};
};

// Turns the font names the app uses ("Lato-Black", "lobster-two.bold-italic",
// "Marvex-Bold.otf") into faces, with a private font configuration holding
// only the app's folder and the system's font folders, so that text is laid
// out the same headless and in the window whatever the user's font settings.
//
// Resolution: a file of that name in the app folder (with or without .ttf,
// .otf or .ttc); else the face the name table gives, when it is installed;
// else the table's look-alike when its package is installed, else its
// substitute; else, for a name not in the table, the default
// face "DejaVu Sans", logged once per name.
class FontCatalog {
public:
    explicit FontCatalog(FontCatalogOptions options);
    ~FontCatalog();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    // The face for `name`; answers are kept, so lookups after the first are cheap.
    const FontFace& resolve(const std::string& name);

    // The face the font system actually loads for `name` (its family, weight,
    // style and file), which shows whether the intended face exists.
    FontFace loadedFace(const std::string& name);

    // The pango font map over the private configuration (for the text module).
    _PangoFontMap* fontMap() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The app's catalog, over the resource folder's "fonts" folder as it is at
// first use.
FontCatalog& fontCatalog();

// Sets the app's catalog up now, once the resource folder is known: the font
// system's own start then runs on its worker while the app starts, instead
// of holding up the first text that is laid out.
void prepareFonts();

}  // namespace engine
