// Loading feature packs: names, records, download, unpack, file check and
// repair, against the loopback test server with packs made by zip.
#include <algorithm>

#include <gtest/gtest.h>

#include "app_config.h"
#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "src/manager/assetFeatureLoadManager.h"
#include "src/manager/assetpacks/PackStore.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/persistantManager.h"
#include "tests/src/assetpacks/PackTest.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

// Adds nothing to PackTest; the separate type just gives these tests a suite name of their own. A
// typical test serves an archive, starts a load, moves the runtime's clock or waits for the
// network and the worker thread, then compares the reported states with the stored records and the
// files in the temporary folder.
class FeaturePackTest : public PackTest {};

// Order matters here: the tests compare this with the stored entry list as a JSON array, so it has
// to follow the order in which the manager records the entries of leaguev2.zip.
const Strings kGoodEntries{"leaguev2/header.png", "leaguev2/sounds/win.mp3", "leaguev2/badge.png"};

// Case, hyphens, spaces and underscores drop out of a name, so four spellings asked in turn still
// leave a single list entry.
TEST_F(FeaturePackTest, CleanedNamesShareOneRecordAndBadNamesAreRefused) {
    EXPECT_EQ(AssetFeatureLoadManager::cleanupName("Jackpot-Journey"), "jackpotjourney");
    for (const char* name : {"jackpot-journey", "Jackpot Journey", "jackpot_journey", "JACKPOTJOURNEY"}) {
        json state = assetFeatureLoadManager->checkFeatureInfoState(name);
        EXPECT_EQ(state["featureInfo"]["featureName"], "jackpotjourney") << name;
        EXPECT_EQ(state["featureInfo"]["fileName"], "jackpotjourney.zip");
        EXPECT_EQ(state["featureInfo"]["fileTarget"], server().url("/") + "mobile/app/featurepacks/jackpotjourney.zip");
        EXPECT_FALSE(state["ready"]);
        EXPECT_TRUE(state["needLoadingZipFile"]);
    }
    EXPECT_EQ(config("assetfeaturelist"), json({"jackpotjourney"}));
    EXPECT_TRUE(config("assetfeaturejackpotjourney").is_object());
    // Only the very first answer, without a record, has nothing to repair.
    EXPECT_FALSE(assetFeatureLoadManager->checkFeatureInfoState("fresh")["needRepairFiles"]);
    // Repeating the same question is the point: the call above stored the record for "fresh", so
    // this one finds a record whose files are not there.
    EXPECT_TRUE(assetFeatureLoadManager->checkFeatureInfoState("fresh")["needRepairFiles"]);

    // A name from server data that is empty or would point anywhere else is
    // never stored and never loaded.
    for (const char* name : {"", " - ", "../persist", "league/v2", "league.v2", "leagu\xc3\xa9v2"}) {
        // Slashes and dots are refused and not stripped as a hyphen is; otherwise "league/v2"
        // would turn into "leaguev2" and load another pack. " - " has nothing left once its
        // separators are gone. The refusal arrives before start returns, so no waiting is needed.
        auto refused = start(name);
        EXPECT_TRUE(refused->done) << name;
        EXPECT_EQ(refused->code, AssetFeatureLoadManager::kBadName) << name;
        EXPECT_TRUE(refused->states.empty());
    }
    // Names are listed in the order they were first asked about, and none of the refused ones left
    // an entry.
    EXPECT_EQ(config("assetfeaturelist"), json({"jackpotjourney", "fresh"}));
    EXPECT_FALSE(assetFeatureLoadManager->isFeatureLoading());
    // State queries work from stored data alone: after all the calls above the server has still
    // seen no request.
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(FeaturePackTest, AskedVersionGoesIntoTheFileNameAndReleaseBuildsUseTheContentService) {
    // The version is joined to the cleaned name with an underscore: "dbc-winter" and "3" give
    // dbcwinter_3.zip.
    json state = assetFeatureLoadManager->checkFeatureInfoState("dbc-winter", "3");
    EXPECT_EQ(state["featureInfo"]["fileName"], "dbcwinter_3.zip");
    EXPECT_EQ(state["featureInfo"]["version"], "3");
    // Without an asked version the key is absent from the record, not present with an empty value.
    EXPECT_FALSE(assetFeatureLoadManager->checkFeatureInfoState("loyalty")["featureInfo"].contains("version"));

    // Has to be set before the load, because the record's target and the request path both depend
    // on it.
    appConfig->isReleaseBuild = true;
    serveAt("/app_production/featurepacks/leaguev2.zip", "leaguev2.zip");
    auto done = load("leaguev2");
    EXPECT_TRUE(done->success) << done->code;
    // In a release build the target is a relative path, not a full URL as on the test server, and
    // the same text serves as the key of the cached zip below.
    EXPECT_EQ(done->info["fileTarget"], "featurepacks/leaguev2.zip");
    EXPECT_EQ(count("GET", "/app_production/featurepacks/leaguev2.zip"), 1u);
    EXPECT_TRUE(persistantManager->getFileFromCacheWithoutOnlineCheck("featurepacks/leaguev2.zip", true));
}

// The expected timeline is: download, 250 ms pause, unzip on a worker thread, 250 ms pause, file
// check, 250 ms pause, finished. Network and worker steps are awaited with runUntil, the pauses
// are stepped exactly with advance.
TEST_F(FeaturePackTest, DownloadUnpacksTheWholePackAndChecksItInSteps) {
    serve("leaguev2", "leaguev2.zip");
    auto loading = start("league-v2");
    // This key appears in the record once the download has been taken over, so it marks the start
    // of the first pause while the reported state is still "download".
    ASSERT_TRUE(runUntil([] { return config("assetfeatureleaguev2").contains("fileVersionChanged"); }));
    EXPECT_EQ(loading->states, Strings{"download"});
    // The last progress report has to cover the whole archive, otherwise a progress bar would stop
    // short of its end.
    EXPECT_EQ(loading->lastTransfer.bytesTransferred, static_cast<std::int64_t>(fixture("leaguev2.zip").size()));
    // 249 ms must change nothing and one more must start the unpacking, which pins the pause at
    // 250 ms.
    engine::runtime().advance(249);
    EXPECT_EQ(loading->states, Strings{"download"});
    engine::runtime().advance(1);
    EXPECT_EQ(loading->states, (Strings{"download", "unzip"}));
    // The unpacker's answer, from its worker thread.
    ASSERT_TRUE(runUntil([] { return config("assetfeatureassetlistleaguev2") == json(kGoodEntries); }));
    // Storing the entry list starts the second pause; 240 and 10 ms add up to the same 250. Both
    // check states are then reported together.
    engine::runtime().advance(240);
    EXPECT_EQ(loading->states.size(), 2u);
    engine::runtime().advance(10);
    EXPECT_EQ(loading->states, (Strings{"download", "unzip", "check files", "checkAssets"}));
    // The last pause lies between the file check and the end, so the final answer must still be
    // outstanding after 240 ms.
    engine::runtime().advance(240);
    EXPECT_FALSE(loading->done);
    engine::runtime().advance(10);
    EXPECT_EQ(loading->states, (Strings{"download", "unzip", "check files", "checkAssets", "finished"}));
    ASSERT_TRUE(loading->done);
    EXPECT_TRUE(loading->success);
    EXPECT_EQ(loading->code, 0);
    EXPECT_EQ(loading->info["featureName"], "leaguev2");
    // A first download has no earlier version to differ from: the key exists, but its value is
    // false.
    EXPECT_EQ(loading->info["fileVersionChanged"], false);
    EXPECT_EQ(temporary("leaguev2/header.png"), "header picture");
    EXPECT_FALSE(assetFeatureLoadManager->isFeatureLoading());
    EXPECT_TRUE(breadcrumb("FeatureLoadManager FeatureName: leaguev2 success: true - ErrorID 0"));

    // Ready now: the answer comes before initFeature returns, without progress.
    auto again = start("leaguev2");
    // A caller must be able to cope with its listener running inside the initFeature call, since a
    // ready pack is answered without any frame passing.
    EXPECT_TRUE(again->done);
    EXPECT_TRUE(again->success);
    EXPECT_TRUE(again->states.empty());
    EXPECT_EQ(count("GET", packPath("leaguev2")), 1u);
    EXPECT_TRUE(assetFeatureLoadManager->checkZipFileExists("leaguev2"));
}

// The manager keeps no listener past its load, and a loader that went away
// during the load hears neither progress nor the end.
TEST_F(FeaturePackTest, TheListenersEndWithTheLoadAndAGoneOwnerHearsNothing) {
    serve("leaguev2", "leaguev2.zip");
    auto finished = load("leaguev2");
    ASSERT_TRUE(finished->success);
    // The listeners share ownership of the Load object, so a count of one means that this test
    // holds the last reference and the manager has dropped its callbacks.
    EXPECT_EQ(finished.use_count(), 1) << "the ended load's listeners are still held";

    // The owner stands for a loader's lifetime. It is released right after the start, before the
    // runtime gets to run, so every later report would go to a gone owner.
    auto owner = std::make_shared<int>(0);
    auto orphan = start("loyalty", "", owner);
    owner.reset();
    // The wait asks the manager, because orphan->done stays false by design and would make the
    // wait run out. "loyalty" is not served in this test, yet even the failure must go unheard.
    ASSERT_TRUE(runUntil([] { return !assetFeatureLoadManager->isFeatureLoading(); }));
    EXPECT_FALSE(orphan->done);
    EXPECT_TRUE(orphan->states.empty());
    EXPECT_EQ(orphan.use_count(), 1);
}

TEST_F(FeaturePackTest, ASecondLoadIsRefusedWhileOneRunsAlsoDuringThePauses) {
    serve("leaguev2", "leaguev2.zip");
    auto first = start("leaguev2");
    auto during = start("loyalty");
    // The refusal goes to the second caller with a null info, so a listener must not assume that
    // info is an object.
    EXPECT_EQ(during->code, AssetFeatureLoadManager::kAlreadyLoading);
    EXPECT_TRUE(during->info.is_null());
    // A find result of 0 means the message starts with this prefix; the localized text after it is
    // left open.
    EXPECT_EQ(assetFeatureLoadManager->getErrorMassage(2001).find("ERROR 2001 - "), 0u);
    ASSERT_TRUE(runUntil([] { return config("assetfeatureleaguev2").contains("fileVersionChanged"); }));
    // During the pause no transfer and no unpacking is running, yet the manager still has to count
    // as busy, even for the pack it is loading. A second run started here would work on the same
    // record and folder.
    auto inPause = start("leaguev2");
    EXPECT_EQ(inPause->code, AssetFeatureLoadManager::kAlreadyLoading);
    ASSERT_TRUE(finish(first));
    EXPECT_TRUE(first->success);
    // Each caller gets exactly one final answer: the refused starts must not end or repeat the
    // first one's.
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(during->calls, 1);
    // The refused pack was asked about, so it is listed, but never fetched.
    EXPECT_EQ(config("assetfeaturelist"), json({"leaguev2", "loyalty"}));
    EXPECT_EQ(count("GET", packPath("loyalty")), 0u);
}

TEST_F(FeaturePackTest, AnUnpackedFileThatWentMissingIsPutBackFromTheCachedZip) {
    serve("leaguev2", "leaguev2.zip");
    load("leaguev2");
    // One file is altered and another removed to show what the check looks at: broken means
    // missing, and changed content is not noticed.
    ASSERT_TRUE(engine::files().write("leaguev2/header.png", "tampered", engine::BaseDir::Temporary));
    ASSERT_TRUE(engine::files().remove("leaguev2/badge.png", engine::BaseDir::Temporary));
    json state = assetFeatureLoadManager->checkFeatureInfoState("leaguev2");
    EXPECT_EQ(state["brokenFiles"], json({"leaguev2/badge.png"}));
    EXPECT_TRUE(state["needRepairFiles"]);
    // The cached zip is still there, so repairing needs no download. The two flags are independent
    // of each other.
    EXPECT_FALSE(state["needLoadingZipFile"]);

    auto repaired = load("leaguev2");
    EXPECT_TRUE(repaired->success);
    // A partial repair goes from "unzip" straight to "finished", without the "check files" and
    // "checkAssets" steps of a full unpack.
    EXPECT_EQ(repaired->states, (Strings{"unzip", "finished"}));
    EXPECT_EQ(temporary("leaguev2/badge.png"), "badge picture");
    EXPECT_EQ(temporary("leaguev2/header.png"), "tampered");  // only the missing file came back
    EXPECT_EQ(count("GET", packPath("leaguev2")), 1u);
}

// The archive leaves a folder at the path of a sound file. Opening such a path can fail
// differently from opening a missing one, so audio and file reads must both answer with an empty
// result and not throw.
TEST_F(FeaturePackTest, AFolderWhereAPackFileIsExpectedIsAFailedReadNotAnException) {
    serve("leaguev2", "folderentry.zip");
    std::shared_ptr<Load> loaded;
    EXPECT_NO_THROW(loaded = load("leaguev2"));
    ASSERT_TRUE(loaded);
    // Just the end of the load is required here; whether it counts as a success is left open.
    EXPECT_TRUE(loaded->done);
    EXPECT_EQ(temporary("leaguev2/header.png"), "header picture, second edition");
    EXPECT_NO_THROW(EXPECT_FALSE(engine::audio().load("leaguev2/sounds/intro.mp3", engine::BaseDir::Temporary)));
    EXPECT_NO_THROW(EXPECT_FALSE(engine::files().read("leaguev2/sounds/intro.mp3", engine::BaseDir::Temporary)));
}

TEST_F(FeaturePackTest, MissingFilesWithoutTheCachedZipAreDownloadedAgain) {
    serve("leaguev2", "leaguev2.zip");
    load("leaguev2");
    // Drops the zip but keeps the record, from which the cache key is derived. The manager
    // therefore has to look into the cache itself and cannot conclude from the record that the zip
    // is there.
    ASSERT_TRUE(persistantManager->deletePersistFile(packs::cacheKey(config("assetfeatureleaguev2"))));
    ASSERT_TRUE(engine::files().remove("leaguev2/badge.png", engine::BaseDir::Temporary));
    auto again = load("leaguev2");
    EXPECT_TRUE(again->success);
    ASSERT_FALSE(again->states.empty());
    // With one file missing and no zip to take it from, the load starts over at "download", and
    // the server sees a second GET.
    EXPECT_EQ(again->states.front(), "download");
    EXPECT_EQ(count("GET", packPath("leaguev2")), 2u);
    EXPECT_TRUE(inTemporary("leaguev2/badge.png"));
}

TEST_F(FeaturePackTest, AnEmptyEntryListWithTheZipCachedUnpacksAllOfItAndChecks) {
    serve("leaguev2", "leaguev2.zip");
    load("leaguev2");
    // An empty list names no file, so a search for missing files would find nothing wrong. The
    // manager has to treat it as unknown content, which leads to a full unpack, the check steps
    // and a rebuilt list, all from the cached zip.
    dataManager->setAssetConfigValue("assetfeatureassetlistleaguev2", json::array());
    engine::files().removeTree("leaguev2", engine::BaseDir::Temporary);
    auto again = load("leaguev2");
    EXPECT_TRUE(again->success);
    EXPECT_EQ(again->states, (Strings{"unzip", "check files", "checkAssets", "finished"}));
    EXPECT_EQ(config("assetfeatureassetlistleaguev2"), json(kGoodEntries));
    EXPECT_EQ(count("GET", packPath("leaguev2")), 1u);
}

// Guards against an endless repair loop: each pass puts the badge back, the listener removes it
// again, and the load must give up with its own error code.
TEST_F(FeaturePackTest, AFileThatKeepsGoingMissingFailsAfter150PartialUnpacks) {
    serve("leaguev2", "leaguev2.zip");
    // Something on the device removes the badge as soon as it appears.
    engine::runtime().addFrameListener([](const engine::FrameEvent&) {
        (void)engine::files().remove("leaguev2/badge.png", engine::BaseDir::Temporary);
    });
    // The result of remove is dropped in the listener, since in many frames there is no badge to
    // remove. The listener has to be in place before this load starts, so that the first unpack is
    // already affected.
    auto failing = load("leaguev2");
    EXPECT_FALSE(failing->success);
    EXPECT_EQ(failing->code, AssetFeatureLoadManager::kFilesMissing);
    // The full unpack, then one per partial unpack.
    EXPECT_EQ(std::count(failing->states.begin(), failing->states.end(), "unzip"),
              1 + AssetFeatureLoadManager::kMaxRepairPasses);
    // The partial unpacks write just the badge, but must not shrink the stored list to that one
    // entry; later checks would then overlook the other files.
    EXPECT_EQ(config("assetfeatureassetlistleaguev2"), json(kGoodEntries));
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores;
// the fixture is the archive that gets served.
struct BrokenPack {
    const char* label;
    const char* fixture;
};

// WithParamInterface adds GetParam to a fixture that is already a test class; TestWithParam would
// bring in a second Test base.
class BrokenPackTest : public PackTest, public ::testing::WithParamInterface<BrokenPack> {};

// The download itself succeeds, so the bad zip is available to later loads. Without the flag the
// next load would unpack the same archive again and fail each time.
TEST_P(BrokenPackTest, AnUnpackErrorFlagsTheRecordSoTheNextLoadDownloadsAgain) {
    serve("leaguev2", GetParam().fixture);
    auto failed = load("leaguev2");
    EXPECT_FALSE(failed->success);
    EXPECT_EQ(failed->code, AssetFeatureLoadManager::kUnpackFailed);
    EXPECT_EQ(config("assetfeatureleaguev2")["forceLoadingZipFile"], true);
    EXPECT_FALSE(inTemporary("leaguev2/header.png"));
    // The parent of the temporary folder is where an entry that climbs one level up would land.
    EXPECT_FALSE(std::filesystem::exists(engine::files().folder(engine::BaseDir::Temporary).parent_path() /
                                         "escape.txt"));
    // A pack may write into its own folder only; these two paths would belong to another pack or
    // to no pack at all.
    EXPECT_FALSE(inTemporary("otherpack/x.png"));
    EXPECT_FALSE(inTemporary("__MACOSX/x"));
    EXPECT_NE(readTemporary("persist/persist.info"), "{}") << "the file cache's index stays its own";
    EXPECT_TRUE(logged("FeatureLoadManager FeatureName: leaguev2 success: false - ErrorID 2004"));

    // The same path now answers with a good archive. Two GETs in total show that the flag forced a
    // new download, and the success must clear it, or every further load would download again.
    serve("leaguev2", "leaguev2.zip");
    auto fixed = load("leaguev2");
    EXPECT_TRUE(fixed->success);
    EXPECT_EQ(count("GET", packPath("leaguev2")), 2u);
    EXPECT_FALSE(config("assetfeatureleaguev2").contains("forceLoadingZipFile"));
}

// The name generator replaces the default index, so a failure reads as .../Corrupt and not .../0.
// Labels must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Packs, BrokenPackTest,
                         ::testing::Values(BrokenPack{"Corrupt", "corrupt.zip"}, BrokenPack{"Hostile", "hostile.zip"},
                                           BrokenPack{"StrayEntry", "stray.zip"},
                                           BrokenPack{"OtherPacksEntry", "otherpack.zip"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

// The record is captured first and compared whole after the failure, so any key the failed load
// added or changed, such as a forced reload, would show up.
TEST_F(FeaturePackTest, AFailedDownloadLeavesTheStoredRecordAndBreadcrumbs) {
    // A pack the content server does not hold.
    json before = assetFeatureLoadManager->checkFeatureInfoState("notserved")["featureInfo"];
    auto failed = load("notserved");
    EXPECT_FALSE(failed->success);
    EXPECT_EQ(failed->code, AssetFeatureLoadManager::kDownloadFailed);
    EXPECT_EQ(config("assetfeaturenotserved"), before);
    EXPECT_TRUE(breadcrumb("LOAD-ZIP-Error Response: "));
    EXPECT_TRUE(breadcrumb(" Http-status: 404 file: "));
    EXPECT_TRUE(breadcrumb("Has WIFI Connection: true"));
    // The message is built from the code and a localized text whose key ends in the same number.
    EXPECT_EQ(assetFeatureLoadManager->getErrorMassage(failed->code),
              "ERROR 2003 - " + kit::S_("featureloader.error2003"));
    // Code 0 is the success value and has no message.
    EXPECT_EQ(assetFeatureLoadManager->getErrorMassage(0), "");
}

TEST_F(FeaturePackTest, ANewFileNameReplacesTheOldPackButKeepsTheName) {
    serveAt("/mobile/app/featurepacks/leaguev2_3.zip", "leaguev2.zip");
    EXPECT_TRUE(load("leaguev2", "3")->success);
    // Taken now because the next load replaces the record, after which the old zip's key can no
    // longer be derived from it.
    const std::string oldKey = packs::cacheKey(config("assetfeatureleaguev2"));
    // Makes the later check meaningful: the old zip can only be shown to be deleted if it was
    // cached before.
    ASSERT_TRUE(persistantManager->getFileFromCacheWithoutOnlineCheck(oldKey));

    serve("leaguev2", "leaguev2b.zip");
    json state = assetFeatureLoadManager->checkFeatureInfoState("leaguev2");
    // The files on disk are intact, but the record holds leaguev2_3.zip while the expected name is
    // now leaguev2.zip, and that difference alone asks for a download.
    EXPECT_TRUE(state["needLoadingZipFile"]);  // no version asked this time
    auto replaced = load("leaguev2");
    EXPECT_TRUE(replaced->success);
    EXPECT_FALSE(persistantManager->getFileFromCacheWithoutOnlineCheck(oldKey));
    // The new archive has no badge, so a leftover one would show that it had been unpacked over
    // the old folder.
    EXPECT_FALSE(inTemporary("leaguev2/badge.png"));  // the old pack's folder went
    EXPECT_EQ(temporary("leaguev2/header.png"), "header picture, second edition");
    EXPECT_EQ(config("assetfeatureassetlistleaguev2"), json({"leaguev2/header.png", "leaguev2/sounds/win.mp3"}));
    EXPECT_EQ(config("assetfeatureleaguev2")["fileName"], "leaguev2.zip");
    EXPECT_EQ(config("assetfeaturelist"), json({"leaguev2"}));
}

TEST_F(FeaturePackTest, PackAssetsAreMatchedByWholeFolderNames) {
    // Asking for the state is enough to make a pack known; nothing has to be downloaded for its
    // paths to match.
    assetFeatureLoadManager->checkFeatureInfoState("loyalty");
    assetFeatureLoadManager->checkFeatureInfoState("revarevchest");
    // The pack's folder may come first or deeper in the path, as long as a whole path part equals
    // its name.
    for (const char* path : {"loyalty/header", "events/loyalty/header", "loyalty/sounds/win"}) {
        EXPECT_TRUE(assetFeatureLoadManager->isFeatureAsset(path)) << path;
    }
    // Longer names on either side do not match, nor does the bare folder without a file. Paths
    // under "revarevchest" are refused although that pack is known and a "loyalty" folder follows.
    for (const char* path :
         {"loyalty2/header", "myloyalty/header", "loyalty", "revarevchest/loyalty/x", "", "common/header"}) {
        EXPECT_FALSE(assetFeatureLoadManager->isFeatureAsset(path)) << path;
    }
}

TEST_F(FeaturePackTest, TheSizeQueryAnswersTheHeadersOrNothing) {
    serve("leaguev2", "leaguev2.zip");
    std::optional<std::string> size, eTag;
    bool answered = false;
    // The callback writes to locals by reference, so the test must not leave this scope before the
    // answer has come. The middle value is not looked at.
    assetFeatureLoadManager->getFeatureFileDownloadInfo("league-v2", "", [&](auto s, auto, auto e) {
        size = s;
        eTag = e;
        answered = true;
    });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    // The size arrives as text, hence the conversion; an empty optional would compare unequal and
    // fail here.
    EXPECT_EQ(size, std::to_string(fixture("leaguev2.zip").size()));
    EXPECT_TRUE(eTag.has_value());

    answered = false;
    // Seeded with a value so that an empty size afterwards proves that the callback has
    // overwritten it.
    size = "x";
    assetFeatureLoadManager->getFeatureFileDownloadInfo("absent", "", [&](auto s, auto, auto) {
        size = s;
        answered = true;
    });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    EXPECT_FALSE(size.has_value());
}

}  // namespace

namespace {

// Nothing is served by the test itself, so the pack comes from the server's own content.
TEST_F(FeaturePackTest, TheTestServersOwnPackLoads) {
    auto done = load("ftue");
    EXPECT_TRUE(done->success) << done->code;
    EXPECT_TRUE(inTemporary("ftue/bg.png"));
    json entries = config("assetfeatureassetlistftue");
    // Sorting makes the comparison independent of the order inside the zip. Strings compare byte
    // by byte, so a new path must be added below in that order: trail_10 comes before trail_2, and
    // frame.png before frameScroll.png.
    std::sort(entries.begin(), entries.end());
    // Every file of the pack, the treasure path's map pictures among them.
    EXPECT_EQ(entries, json::parse(R"([
        "ftue/bg.png",
        "ftue/bg_arrow_btn_left.png",
        "ftue/big_chest_bug_shine.png",
        "ftue/big_chest_bug_sprite.png",
        "ftue/big_chest_closed.png",
        "ftue/big_chest_coins.png",
        "ftue/big_chest_mini_ray.png",
        "ftue/big_chest_open_ani.png",
        "ftue/btn_play.png",
        "ftue/bubble_big.png",
        "ftue/bubble_small.png",
        "ftue/checkmark.png",
        "ftue/chest_rays.png",
        "ftue/gameasset_socket_activ.png",
        "ftue/gameasset_socket_checkmark.png",
        "ftue/gameasset_socket_complete.png",
        "ftue/gameasset_socket_lock_ico.png",
        "ftue/gameasset_socket_locked_btn.png",
        "ftue/gameasset_socket_stone1.png",
        "ftue/header.png",
        "ftue/logo_de.png",
        "ftue/logo_en.png",
        "ftue/map/cloud1.png",
        "ftue/map/cloud2.png",
        "ftue/map/cloud3.png",
        "ftue/map/map_bg_1.png",
        "ftue/map/map_bg_2.png",
        "ftue/map/map_fg_1.png",
        "ftue/map/map_fg_2.png",
        "ftue/map/map_mg_1.png",
        "ftue/map/map_mg_2.png",
        "ftue/map/map_mg_3.png",
        "ftue/map/trail/trail_1.png",
        "ftue/map/trail/trail_10.png",
        "ftue/map/trail/trail_2.png",
        "ftue/map/trail/trail_3.png",
        "ftue/map/trail/trail_4.png",
        "ftue/map/trail/trail_5.png",
        "ftue/map/trail/trail_6.png",
        "ftue/map/trail/trail_7.png",
        "ftue/map/trail/trail_8.png",
        "ftue/map/trail/trail_9.png",
        "ftue/notification.png",
        "ftue/overlays/bg_scroll.png",
        "ftue/overlays/bg_scroll_l.png",
        "ftue/overlays/bg_scroll_text_bg.png",
        "ftue/overlays/completed/header_de.png",
        "ftue/overlays/completed/header_en.png",
        "ftue/overlays/extend/cta_buy_button.png",
        "ftue/overlays/extend/frame.png",
        "ftue/overlays/extend/frameScroll.png",
        "ftue/overlays/extend/icoClock.png",
        "ftue/overlays/extend/timerBubble.png",
        "ftue/overlays/header_bg.png",
        "ftue/overlays/logo/logo_de.png",
        "ftue/overlays/logo/logo_en.png",
        "ftue/overlays/reward/header_de.png",
        "ftue/overlays/reward/header_en.png",
        "ftue/overlays/unlock/bg.png",
        "ftue/overlays/unlock2/bg_layer_big.png",
        "ftue/overlays/unlock2/bg_layer_small.png",
        "ftue/overlays/unlock2/btn_layer_free.png",
        "ftue/overlays/unlock2/btn_layer_plus.png",
        "ftue/overlays/unlock2/bullets.png",
        "ftue/overlays/unlock2/coins_layer_plus.png",
        "ftue/overlays/unlock2/fg_layer_free.png",
        "ftue/overlays/unlock2/fg_layer_plus.png",
        "ftue/overlays/unlock2/header/wrapper_plus_de.png",
        "ftue/overlays/unlock2/header/wrapper_plus_en.png",
        "ftue/small_chest_coins.png",
        "ftue/small_chest_coins_glow.png",
        "ftue/sounds/background/cave.mp3",
        "ftue/sounds/background/desert.mp3",
        "ftue/sounds/background/jungle.mp3",
        "ftue/sounds/rock_effect.mp3",
        "ftue/sounds/rock_effect2.mp3",
        "ftue/sounds/stone_explosion.mp3",
        "ftue/sounds/treasure_big_open.mp3",
        "ftue/sounds/treasure_open_new_round.mp3",
        "ftue/sounds/treasure_open_rain_up.mp3",
        "ftue/sounds/treasure_win_reward.mp3",
        "ftue/sounds/unlock.mp3",
        "ftue/timerBG.png",
        "ftue/treasure-card-info/bg.png",
        "ftue/treasure-card-info/card_1.png",
        "ftue/treasure-card-info/card_2.png",
        "ftue/treasure-card-info/card_3.png",
        "ftue/treasure-card-info/card_4.png",
        "ftue/treasure-card-info/card_pack.png",
        "ftue/treasure-card-info/card_pack_glow.png",
        "ftue/treasure-card-info/card_pack_open_bottom.png",
        "ftue/treasure-card-info/card_pack_open_top.png",
        "ftue/treasure-card-info/checkmark.png",
        "ftue/treasure-card-info/coins.png",
        "ftue/treasure-card-info/hand.png",
        "ftue/treasure-card-info/leading_edge.png",
        "ftue/treasure-card-info/prizes.png",
        "ftue/treasure-card-info/ray.png",
        "ftue/treasure-card-info/slice_lightray.png",
        "ftue/treasure-card-info/step1_sprite.png",
        "ftue/treasure-card-info/ticket.png",
        "ftue/treasure-card-info/x.png"
    ])"));
}

}  // namespace
