/*
 * Checks what dataManager keeps on the device: settings files, the auto-login and session records
 * with their secrets, the locale, and the counters for app starts and review prompts. A change
 * goes through dataManager and is then compared with the file in the documents folder or with the
 * fake credential store. engine::resetApp plays a new run of the app, so what is read afterwards
 * has to come from disk.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/core/TimeFormat.h"
#include "engine/credentials/CredentialStore.h"
#include "engine/files/FileSystem.h"
#include "app_config.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "tests/src/manager/StateTest.h"

namespace {

using engine::BaseDir;
using nlohmann::json;

class LocalSettingsTest : public StateTest {
protected:
    // A file that doesn't exist reads as JSON null instead of making the parser throw.
    static json localFile() { return json::parse(document("localConfig.json").value_or("null")); }
};

// Setting null removes the key from the file rather than storing a null. The chat setting reads as
// false even right after true was set. Asset settings have a file of their own and don't mix with
// these.
TEST_F(LocalSettingsTest, EveryChangeRewritesTheSettingsFile) {
    dataManager->setLocalConfigValue("soundEnabled", false);
    dataManager->setLocalConfigValue("favoriteGames", json::array({"a", "b"}));
    EXPECT_EQ(localFile(), (json{{"soundEnabled", false}, {"favoriteGames", {"a", "b"}}}));
    dataManager->setLocalConfigValue("soundEnabled", nullptr);
    EXPECT_EQ(localFile(), (json{{"favoriteGames", {"a", "b"}}}));
    dataManager->setLocalConfigValue("chat", true);
    EXPECT_EQ(dataManager->getLocalConfigValue("chat"), false);
    dataManager->setAssetConfigValue("hdassetversionnum", 3);
    EXPECT_EQ(json::parse(*document("assetConfig.json")), (json{{"hdassetversionnum", 3}}));
}

// The first change must load the file before it writes. If it started from an empty table, the
// rewrite would lose the appStartCounter of 3.
TEST_F(LocalSettingsTest, SettingsOnDiskAreReadBeforeTheFirstChange) {
    ASSERT_TRUE(engine::files().write("localConfig.json", R"({"appStartCounter": 3})", BaseDir::Documents));
    engine::resetApp();  // a new run; this time nothing calls init first
    dataManager->setLocalConfigValue("soundEnabled", true);
    EXPECT_EQ(localFile(), (json{{"appStartCounter", 3}, {"soundEnabled", true}}));
}

// The unreadable text is moved aside to a .bad file and logged, and the settings start empty.
// Counting then begins at 1, not 4, and the rewrite of the settings leaves the .bad copy as it
// was.
TEST_F(LocalSettingsTest, AnUndecodableSettingsFileIsKeptBesideAndReadsAsEmpty) {
    const std::string broken = R"({"appStartCounter": 3, "locale": )";
    ASSERT_TRUE(engine::files().write("localConfig.json", broken, BaseDir::Documents));
    engine::resetApp();
    dataManager->init();
    EXPECT_TRUE(dataManager->getLocalConfigValue("appStartCounter").is_null());
    EXPECT_EQ(document("localConfig.json.bad"), broken);
    EXPECT_TRUE(logged("localConfig.json.bad"));
    dataManager->countAppStart();
    EXPECT_EQ(localFile(), (json{{"appStartCounter", 1}}));
    EXPECT_EQ(document("localConfig.json.bad"), broken);
}

// The record is split on storing: plain fields go to the file, which only its owner may read or
// write (0600), and the password goes to the credential store. Reading joins both again, so the
// caller gets the same record back.
TEST_F(LocalSettingsTest, AutoLoginSecretsGoToTheCredentialStore) {
    json record = {{"lastLoginType", "email"}, {"email", "ada@example.org"}, {"password", "pw-secret"}};
    ASSERT_TRUE(dataManager->storeTable("autologin", record));
    EXPECT_EQ(json::parse(*document("autologin.cfg")), (json{{"lastLoginType", "email"}, {"email", "ada@example.org"}}));
    EXPECT_EQ(documentMode("autologin.cfg"), 0600u);
    EXPECT_EQ(secrets->entries().at("autologin.password"), "pw-secret");
    EXPECT_EQ(dataManager->getAutoLoginData(), record);

    // Replaced by a record without a password: the entry goes too.
    ASSERT_TRUE(dataManager->storeTable("autologin", json{{"lastLoginType", "facebook"}, {"token", "fb-tok"}}));
    // A leftover entry would otherwise be joined to the next account's record.
    EXPECT_EQ(secrets->entries().count("autologin.password"), 0u);
    EXPECT_EQ(document("autologin.cfg")->find("fb-tok"), std::string::npos);
    EXPECT_EQ(dataManager->getAutoLoginData()["token"], "fb-tok");
    // A cleared token is no secret and stays as it is.
    ASSERT_TRUE(dataManager->storeTable("autologin", json{{"lastLoginType", "facebook"}, {"token", ""}}));
    EXPECT_EQ(dataManager->getAutoLoginData()["token"], "");
    EXPECT_EQ(secrets->entries().count("autologin.token"), 0u);

    // Storing null leaves the file in place, but it reads back as null, so the file's presence
    // alone doesn't mean there is login data.
    ASSERT_TRUE(dataManager->storeTable("autologin", nullptr));
    EXPECT_TRUE(document("autologin.cfg"));
    EXPECT_TRUE(dataManager->getAutoLoginData().is_null());
    // Secrets must not reach the log either, whichever of the calls above wrote a line.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("pw-secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("fb-tok"), std::string::npos) << line;
    }
}

// The quick-play password fills the gap only for the type "quick". An email record without its
// password comes back without the key, so the caller can tell that it is missing.
TEST_F(LocalSettingsTest, AQuickRecordWithoutItsEntryUsesTheQuickPlayPassword) {
    dataManager->setQuickPlayPassword("quick-play-pw");
    ASSERT_TRUE(dataManager->storeTable("autologin", json{{"lastLoginType", "quick"}, {"email", "q@guest"}}));
    EXPECT_EQ(dataManager->getAutoLoginData()["password"], "quick-play-pw");
    ASSERT_TRUE(dataManager->storeTable("autologin", json{{"lastLoginType", "email"}, {"email", "e@x"}}));
    EXPECT_FALSE(dataManager->getAutoLoginData().contains("password"));
}

// The session record is useless without its id, so the whole table reads as null instead of a
// half-filled one.
TEST_F(LocalSettingsTest, ASessionWhoseIdEntryIsMissingCountsAsRefused) {
    dataManager->saveServiceUser(fixture("login_reply.json"), true);
    ASSERT_EQ(engine::credentials().remove("session.id"), engine::CredentialStatus::Ok);
    EXPECT_TRUE(dataManager->loadTable("session").is_null());
    EXPECT_TRUE(logged("counts as a session the server refused"));
}

// Storing has to be all or nothing. With the store silent, writing the new email to the file would
// pair it with the old password, so the call returns false and the file stays as it was. Once the
// store answers again, the old record is whole.
TEST_F(LocalSettingsTest, AStoreThatDoesNotAnswerIsNotWrittenOver) {
    ASSERT_TRUE(dataManager->storeTable("autologin", json{{"lastLoginType", "email"}, {"email", "old@x"},
                                                          {"password", "old-pw"}}));
    std::string before = *document("autologin.cfg");
    secrets->setAnswering(false);
    EXPECT_FALSE(dataManager->storeTable("autologin", json{{"lastLoginType", "email"}, {"email", "new@x"},
                                                           {"password", "new-pw"}}));
    EXPECT_EQ(document("autologin.cfg"), before);
    EXPECT_TRUE(logged("is not written over"));
    secrets->setAnswering(true);
    EXPECT_EQ(dataManager->getAutoLoginData()["password"], "old-pw");
}

// Without a config the device locale is taken as it is, so tr stands. Once the config lists de and
// en, tr is not among them and en is used.
TEST_F(LocalSettingsTest, TheLocaleChainAndItsLongFormForTheServer) {
    appConfig->simulatorCountry = "tr";  // the simulator's device locale
    EXPECT_EQ(dataManager->getLocale(), "tr");
    dataManager->setConfig(fixture("init_reply.json"));  // languages de, en
    EXPECT_EQ(dataManager->getLocale(), "en");
    EXPECT_EQ(dataManager->getSupportedLocales(), (std::vector<std::string>{"de", "en"}));

    // The choice is saved in lower case, but the server gets the long form: pt_BR for PT-BR, and
    // en_GB for the unknown xx. nullopt sends nothing, so three calls leave two entries.
    dataManager->setLocale("PT-BR");
    EXPECT_EQ(localFile()["locale"], "pt-br");
    dataManager->setLocale("xx");
    dataManager->setLocale(std::nullopt);
    EXPECT_EQ(connectionManager->localesSent, (std::vector<std::string>{"pt_BR", "en_GB"}));
    dataManager->setLocale("de");
    EXPECT_EQ(dataManager->getLocale(), "de");
    dataManager->resetData();
    appConfig->simulatorCountry = "de_AT";
    // The stored choice has to go first, since it would win over the device locale.
    dataManager->setLocalConfigValue("locale", nullptr);
    EXPECT_EQ(dataManager->getLocale(), "en");  // "at" is no fallback language
}

TEST_F(LocalSettingsTest, TheCountryCodeComesFromInitOrTheDeviceRegion) {
    EXPECT_EQ(dataManager->getCountryCode(), "us");
    dataManager->setCountryCode("pl");
    EXPECT_EQ(dataManager->getCountryCode(), "pl");
}

// The first prompt is due at start 4, and asking for that default writes nothing to the file.
// Passing false at start 4 puts the next prompt at 14, ten starts later. Passing true gives -1,
// which no start count can reach, and the app version is saved.
TEST_F(LocalSettingsTest, TheReviewPromptCountsWithoutTheResetKey) {
    EXPECT_EQ(dataManager->getAppStartCountForReview(), 4);
    EXPECT_FALSE(localFile().contains("nextAppStartCountForReview"));
    for (int i = 0; i < 4; ++i) dataManager->countAppStart();
    EXPECT_EQ(dataManager->getAppStartCounter(), 4);
    dataManager->updateNextAppStartCountForReview(false);
    EXPECT_EQ(dataManager->getAppStartCountForReview(), 14);
    dataManager->updateNextAppStartCountForReview(true);
    EXPECT_EQ(dataManager->getAppStartCountForReview(), -1);
    EXPECT_EQ(localFile()["lastReviewVersion"], "4.7.00");
}

// 1e300 doesn't fit a 64-bit integer, so the counter is held at INT64_MAX. Counting one more
// start, or adding the distance to the next prompt, has to stay there too; wrapping round would
// give a negative number.
TEST_F(LocalSettingsTest, AHugeCounterOnDiskStaysAtTheLargestWholeNumber) {
    ASSERT_TRUE(engine::files().write("localConfig.json", R"({"appStartCounter": 1e300})", BaseDir::Documents));
    engine::resetApp();
    dataManager->countAppStart();
    EXPECT_EQ(dataManager->getAppStartCounter(), INT64_MAX);
    dataManager->updateNextAppStartCountForReview(false);
    EXPECT_EQ(dataManager->getAppStartCountForReview(), INT64_MAX);
}

// With the key in the config, even set to false, the next prompt after start 4 is due at 8 (4 + 4)
// instead of 14. Asking again gives 8 once more, so reading doesn't push the prompt further away.
TEST_F(LocalSettingsTest, TheResetKeyRestartsTheCountForANewVersion) {
    dataManager->setConfig(json{{"config", {{"reset_feedback_with_new_version", false}}}});
    for (int i = 0; i < 4; ++i) dataManager->countAppStart();
    dataManager->updateNextAppStartCountForReview(false);  // refused at start 4
    EXPECT_EQ(dataManager->getAppStartCountForReview(), 8);
    EXPECT_EQ(localFile()["lastReviewVersion"], "4.7.00");
    EXPECT_EQ(dataManager->getAppStartCountForReview(), 8);
}

// The day changes at local midnight, not at UTC midnight: this moment is still 22:00 on 6 April in
// UTC, yet the saved date is the 7th. The date is written without leading zeros, and it is
// compared as text. A full day later the count starts again at 1.
TEST_F(LocalSettingsTest, TheStartCounterCountsPerLocalDay) {
    engine::setTimeZone("Europe/Berlin");
    engine::runtime().setDeviceTime(1554588000);  // 2019-04-07 00:00 in Berlin
    EXPECT_EQ(dataManager->getStartCounter(), 1);
    EXPECT_EQ(dataManager->getStartCounter(), 2);
    EXPECT_EQ(localFile()["startDate"], "2019-4-7");
    engine::runtime().setDeviceTime(1554588000 + 24 * 3600);
    EXPECT_EQ(dataManager->getStartCounter(), 1);
    EXPECT_EQ(localFile()["startDate"], "2019-4-8");
}

}  // namespace
