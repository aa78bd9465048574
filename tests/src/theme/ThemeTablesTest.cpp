/*
 * Loads the theme tables and holds them against the catalogue of design keys, against values
 * expected of single modules and against one another. ThemeTest supplies a clean app with its log
 * captured, and the fixture built on it loads the tables before the test body runs. The test of
 * broken tables uses ThemeTest directly, because it points the app at its own resource directory
 * and reads through themeManager.
 */
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/files/FileSystem.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/themeManager.h"
#include "src/theme/HexColour.h"
#include "src/theme/ThemeCatalogue.h"
#include "src/theme/ThemeTables.h"
#include "tests/src/theme/ThemeTest.h"

namespace {

using nlohmann::json;

class ThemeTablesTest : public ThemeTest {
protected:
    // The base goes first: it installs the log sink, so what load() reports lands in lines, where
    // the first test looks for "lacks".
    void SetUp() override {
        ThemeTest::SetUp();
        tables.load();
    }
    theme::ThemeTables tables;
};

// Text values that are not colours; every other text value must be one.
const std::set<std::string> kNonColourTexts = {"boldFont",
                                               "italicFont",
                                               "regularFont",
                                               "login_superteaser_bg",
                                               "lobby_special_slotbet_font",
                                               "featureload_roadtovegas_theme",
                                               "shop_free_icon_filter_disable"};

TEST_F(ThemeTablesTest, EveryTableHoldsEveryRequiredKeyAndOnlyCatalogueKeys) {
    // A set drops repeats, so a key that stood in both lists would count once and the total would
    // fall below 167.
    std::set<std::string_view> catalogue(theme::requiredDesignKeys().begin(), theme::requiredDesignKeys().end());
    catalogue.insert(theme::optionalDesignKeys().begin(), theme::optionalDesignKeys().end());
    EXPECT_EQ(catalogue.size(), 167u);
    for (std::string_view module : theme::themeModules()) {
        const json& table = tables.table(module);
        ASSERT_TRUE(table.is_object()) << module;
        for (std::string_view key : theme::requiredDesignKeys()) EXPECT_TRUE(table.contains(key)) << module << " " << key;
        for (const auto& [key, value] : table.items()) {
            EXPECT_TRUE(catalogue.count(key)) << module << " has the unknown id " << key;
            // Numbers, booleans and the exempt text ids skip the colour check; any other string,
            // such as "e458b8", has to parse.
            if (value.is_string() && !kNonColourTexts.count(key)) {
                EXPECT_TRUE(theme::colourFromHex(value.get<std::string>())) << module << " " << key << " " << value;
            }
        }
    }
    // Loading reports a table's absent required keys with "lacks", so the log must hold no such
    // line after SetUp.
    EXPECT_FALSE(logged("lacks"));
}

// One module and key, and whether that module's table should have the key at all.
struct OptionalCase {
    const char* module;
    const char* key;
    bool present;
};

class OptionalKeyTest : public ThemeTablesTest, public ::testing::WithParamInterface<OptionalCase> {};

TEST_P(OptionalKeyTest, IsPresentOnlyWhereTheEditionHasIt) {
    // contains() looks at presence, not at the value: cindral's v2_bottombar_text_shadow is false
    // and still counts as present.
    EXPECT_EQ(tables.table(GetParam().module).contains(GetParam().key), GetParam().present);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionalKeyTest,
    ::testing::Values(OptionalCase{"festrune", "boldFont", true}, OptionalCase{"festrune", "regularFont", true},
                      OptionalCase{"default", "boldFont", false}, OptionalCase{"cindral", "italicFont", false},
                      OptionalCase{"tolvane", "roadtovegas_title_text_glow_color", true},
                      OptionalCase{"default", "roadtovegas_title_text_glow_color", false},
                      OptionalCase{"default", "v2_bottombar_text_shadow", true},
                      OptionalCase{"cindral", "v2_bottombar_text_shadow", true},
                      OptionalCase{"tolvane", "v2_bottombar_text_shadow", false},
                      OptionalCase{"festrune", "v2_bottombar_text_shadow", false},
                      OptionalCase{"pennacor", "profile_header_text_color", false},
                      OptionalCase{"zentrix", "profile_header_text_shadowcolor", false},
                      OptionalCase{"festrune", "profile_header_text_color", true},
                      OptionalCase{"ambrelle", "lobby_special_slotbet_color", false},
                      OptionalCase{"tolvane", "lobby_special_slotbet_shadow_color", false},
                      OptionalCase{"pennacor", "lobby_special_slotbet_color", true}));

// The value is kept as json so that one case type covers text, numbers and booleans.
struct ValueCase {
    const char* module;
    const char* key;
    json value;
};

class TableValueTest : public ThemeTablesTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TableValueTest, HoldsTheEditionsValue) {
    // A missing key reads as null, which equals none of the expected values, so absence fails the
    // case too. Numbers compare by value, but false and 0 stay different.
    EXPECT_EQ(tables.table(GetParam().module).value(GetParam().key, json()), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TableValueTest,
    ::testing::Values(ValueCase{"default", "pjp_wallet_color_up", "#ffffff"},
                      ValueCase{"default", "loginSideBarLogoY", -127},
                      ValueCase{"default", "loyalty_state_view_bg_alpha", 0.2},
                      ValueCase{"cindral", "loginSideBarLogoY", -140},
                      ValueCase{"cindral", "v2_bottombar_text_shadow", false},
                      ValueCase{"cindral", "default_text_color", "e458b8"},
                      ValueCase{"tolvane", "lobby_special_slotbet_font", "DigitalSeven"},
                      ValueCase{"tolvane", "splashscreen_show_logo", false},
                      ValueCase{"tolvane", "roadtovegas_lockscreen_title_bg_text_alpha", 0},
                      ValueCase{"festrune", "splashscreen_show_logo", false},
                      ValueCase{"festrune", "boldFont", "TT-Hazelnuts ExtraBold"},
                      ValueCase{"pennacor", "default_gradient_title_color_below", "731b77"},
                      ValueCase{"zentrix", "login_superteaser_bg", "-pennacor"},
                      ValueCase{"ambrelle", "login_superteaser_bg", "-sorvane"},
                      ValueCase{"ambrelle", "v2_coin_border_color", "6495ed"}));

// The real-money edition's cells are smaller, so its theme alone sizes
// their thumbnail and jackpot text; everything else is the pennacor table.
TEST_F(ThemeTablesTest, ZentrixHoldsThePennacorValuesBesideItsCellSizes) {
    // auto makes copies, so the erasing below leaves the loaded tables as they are.
    auto zentrix = tables.table("zentrix"), pennacor = tables.table("pennacor");
    for (const char* key : {"lobby_special_sloticon_size", "lobby_special_slotbet_text_max_width",
                            "lobby_special_slotbet_text_default_size"}) {
        EXPECT_TRUE(zentrix.contains(key)) << key;
        zentrix.erase(key);
        // Erasing a key that an object lacks does nothing, so this holds whether or not pennacor
        // has the size. With the three keys gone from both sides, the rest can be compared whole.
        pennacor.erase(key);
    }
    EXPECT_EQ(zentrix, pennacor);
}

TEST_F(ThemeTablesTest, TheDefaultJackpotFontIsTheCondensedNumberFont) {
    // The table spells the font's name as text while FNT supplies it from code, so a change to one
    // needs the same change to the other.
    EXPECT_EQ(tables.table("default")["lobby_special_slotbet_font"], FNT->numberCondensed());
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk when
// the function returns.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST_F(ThemeTest, BrokenOrMissingTablesAreLoggedAndReadAsEmpty) {
    auto dir = dataDir() / "resources";
    writeFile(dir / "themes" / "default.json", "{ not json");
    writeFile(dir / "themes" / "cindral.json", "[1, 2]");
    writeFile(dir / "themes" / "tolvane.json", R"({"default_text_color": "ff3333"})");
    // The three files are in place before the app is pointed at them; festrune gets no file, which
    // gives the "cannot read" case below.
    engine::files().setResourceDir(dir);

    dataManager->setDefaultBundleId("de.vantrel.glimmora");
    // A table that cannot be used reads as an empty object, not as null, so a lookup in it gives
    // null and a colour getter falls back to engine::Color{}.
    EXPECT_TRUE(themeManager->getCurrentTheme().is_object());
    EXPECT_TRUE(themeManager->getCurrentTheme().empty());
    EXPECT_TRUE(themeManager->getDesignValueById("default_text_color").is_null());
    EXPECT_EQ(themeManager->getDefaultTextColor(), engine::Color{});
    EXPECT_TRUE(logged("themes/default.json is not a JSON object"));
    // Valid JSON of the wrong kind, here an array, gets the same message as text that does not
    // parse.
    EXPECT_TRUE(logged("themes/cindral.json is not a JSON object"));
    EXPECT_TRUE(logged("cannot read themes/festrune.json"));
    // An incomplete table is reported but kept; its one value is read at the end.
    EXPECT_TRUE(logged("theme 'tolvane' lacks the design values default_button_color"));
    EXPECT_TRUE(logged("design value 'default_text_color' is not a colour"));

    // The other bundle id selects the tolvane table, the one that holds ff3333, without a second
    // load being asked for.
    dataManager->setDefaultBundleId("de.pelisso.universalapp");
    EXPECT_EQ(themeManager->getDefaultTextColor(), *theme::colourFromHex("ff3333"));
}

}  // namespace
