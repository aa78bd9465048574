/*
 * Drives the localization manager against a content server holding a mapping file and compiled
 * catalogues, then reads the outcome through kit::S_ and the server's request counts. SetUp
 * publishes the good files under a prefix named after the test and points
 * appConfig->textStorageUrl there; the tests then break, replace or cut off some of them.
 * newRunHere stands for a restart of the app, with device settings and base address set anew.
 * Texts can be read as soon as init returns, while reload and the periodic check answer later, so
 * those tests wait with runUntil first.
 */
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/core/Runtime.h"
#include "engine/net/Http.h"
#include <nlohmann/json.hpp>
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/persistantManager.h"
#include "tests/src/remote/RemoteTest.h"

namespace {

// Binary mode keeps the catalogue bytes as they are on platforms that translate line ends. A file
// that cannot be opened gives an empty string and no error.
std::string servedBytes(const std::string& path) {
    std::ifstream in(ContentServer::contentDir() / path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const char* kLocalization = "mobile/app/localization/";

// Each test serves its texts under a text storage base of its own.
class TextLoadTest : public RemoteTest {
protected:
    void SetUp() override {
        RemoteTest::SetUp();
        engine::runtime().device().environment = "device";
        engine::runtime().device().language = "de";
        // The running test's name becomes part of the path, so request counts taken for path(...)
        // belong to this test alone.
        prefix_ = std::string("/texts-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        serve("textmapping.ini", servedBytes(std::string(kLocalization) + "textmapping.ini"));
        serve("de_DE/default.mo", servedBytes(std::string(kLocalization) + "de_DE/default.mo"));
        serve("en_GB/default.mo", servedBytes(std::string(kLocalization) + "en_GB/default.mo"));
        useBase();
    }
    void useBase() { appConfig->textStorageUrl = server().plainUrl(prefix_); }
    void serve(const std::string& file, const std::string& data) {
        ContentServer::write(prefix_ + "/" + kLocalization + file, data);
    }
    std::string path(const std::string& file) const { return prefix_ + "/" + kLocalization + file; }
    // The prefix stays the same across the restart, and the request counts go on adding up: a
    // second run's HEAD makes the count 2, not 1.
    void newRunHere() {
        newRun();
        engine::runtime().device().environment = "device";
        engine::runtime().device().language = "de";
        useBase();
    }

    std::string prefix_;
};

TEST_F(TextLoadTest, InitLoadsMappingThenCatalogueBlockingAndCallsBack) {
    bool called = false;
    localizationManager->init([&] { called = true; });
    // Nothing waits between init and this check, so the callback must have run before init
    // returned.
    EXPECT_TRUE(called);
    EXPECT_EQ(count("HEAD", path("textmapping.ini")), 1u);
    EXPECT_EQ(count("GET", path("textmapping.ini")), 1u);
    EXPECT_EQ(count("GET", path("de_DE/default.mo")), 1u);
    EXPECT_EQ(kit::S_("connection.try_again"), "Erneut versuchen");
    // The literal is split because a hex escape swallows every hex digit after it, and the e of
    // the ending is one.
    EXPECT_EQ(kit::S_("general.close"), "Schlie\xC3\x9F" "en");
    EXPECT_EQ(localizationManager->catalogueLocale(), "de_DE");

    // Unchanged files in the next run: one HEAD each, no download.
    newRunHere();
    localizationManager->init();
    EXPECT_EQ(count("HEAD", path("textmapping.ini")), 2u);
    EXPECT_EQ(count("GET", path("textmapping.ini")), 1u);
    EXPECT_EQ(kit::S_("connection.try_again"), "Erneut versuchen");
}

TEST_F(TextLoadTest, OfflineStartUsesTheCachedCopiesThenThePackagedOnes) {
    localizationManager->init();
    newRunHere();
    appConfig->textStorageUrl = "http://127.0.0.1:1";
    localizationManager->init();  // the cache keys belong to the served base, so nothing is found
    EXPECT_EQ(kit::S_("connection.try_again"), "Try again");  // packaged mapping, no packaged German catalogue
    // The pointer is checked before it is used; a catalogue that is present but empty lets the
    // mapping's English text through.
    ASSERT_TRUE(localizationManager->catalogue());
    EXPECT_TRUE(localizationManager->catalogue()->empty());

    // Back on the served base, whose files the first init stored. With both downloads dropped, the
    // German text can come from that cache and nowhere else.
    newRunHere();
    server().setContentRule(path("textmapping.ini"), {{"drop", true}});
    server().setContentRule(path("de_DE/default.mo"), {{"drop", true}});
    localizationManager->init();
    EXPECT_EQ(kit::S_("connection.try_again"), "Erneut versuchen");  // the cached copies
    server().clearContentRule(path("textmapping.ini"));
    server().clearContentRule(path("de_DE/default.mo"));
}

TEST_F(TextLoadTest, MissingPackagedCopiesGiveEmptyTables) {
    // With no resources on disk and no reachable server, neither source can supply a table; the
    // slug itself is then the text.
    engine::files().setResourceDir(dataDir() / "no-resources");
    appConfig->textStorageUrl = "http://127.0.0.1:1";
    localizationManager->init();
    ASSERT_TRUE(localizationManager->mapping());
    EXPECT_TRUE(localizationManager->mapping()->empty());
    ASSERT_TRUE(localizationManager->catalogue());
    EXPECT_TRUE(localizationManager->catalogue()->empty());
    EXPECT_EQ(kit::S_("connection.try_again"), "connection.try_again");
}

TEST_F(TextLoadTest, UnusableDownloadsNeverReplaceTheWorkingTables) {
    serve("de_DE/default.mo", "this is no catalogue");
    serve("textmapping.ini", "no group at all\n");
    localizationManager->init();
    // Neither a garbage catalogue nor an empty mapping is taken at start-up.
    EXPECT_EQ(kit::S_("connection.try_again"), "Try again");
    ASSERT_TRUE(localizationManager->mapping());
    // The served mapping had no group, so entries found here come from the packaged mapping.
    EXPECT_FALSE(localizationManager->mapping()->empty());

    serve("textmapping.ini", servedBytes(std::string(kLocalization) + "textmapping.ini"));
    serve("de_DE/default.mo", servedBytes(std::string(kLocalization) + "de_DE/default.mo"));
    // An optional tells a callback that has not run yet from one that reported false.
    std::optional<bool> ok;
    localizationManager->reload([&](bool result) { ok = result; });
    ASSERT_TRUE(runUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(kit::S_("connection.try_again"), "Erneut versuchen");

    // A second kind of broken catalogue, now against tables that already work: the reload must
    // report false and leave the German text standing.
    serve("de_DE/default.mo", std::string("\xDE\x12\x04\x95", 4) + std::string(30, '\xFF'));
    ok.reset();
    localizationManager->reload([&](bool result) { ok = result; });
    ASSERT_TRUE(runUntil([&] { return ok.has_value(); }));
    EXPECT_FALSE(*ok);
    EXPECT_EQ(kit::S_("connection.try_again"), "Erneut versuchen");
}

TEST_F(TextLoadTest, ReloadEveryTenMinutesTakesOnlyAMappingOfTwoGroups) {
    localizationManager->init();
    // Taken after init, so that the start-up request is not mistaken for a periodic one.
    const std::size_t heads = count("HEAD", path("textmapping.ini"));
    serve("textmapping.ini", "[connection]\ntry_again = Retry (one group)\n");
    // One millisecond short of the period nothing is asked; the next advance(1) completes it and
    // sends the HEAD.
    engine::runtime().advance(LocalizationManager::kReloadPeriodMs - 1);
    EXPECT_EQ(count("HEAD", path("textmapping.ini")), heads);
    engine::runtime().advance(1);
    // init made the first GET, so 2 means the changed file was fetched. Waiting for no pending
    // request as well lets the refusal of the one-group mapping happen before the text is checked.
    ASSERT_TRUE(runUntil([&] { return count("GET", path("textmapping.ini")) == 2 && !engine::net::hasPending(); }));
    EXPECT_EQ(kit::S_("connection.try_again"), "Erneut versuchen");

    serve("textmapping.ini", "[connection]\ntry_again = Retry\n\n[general]\nok = Fine\n");
    engine::runtime().advance(LocalizationManager::kReloadPeriodMs);
    ASSERT_TRUE(runUntil([&] { return kit::S_("general.ok") == "Fine"; }));
    EXPECT_EQ(kit::S_("connection.try_again"), "Retry");  // the German catalogue has no entry for it
}

TEST_F(TextLoadTest, ReloadAfterALanguageChangeLoadsTheNewCatalogueWithoutCallingListeners) {
    localizationManager->init();
    int dispatched = 0;
    localizationManager->addLanguageChangeListener([&] { ++dispatched; });
    // Changes the locale without a reload; the catalogue follows when reload runs, and telling the
    // listeners is not part of that.
    dataManager->setLocale("en");
    std::optional<bool> ok;
    localizationManager->reload([&](bool result) { ok = result; });
    ASSERT_TRUE(runUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(localizationManager->catalogueLocale(), "en_GB");
    EXPECT_EQ(kit::S_("general.cancel"), "Cancel");
    EXPECT_EQ(dispatched, 0);
}

TEST_F(TextLoadTest, FailedCatalogueDownloadCallsBackWithFailureAndKeepsTheTables) {
    localizationManager->init();
    server().setContentRule(path("de_DE/default.mo"), {{"http", 500}});
    std::optional<bool> ok;
    localizationManager->reload([&](bool result) {
        // Set before the throw, so the wait below can end although the callback fails.
        ok = result;
        throw std::runtime_error("a failing callback is ignored");
    });
    ASSERT_TRUE(runUntil([&] { return ok.has_value(); }));
    EXPECT_FALSE(*ok);
    EXPECT_EQ(kit::S_("connection.try_again"), "Erneut versuchen");
    server().clearContentRule(path("de_DE/default.mo"));
}

}  // namespace
