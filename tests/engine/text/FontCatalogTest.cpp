/*
 * Checks which font file a requested name leads to and by which route: the app's own folder, an
 * installed face, a substitute from the catalog's table, or the fallback for unknown names. The
 * name table runs against one catalog shared by the process, while the tests about missing
 * packages and app files build their own with other folders. The results depend on the fonts under
 * /usr/share/fonts, so the machine must have the Lato, Roboto, Lobster Two and DejaVu faces named
 * here.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/FontCatalog.h"
#include "tests/support/AppTest.h"

namespace fs = std::filesystem;
using engine::FontCatalog;
using engine::FontCatalogOptions;
using engine::FontSource;
using engine::FontStyle;

namespace {

FontCatalog& systemCatalog() {
    // Built at first use and then kept, with no app folder. What it remembers carries over between
    // tests, so a test that waits for a first-time log line needs a name no other test here looks
    // up.
    static FontCatalog catalog(FontCatalogOptions{{}, {"/usr/share/fonts"}});
    return catalog;
}

// A requested name and the face that must be loaded for it. `source` tells the route, so a right
// face found the wrong way still fails.
struct FaceRow {
    const char* name;
    const char* family;  // as the font system loads it
    int weight;
    FontStyle style;
    FontSource source;
    const char* fileStem;  // of the loaded file
};

class FontCatalogTest : public AppTest, public ::testing::WithParamInterface<FaceRow> {};

TEST_P(FontCatalogTest, LoadsTheFaceTheNameStandsFor) {
    const FaceRow& row = GetParam();
    engine::FontFace face = systemCatalog().loadedFace(row.name);
    EXPECT_EQ(face.family, row.family);
    EXPECT_EQ(face.weight, row.weight);
    EXPECT_EQ(face.style, row.style);
    EXPECT_EQ(face.source, row.source);
    // The stem leaves out folder and extension, so only the file's base name has to agree.
    EXPECT_EQ(face.file.stem().string(), row.fileStem);
}

// Installed rows show that case, punctuation and word order may differ: "Roboto-BoldCondensed"
// finds the bold face of Roboto Condensed. Substitute rows keep the weight in the name where it
// has one, so "Marvex-Bold.otf" gives Lato at 700. The last row is in neither group and falls back
// to DejaVu Sans, marked Unknown.
INSTANTIATE_TEST_SUITE_P(
    Names, FontCatalogTest,
    ::testing::Values(
        FaceRow{"Lato-Black", "Lato", 900, FontStyle::Normal, FontSource::Installed, "Lato-Black"},
        FaceRow{"Lato-Bold", "Lato", 700, FontStyle::Normal, FontSource::Installed, "Lato-Bold"},
        FaceRow{"Lato-Regular", "Lato", 400, FontStyle::Normal, FontSource::Installed, "Lato-Regular"},
        FaceRow{"Lato-BlackItalic", "Lato", 900, FontStyle::Italic, FontSource::Installed, "Lato-BlackItalic"},
        FaceRow{"Roboto-BoldCondensed", "Roboto Condensed", 700, FontStyle::Normal, FontSource::Installed,
                "RobotoCondensed-Bold"},
        FaceRow{"RobotoCondensed-Regular", "Roboto Condensed", 400, FontStyle::Normal, FontSource::Installed,
                "RobotoCondensed-Regular"},
        FaceRow{"lobster-two.bold-italic", "Lobster Two", 700, FontStyle::Italic, FontSource::Installed, "lobster"},
        FaceRow{"LEDCalculator", "Roboto Condensed", 700, FontStyle::Normal, FontSource::Substitute,
                "RobotoCondensed-Bold"},
        FaceRow{"DigitalSeven", "Roboto Condensed", 700, FontStyle::Normal, FontSource::Substitute,
                "RobotoCondensed-Bold"},
        FaceRow{"Limelight", "Lato", 900, FontStyle::Normal, FontSource::Substitute, "Lato-Black"},
        FaceRow{"ThirstyScriptRegular", "Lobster Two", 400, FontStyle::Normal, FontSource::Substitute,
                "LobsterTwo-Regular"},
        FaceRow{"Marvex-Bold.otf", "Lato", 700, FontStyle::Normal, FontSource::Substitute, "Lato-Bold"},
        FaceRow{"Marvex-CondensedBold.otf", "Roboto Condensed", 700, FontStyle::Normal, FontSource::Substitute,
                "RobotoCondensed-Bold"},
        FaceRow{"No Such Font", "DejaVu Sans", 400, FontStyle::Normal, FontSource::Unknown, "DejaVuSans"}));

// A machine with no font package but DejaVu still draws the counters in the
// table's substitute.
TEST_F(AppTest, SegmentFontsFallBackToTheirSubstituteWithoutTheirPackage) {
    // With only the DejaVu folder to search, the Roboto Condensed that the table above gives for
    // these names cannot be found. The result is bold DejaVu Sans Mono, and it still counts as a
    // substitute, not as unknown.
    FontCatalog catalog(FontCatalogOptions{{}, {"/usr/share/fonts/truetype/dejavu"}});
    for (const char* name : {"LEDCalculator", "DigitalSeven"}) {
        SCOPED_TRACE(name);
        engine::FontFace face = catalog.loadedFace(name);
        EXPECT_EQ(face.family, "DejaVu Sans Mono");
        EXPECT_EQ(face.weight, 700);
        EXPECT_EQ(face.source, FontSource::Substitute);
    }
}

TEST_F(AppTest, UnknownFontNameIsLoggedOnce) {
    std::vector<std::string> lines;
    auto previous = engine::log::setSink([&](engine::log::Level, std::string_view m) { lines.emplace_back(m); });
    systemCatalog().resolve("Comic Neue Ultra");
    // The second lookup of the same name must add no line.
    systemCatalog().resolve("Comic Neue Ultra");
    // The sink refers to the local `lines`, so the previous one is put back before the checks and
    // before `lines` goes away.
    engine::log::setSink(previous);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Comic Neue Ultra"), std::string::npos);
}

TEST_F(AppTest, FilesOfTheAppFontFolderComeFirst) {
    const fs::path appFonts = dataDir() / "fonts";
    fs::create_directories(appFonts);
    // A file named like a face that is installed too, and one named by its file.
    fs::copy_file("/usr/share/fonts/truetype/lato/Lato-Regular.ttf", appFonts / "Lato-Black.ttf");
    // Here name and content disagree as well: the catalog must find the file by its name, but
    // report the family stored inside it.
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", appFonts / "Marvex-Bold.otf");
    {
        // The inner block closes the stream, so the text is on disk before the catalog looks at
        // the file.
        std::ofstream broken(appFonts / "Limelight.ttf");
        broken << "not a font";
    }
    FontCatalog catalog(FontCatalogOptions{appFonts, {"/usr/share/fonts"}});

    engine::FontFace lato = catalog.loadedFace("Lato-Black");
    EXPECT_EQ(lato.source, FontSource::AppFolder);
    EXPECT_EQ(lato.family, "Lato");
    // The weight shows which file was used: the copy holds Lato Regular at 400, while the
    // installed Lato-Black would report 900.
    EXPECT_EQ(lato.weight, 400);
    // Both paths are made canonical, so links or another spelling of the same path do not matter.
    EXPECT_EQ(fs::canonical(lato.file), fs::canonical(appFonts / "Lato-Black.ttf"));

    engine::FontFace marvex = catalog.loadedFace("Marvex-Bold.otf");
    EXPECT_EQ(marvex.source, FontSource::AppFolder);
    EXPECT_EQ(marvex.family, "DejaVu Sans Mono");
    EXPECT_EQ(fs::canonical(marvex.file), fs::canonical(appFonts / "Marvex-Bold.otf"));

    // A file that is no font: the table's substitute, and a log line.
    EXPECT_EQ(catalog.resolve("Limelight").source, FontSource::Substitute);
    // The same family the table above gives for "Limelight", so an unreadable app file is passed
    // over as if it were not there.
    EXPECT_EQ(catalog.resolve("Limelight").family, "Lato");

    // Names never reach outside the folder.
    EXPECT_NE(catalog.resolve("../fonts/Lato-Black.ttf").source, FontSource::AppFolder);
    // Without the app's file, the installed face.
    EXPECT_EQ(catalog.resolve("Lato-Regular").source, FontSource::Installed);
}

}  // namespace
