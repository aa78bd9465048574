/*
 * Checks which logos, design table and asset setting themeManager picks for a bundle id, and how
 * it hands out single design values. A test chooses the edition with setDefaultBundleId, and for
 * logos also the platform in appConfig, and then asks themeManager. Switching the edition in the
 * middle of a test changes the next answers without any further call. Logos and editions run
 * through tables of cases, while the typed reads, colours and missing values have tests of their
 * own.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_config.h"
#include "src/manager/dataManager.h"
#include "src/manager/themeManager.h"
#include "src/theme/HexColour.h"
#include "tests/src/theme/ThemeTest.h"

namespace {

using nlohmann::json;

// One row of the logo table: edition, platform and country go in, the two image names are expected
// back. The country may be empty, which is a case with its own answer.
struct LogoCase {
    const char* bundleId;
    bool android;
    const char* country;
    const char* bigLogo;
    const char* smallLogo;
};

// Every row runs as a separate test with a fresh ThemeTest fixture, so no row depends on the
// settings of the one before.
class LogoTest : public ThemeTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(LogoTest, FollowsEditionCountryAndPlatform) {
    const LogoCase& c = GetParam();
    dataManager->setDefaultBundleId(c.bundleId);
    appConfig->defaultPlatform = c.android ? "android" : "ios";
    EXPECT_EQ(themeManager->getLogoTheme(c.country), c.bigLogo);
    EXPECT_EQ(themeManager->getSmallLogoTheme(c.country), c.smallLogo);
    std::string big = c.bigLogo;
    // The key is what follows "splashscreen/logo_", so "splashscreen/logo_de" gives "de". The
    // plain name needs its own branch: it has 17 characters and the prefix has 18, so substr would
    // throw. A new row must use either the plain name or one with this prefix.
    std::string key = big == "splashscreen/logo" ? "" : big.substr(std::string("splashscreen/logo_").size());
    EXPECT_EQ(themeManager->getLogoTheme2(c.country), key);
}

// Big and small logos follow separate rules, so one cannot be worked out from the other: with "it"
// the big logo is the country's own while the small one is the universal one. The platform matters
// too. In the default edition "pl" gives logo_pl on Android and logo_universal_com on iOS, and an
// empty country gives logo_universal and logo_universal_com.
INSTANTIATE_TEST_SUITE_P(
    Table, LogoTest,
    ::testing::Values(
        // The drovik edition has no logo of its own anywhere.
        LogoCase{"de.vantrel.drovik", true, "de", "splashscreen/logo", "splashscreen/logo_small"},
        LogoCase{"de.vantrel.drovik", false, "fr", "splashscreen/logo", "splashscreen/logo_small"},
        // The default edition on Android.
        LogoCase{"de.vantrel.glimmora", true, "ch", "splashscreen/logo_de", "splashscreen/logo_small"},
        LogoCase{"de.vantrel.glimmora", true, "pl", "splashscreen/logo_pl", "splashscreen/logo_small"},
        LogoCase{"de.vantrel.glimmora", true, "nl", "splashscreen/logo_universal", "splashscreen/logo_small"},
        LogoCase{"de.vantrel.glimmora", true, "de", "splashscreen/logo_de", "splashscreen/logo_small"},
        LogoCase{"de.vantrel.glimmora", true, "en", "splashscreen/logo_universal_com",
                 "splashscreen/logo_small_universal"},
        LogoCase{"de.vantrel.glimmora", true, "", "splashscreen/logo_universal", "splashscreen/logo_small"},
        // The default edition on an iPhone uses the iOS groups.
        LogoCase{"de.vantrel.glimmora", false, "tr", "splashscreen/logo_universal_tr",
                 "splashscreen/logo_small_universal"},
        LogoCase{"de.vantrel.glimmora", false, "pl", "splashscreen/logo_universal_com",
                 "splashscreen/logo_small_universal"},
        LogoCase{"de.vantrel.glimmora", false, "at", "splashscreen/logo_de", "splashscreen/logo_small"},
        LogoCase{"de.vantrel.glimmora", false, "", "splashscreen/logo_universal_com",
                 "splashscreen/logo_small_universal"},
        LogoCase{"de.vantrel.glimmorauniversal", false, "ru", "splashscreen/logo_universal_ru",
                 "splashscreen/logo_small_universal"},
        LogoCase{"de.vantrel.glimmorauniversal", true, "de", "splashscreen/logo_universal",
                 "splashscreen/logo_small_universal"},
        // Other keys are never switched to the iOS groups.
        LogoCase{"de.vantrel.glimmoraes", false, "es", "splashscreen/logo_universal_es",
                 "splashscreen/logo_small_universal"},
        LogoCase{"de.pelisso.universal", false, "tr", "splashscreen/logo_universal", "splashscreen/logo_small"},
        LogoCase{"de.pelisso.universal", true, "it", "splashscreen/logo_it", "splashscreen/logo_small_universal"},
        // Editions with their own logo, for every country.
        LogoCase{"de.pelisso.universalapp", true, "de", "splashscreen/logo_tolvane", "splashscreen/logo_small_tolvane"},
        LogoCase{"de.pelisso.universalapp", false, "fr", "splashscreen/logo_tolvane",
                 "splashscreen/logo_small_tolvane"},
        LogoCase{"net.blumvale.vuzidi", false, "de", "splashscreen/logo_zentrix", "splashscreen/logo_small_zentrix"},
        LogoCase{"x.y.ambrelle", true, "en", "splashscreen/logo_ambrelle", "splashscreen/logo_small_ambrelle"},
        LogoCase{"x.y.pennacor", true, "", "splashscreen/logo_pennacor", "splashscreen/logo_small_pennacor"},
        LogoCase{"x.y.festrune", false, "de", "splashscreen/logo_festrune", "splashscreen/logo_small_festrune"},
        LogoCase{"x.y.cindral", true, "pl", "splashscreen/logo_cindral", "splashscreen/logo_small_cindral"}));

// One row of the edition table. The table in use cannot be seen from outside, so a design value
// that differs between tables serves as its mark.
struct EditionCase {
    const char* bundleId;
    const char* teaserSuffix;  // distinct per theme table
    theme::AssetSetting assets;
};

class EditionThemeTest : public ThemeTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionThemeTest, PicksTheTableAndAssetSetting) {
    dataManager->setDefaultBundleId(GetParam().bundleId);
    // An empty suffix is a real value and not a missing one: a missing id gives null, which would
    // not equal "".
    EXPECT_EQ(themeManager->getDesignValueById("login_superteaser_bg"), GetParam().teaserSuffix);
    EXPECT_EQ(themeManager->getCurrentAssetSetting(), GetParam().assets);
}

// The design table and the asset setting are chosen separately: two rows have a suffix of their
// own table but an empty asset setting. An unknown bundle id gives the same answers as the default
// edition. Two editions may also share one table, as the repeated suffix shows.
INSTANTIATE_TEST_SUITE_P(Table, EditionThemeTest,
                         ::testing::Values(EditionCase{"de.vantrel.glimmora", "", {"", ""}},
                                           EditionCase{"de.vantrel.drovik", "", {"", ""}},
                                           EditionCase{"de.pelisso.universal", "", {"", ""}},
                                           EditionCase{"com.example.unknown", "", {"", ""}},
                                           EditionCase{"de.pelisso.universalapp", "-tolvane", {"tolvane", ""}},
                                           EditionCase{"x.y.ambrelle", "-sorvane", {"ambrelle", ""}},
                                           EditionCase{"x.y.pennacor", "-pennacor", {"pennacor", ""}},
                                           EditionCase{"x.y.festrune", "-festrune", {"festrune", ""}},
                                           EditionCase{"net.blumvale.vuzidi", "-pennacor", {"", ""}},
                                           EditionCase{"x.y.cindral", "-cindral", {"", ""}}));

TEST_F(ThemeTest, AMissingIdIsNothingEvenWhenTheDefaultTableHoldsIt) {
    dataManager->setDefaultBundleId("de.vantrel.glimmora");
    // This read proves that the default table holds the id. The null after the switch therefore
    // means that the lookup stays within the edition's own table and does not fall back.
    EXPECT_EQ(themeManager->getDesignValueById("profile_header_text_color"), "692700");
    dataManager->setDefaultBundleId("de.pelisso.universalapp");
    EXPECT_TRUE(themeManager->getDesignValueById("profile_header_text_color").is_null());
    EXPECT_FALSE(themeManager->getDesignText("profile_header_text_color"));
    EXPECT_TRUE(themeManager->getDesignValueById("no_such_design_value").is_null());
    // Neither the plain read nor the typed one logs a missing id. Asking for it as a colour does,
    // as a later test shows.
    EXPECT_FALSE(logged("profile_header_text_color"));
}

// A colour is written as three pairs of hex digits, with or without a leading "#", and each pair
// is divided by 255. For "e60000" the red pair e6 is 14 * 16 + 6 = 230, so red is 230 / 255, about
// 0.9, with green and blue at 0 and alpha at 1. The Hex getters return the text itself, the others
// the finished colour, so both forms of the same value are compared.
TEST_F(ThemeTest, ColoursTurnIntoFractions) {
    dataManager->setDefaultBundleId("de.vantrel.glimmora");
    EXPECT_EQ(themeManager->getDesignById("pjp_wallet_color_up"), (engine::Color{1, 1, 1, 1}));  // "#ffffff"
    EXPECT_EQ(themeManager->getDesignById("pjp_wallet_color"), (engine::Color{237 / 255.0, 172 / 255.0, 28 / 255.0, 1}));
    EXPECT_EQ(themeManager->getDesignById("default_text_color"), hex("e458b8"));
    EXPECT_EQ(themeManager->getDesignById("regTitleHeaderBgColor"), (engine::Color{1, 0, 219 / 255.0, 1}));
    EXPECT_EQ(themeManager->getDefaultTextColor(), hex("e458b8"));
    EXPECT_EQ(themeManager->getDefaultButtonHexColor(), "d43afd");
    EXPECT_EQ(themeManager->getDefaultBuyButtonHexColor(), "77e600");
    EXPECT_EQ(themeManager->getDefaultCancelButtonHexColor(), "e60000");
    EXPECT_EQ(themeManager->getDefaultButtonColor(), hex("d43afd"));
    EXPECT_EQ(themeManager->getDefaultBuyButtonColor(), hex("77e600"));
    EXPECT_EQ(themeManager->getDefaultCancelButtonColor(), (engine::Color{230 / 255.0, 0, 0, 1}));

    dataManager->setDefaultBundleId("de.pelisso.universalapp");
    // The button colour follows the edition, from "d43afd" to "ff0000", while the cancel colour is
    // the same in both tables.
    EXPECT_EQ(themeManager->getDefaultButtonHexColor(), "ff0000");
    EXPECT_EQ(themeManager->getDefaultButtonColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(themeManager->getDefaultCancelButtonHexColor(), "e60000");
}

// engine::Color{} is the white given in place of a missing or unusable colour. A view therefore
// always gets something to draw with, and the log line is the sign that the value was wrong.
TEST_F(ThemeTest, AValueThatIsNoColourGivesWhiteAndIsLoggedOnce) {
    dataManager->setDefaultBundleId("de.pelisso.universalapp");
    EXPECT_EQ(themeManager->getDesignById("profile_header_text_color"), engine::Color{});
    // The same id is asked for again on purpose: the count below must stay at 1. The other id
    // still gets its own line, so one report does not silence the next id.
    EXPECT_EQ(themeManager->getDesignById("profile_header_text_color"), engine::Color{});
    EXPECT_EQ(themeManager->getDesignById("loginSideBarLogoY"), engine::Color{});
    int reports = 0;
    // The comparison adds 1 for a line that holds the message and 0 for any other.
    for (const auto& line : lines) reports += line.find("'profile_header_text_color' is not a colour") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(logged("'loginSideBarLogoY' is not a colour"));
}

// A typed read gives a value of the kind asked for or nothing; it does not convert. The number
// -127 is not handed out as text, and the flag true does not become the number 1.
TEST_F(ThemeTest, TypedReadsGiveTheValueOfItsKind) {
    dataManager->setDefaultBundleId("de.vantrel.glimmora");
    EXPECT_EQ(themeManager->getDesignNumber("loginSideBarLogoY"), -127);
    EXPECT_EQ(themeManager->getDesignNumber("switch_user_title_logo_scale"), 0.6);
    EXPECT_EQ(themeManager->getDesignFlag("splashscreen_show_logo"), true);
    EXPECT_EQ(themeManager->getDesignText("lobby_special_slotbet_font"), "Roboto-BoldCondensed");
    EXPECT_FALSE(themeManager->getDesignText("boldFont"));
    EXPECT_FALSE(themeManager->getDesignText("loginSideBarLogoY"));
    // A value of the wrong kind is logged with its id, unlike an id that is missing.
    EXPECT_TRUE(logged("design value 'loginSideBarLogoY' is not text"));
    EXPECT_FALSE(themeManager->getDesignFlag("default_text_color"));
    EXPECT_FALSE(themeManager->getDesignNumber("splashscreen_show_logo"));

    // The same ids are read in another edition: the logo flag turns to false, and the three font
    // ids, of which boldFont gave no text before, now all name one font.
    dataManager->setDefaultBundleId("x.y.festrune");
    EXPECT_EQ(themeManager->getDesignFlag("splashscreen_show_logo"), false);
    for (const char* font : {"boldFont", "italicFont", "regularFont"})
        EXPECT_EQ(themeManager->getDesignText(font), "TT-Hazelnuts ExtraBold") << font;
    EXPECT_FALSE(themeManager->getDesignFlag("v2_bottombar_text_shadow"));
}

TEST_F(ThemeTest, TheCurrentThemeIsOneTableThatViewsMayReadDirectly) {
    dataManager->setDefaultBundleId("x.y.ambrelle");
    const json& first = themeManager->getCurrentTheme();
    // Comparing addresses shows that both calls return the same table and not equal copies, so a
    // view may keep the reference while the edition stays as it is. The test does not cover a
    // reference kept across a switch.
    EXPECT_EQ(&first, &themeManager->getCurrentTheme());
    EXPECT_EQ(first["v2_wallet_color_1"], themeManager->getDesignValueById("v2_wallet_color_1"));
    EXPECT_EQ(first["v2_wallet_color_1"], "fff200");
    // The bundle name is the last part of the bundle id.
    EXPECT_EQ(themeManager->getBundleName(), "ambrelle");
}

TEST_F(ThemeTest, TheRealAppNameUsesTheBigLogoKey) {
    appConfig->defaultPlatform = "android";
    dataManager->setDefaultBundleId("de.pelisso.universalapp");
    // The name carries the same key that getLogoTheme2 gives for this edition, after "appname2_".
    // A search is used because the rest of the name does not matter here.
    EXPECT_NE(dataManager->getRealAppName().find("appname2_tolvane"), std::string::npos);
}

}  // namespace
