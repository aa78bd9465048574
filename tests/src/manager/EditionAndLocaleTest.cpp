/*
 * Checks two string mappings: from a bundle id to the edition it selects, and between short and
 * long locale codes. The static mapping functions run as parameter tables with no app state, so a
 * row is just input and expected output. The tests that go through dataManager and
 * localizationManager use StateTest and set the bundle id, platform, languages or locale first,
 * because the answers follow whatever was set last.
 */
#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "tests/src/manager/StateTest.h"

namespace {

using nlohmann::json;

struct EditionCase {
    const char* bundleId;
    const char* key;
};

class EditionKeyTest : public ::testing::TestWithParam<EditionCase> {};

// GetParam().key is a C string, so EXPECT_EQ is only right here because the other side is a string
// class; two plain pointers would be compared by address.
TEST_P(EditionKeyTest, FollowsTheBundleId) {
    EXPECT_EQ(EditionIdentity::editionKeyFor(GetParam().bundleId), GetParam().key);
}

// The key is usually the last part of the id, as in com.example.pennacor giving pennacor, but
// several ids are mapped by exception. universal gives pelisso while universalapp keeps its own
// name, and a trailing huawei part still gives glimmora. An id with only two parts and an empty id
// both end at glimmora, the default.
INSTANTIATE_TEST_SUITE_P(
    Table, EditionKeyTest,
    ::testing::Values(EditionCase{"de.pelisso.universal", "pelisso"}, EditionCase{"de.pelisso.universalapp", "universalapp"},
                      EditionCase{"net.vantrel.tarquo", "glimmora"}, EditionCase{"net.vantrel.vessily", "glimmora"},
                      EditionCase{"net.vantrel.orbanne", "glimmora"}, EditionCase{"net.blumvale.vuzidi", "zentrix"},
                      EditionCase{"de.vantrel.glimmora", "glimmora"},
                      EditionCase{"de.vantrel.glimmorauniversal", "glimmorauniversal"},
                      EditionCase{"net.vantrel.glimmora.huawei", "glimmora"}, EditionCase{"de.vantrel", "glimmora"},
                      EditionCase{"", "glimmora"}, EditionCase{"com.example.pennacor", "pennacor"}));

class EditionTest : public StateTest {};

// One test walks through several editions by calling setDefaultBundleId again, so an expectation
// depends on the nearest call above it and the blocks can't be reordered freely.
TEST_F(EditionTest, PredicatesAndNamesFollowTheEdition) {
    EXPECT_EQ(dataManager->getBundleName(), "glimmora");
    EXPECT_EQ(dataManager->getVersion(), "4.7.00");
    // No text mapping is loaded here: the simulator shows the slug between bars.
    EXPECT_EQ(dataManager->getAppName(), "|appgeoinformation.appname_glimmora|");

    dataManager->setDefaultBundleId("net.vantrel.glimmora.huawei");
    EXPECT_TRUE(dataManager->isHuaweiGlimmoraApp());
    EXPECT_EQ(dataManager->getBundleName(), "glimmora");

    // The edition's main id is answered here, not the id that was set: orbanne belongs to the
    // glimmora edition, so getBundleId gives that edition's own id.
    dataManager->setDefaultBundleId("net.vantrel.orbanne");
    EXPECT_EQ(dataManager->getBundleId(), "de.vantrel.glimmora");

    dataManager->setDefaultBundleId("de.pelisso.universalapp");
    EXPECT_TRUE(dataManager->isTolvaneApp());
    dataManager->setDefaultBundleId("de.pelisso.universal");
    EXPECT_FALSE(dataManager->isTolvaneApp());

    dataManager->setDefaultBundleId("net.blumvale.vuzidi");
    EXPECT_TRUE(dataManager->isZentrixApp());
    EXPECT_EQ(dataManager->getAppName(), "|appgeoinformation.appname_zentrix|");
    // The alternative shop needs more than the edition: with the same bundle id the answer is true
    // on android and false on ios.
    appConfig->defaultPlatform = "android";  // the simulator's platform
    EXPECT_TRUE(dataManager->isAlternativeShop());
    appConfig->defaultPlatform = "ios";
    EXPECT_FALSE(dataManager->isAlternativeShop());

    // The predicates are held as pointers to const member functions, so a new edition check is one
    // more row. The id is streamed into the failure text because the loop would otherwise not tell
    // which row broke.
    for (auto [id, check] : std::initializer_list<std::pair<const char*, bool (DataManager::*)() const>>{
             {"x.y.pennacor", &DataManager::isPennacorApp}, {"x.y.festrune", &DataManager::isFestruneApp},
             {"x.y.cindral", &DataManager::isCindral}, {"x.y.ambrelle", &DataManager::isSorvaneApp}}) {
        dataManager->setDefaultBundleId(id);
        EXPECT_TRUE(((*dataManager).*check)()) << id;
    }
}

struct LocaleCase {
    const char* locale;
    const char* result;
};

class LongToShortTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LongToShortTest, Maps) {
    EXPECT_EQ(LocalizationManager::localeLongToShort(GetParam().locale), GetParam().result);
}

// For at and ch the country part wins, so DE_AT gives at, while other pairs keep the language, so
// en_US gives en. A code without an underscore comes back as it is, case included (SK stays SK),
// except cz, which becomes cs. Empty input stays empty.
INSTANTIATE_TEST_SUITE_P(Table, LongToShortTest,
                         ::testing::Values(LocaleCase{"DE_AT", "at"}, LocaleCase{"de_CH", "ch"}, LocaleCase{"en_US", "en"},
                                           LocaleCase{"es_MX", "es"}, LocaleCase{"SK", "SK"}, LocaleCase{"cs", "cs"},
                                           LocaleCase{"cz", "cs"}, LocaleCase{"pt_PT-BR", "pt-br"},
                                           LocaleCase{"pt_PT", "pt"}, LocaleCase{"fr_CA", "fr"}, LocaleCase{"", ""}));

class ShortToLongTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ShortToLongTest, MapsAfterLowerCasing) {
    EXPECT_EQ(LocalizationManager::localeShortToLong(GetParam().locale), GetParam().result);
}

// Input is lower-cased before the lookup, so EN and PT-BR match. A code that isn't known gives
// en_GB, and that includes cz and at, so the short form at doesn't lead back to an Austrian long
// form.
INSTANTIATE_TEST_SUITE_P(Table, ShortToLongTest,
                         ::testing::Values(LocaleCase{"de", "de_DE"}, LocaleCase{"EN", "en_GB"}, LocaleCase{"cs", "cs_CZ"},
                                           LocaleCase{"cz", "en_GB"}, LocaleCase{"at", "en_GB"},
                                           LocaleCase{"PT-BR", "pt_BR"}, LocaleCase{"pt_pt-br", "pt_BR"},
                                           LocaleCase{"pt_br", "pt_BR"}, LocaleCase{"pt", "pt_PT"},
                                           LocaleCase{"da", "da_DK"}, LocaleCase{"sv", "sv_SE"}, LocaleCase{"xx", "en_GB"}));

class CurrentLocaleTest : public StateTest {};

// The short and long forms are worked out separately from the stored locale, so they may disagree.
// cz is short cs but long en_GB, since the long table has no cz. pt_pt-br is long pt_BR but short
// en, which agrees with the fallback check below turning pt-br into en.
TEST_F(CurrentLocaleTest, ShortAndLongFormsOfTheCurrentLocale) {
    // The languages list holds the very spellings that are stored as locale further down, odd ones
    // included.
    dataManager->setConfig(json{{"config", {{"languages", {"cz", "pt_pt-br", "de", "ro"}}}}});
    dataManager->setLocalConfigValue("locale", "cz");
    EXPECT_EQ(localizationManager->getLocaleShort(), "cs");
    EXPECT_EQ(localizationManager->getLocaleLong(), "en_GB");
    dataManager->setLocalConfigValue("locale", "pt_pt-br");
    EXPECT_EQ(localizationManager->getLocaleShort(), "en");
    EXPECT_EQ(localizationManager->getLocaleLong(), "pt_BR");
    dataManager->setLocalConfigValue("locale", "ro");
    EXPECT_EQ(localizationManager->getLocaleShort(), "ro");
    EXPECT_EQ(localizationManager->getLocaleLong(), "ro_RO");
    EXPECT_EQ(LocalizationManager::getCheckFallbackLocale("pt-br"), "en");
    EXPECT_EQ(LocalizationManager::getCheckFallbackLocale("cs"), "cs");
}

}  // namespace
