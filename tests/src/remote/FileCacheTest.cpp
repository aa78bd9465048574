/*
 * Exercises the persistent file cache end to end against the loopback content server. A test
 * writes content, fetches its address, then compares the callbacks, the stored files, the JSON
 * index and the requests the server recorded. Asynchronous fetches make progress only while the
 * runtime loop runs, so tests wait through runUntil or fetch before they look at a result. What
 * was validated lives in memory and what was stored lives on disk; newRun separates the two. Names
 * such as persist/file1.png are expected exactly, so a test depends on starting with no stored
 * files and on the order of its own fetches.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/manager/cdnManager.h"
#include "src/manager/firstvisit.h"
#include "src/manager/persistant/DownloadProgressLine.h"
#include "src/manager/persistant/PersistentFileDownload.h"
#include "src/manager/persistantManager.h"
#include "tests/src/remote/RemoteTest.h"

using nlohmann::json;

namespace {

// Collects what the callbacks of one fetch reported. The success callback sets file, the error
// callback sets the other two, so the filled fields tell which one ran.
struct Outcome {
    std::optional<std::string> file;
    std::optional<std::string> errorAddress;
    std::optional<engine::net::HttpResult> event;
    // Looks at presence, not content. A fetch that ends without calling back never makes this
    // true.
    bool ended() const { return file || errorAddress; }
};

// Adds the fetch helpers to the server fixture; the parameterized fixtures below derive from it,
// so they share the same helpers.
class FileCacheTest : public RemoteTest {
protected:
    // Starts a fetch; the outcome fills in as callbacks arrive.
    static std::shared_ptr<Outcome> start(const std::string& url, bool cdn = false, bool ignoreCache = false,
                                          bool forceReload = false) {
        // The callbacks hold shared ownership because they can run after this function has
        // returned. The download object is a local and is gone by then, so a pending fetch must
        // not depend on it.
        auto outcome = std::make_shared<Outcome>();
        PersistentFileDownload download;
        download.getPersistentFileASync(
            url, [outcome](const std::string& name, engine::BaseDir) { outcome->file = name; },
            [outcome](const std::string& address, const engine::net::HttpResult& event) {
                outcome->errorAddress = address;
                outcome->event = event;
            },
            cdn, ignoreCache, forceReload);
        return outcome;
    }
    // Blocks until the fetch ends. A timeout is only a non-fatal failure and returns an empty
    // outcome, so check file before dereferencing it.
    static Outcome fetch(const std::string& url, bool cdn = false, bool ignoreCache = false, bool forceReload = false) {
        auto outcome = start(url, cdn, ignoreCache, forceReload);
        EXPECT_TRUE(runUntil([&] { return outcome->ended(); })) << url;
        return *outcome;
    }
    // Moves the virtual clock between the two events, so the app sees an absence of that length
    // without real waiting. The clock counts milliseconds: 1800 s advance it by 1,800,000.
    static void resumeAfter(std::int64_t seconds) {
        engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationSuspend, {}});
        engine::runtime().advance(seconds * 1000);
        engine::runtime().dispatchSystemEvent({engine::SystemEventType::ApplicationResume, {}});
    }
};

// The length 8 covers the signature; with the 200 filler bytes the content is 208 bytes long. It
// is no readable picture, which is enough here because only bytes and headers are compared.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'p');

TEST_F(FileCacheTest, FirstFetchIsHeadThenGetIntoANumberedFileAndTheIndex) {
    ContentServer::write("cache/first/logo.png", kPng);
    // The served Content-Type "image/png" names the extension, not the query.
    const std::string url = server().url("/cache/first/logo.png?v=2");
    std::vector<engine::net::HttpProgress> progress;
    auto outcome = std::make_shared<Outcome>();
    PersistentFileDownload download;
    download.setProgressCallbackFunc([&](const engine::net::HttpProgress& p) { progress.push_back(p); });
    download.getPersistentFileASync(url, [outcome](const std::string& name, engine::BaseDir dir) {
        // The name handed over is relative to this folder, so both are needed to open the file.
        EXPECT_EQ(dir, engine::BaseDir::Temporary);
        outcome->file = name;
    });
    ASSERT_TRUE(runUntil([&] { return outcome->ended(); }));

    EXPECT_EQ(outcome->file, "persist/file1.png");
    EXPECT_EQ(readTemporary("persist/file1.png"), kPng);
    EXPECT_EQ(count("HEAD", "/cache/first/logo.png"), 1u);
    EXPECT_EQ(count("GET", "/cache/first/logo.png"), 1u);
    EXPECT_FALSE(progress.empty());
    json stored = index();
    EXPECT_EQ(stored["fileCounter"], 1);
    EXPECT_EQ(stored[url]["filename"], "persist/file1.png");
    // The size is kept as text, "208" for this content, hence the comparison with a string.
    EXPECT_EQ(stored[url]["fileSize"], std::to_string(kPng.size()));
    EXPECT_TRUE(stored[url]["eTag"].is_string());
    EXPECT_TRUE(stored[url]["fileModified"].is_string());
    // This fetch did not set the cdn flag. An entry fetched with it does carry a cv, as the
    // offline lookup test checks.
    EXPECT_FALSE(stored[url].contains("cv"));
}

// The parameter is the length of the absence in seconds.
class LongAbsenceTest : public FileCacheTest, public ::testing::WithParamInterface<int> {};

TEST_P(LongAbsenceTest, ValidatedFileAnswersAtOnceUntilALongAbsence) {
    ContentServer::write("cache/absence/a.txt", "absence");
    const std::string url = server().url("/cache/absence/a.txt");
    ASSERT_EQ(fetch(url).file, "persist/file1.txt");

    // Validated in this run: answered before the call returns, no request.
    auto again = start(url);
    // Checked before the loop runs again, so it holds only if the callback ran inside the call.
    EXPECT_EQ(again->file, "persist/file1.txt");
    EXPECT_EQ(count("HEAD", "/cache/absence/a.txt"), 1u);

    // Cleared first, so that a true value afterwards can only come from the suspend and resume
    // that follow.
    firstvisit->value = false;
    resumeAfter(GetParam());
    const bool forgotten = GetParam() >= 1800;
    EXPECT_EQ(firstvisit->value, forgotten);
    auto afterResume = start(url);
    // Still before the loop runs: after 1799 s the file is there at once, after 1800 s the fetch
    // is pending because it has to ask the server again.
    EXPECT_EQ(afterResume->file.has_value(), !forgotten);
    ASSERT_TRUE(runUntil([&] { return afterResume->ended(); }));
    EXPECT_EQ(afterResume->file, "persist/file1.txt");
    // Forgetting costs one more HEAD but no GET, since the content is unchanged and the stored
    // file is used again.
    EXPECT_EQ(count("HEAD", "/cache/absence/a.txt"), forgotten ? 2u : 1u);
    EXPECT_EQ(count("GET", "/cache/absence/a.txt"), 1u);
}

// The two values sit on either side of the limit: 1799 s keeps the validation, 1800 s drops it.
INSTANTIATE_TEST_SUITE_P(Seconds, LongAbsenceTest, ::testing::Values(1799, 1800));

TEST_F(FileCacheTest, NewRunRevalidatesAndAChangeGivesANewNumberSweptNextStart) {
    ContentServer::write("cache/runs/data.json", R"({"v":1})");
    const std::string url = server().url("/cache/runs/data.json");
    ASSERT_EQ(fetch(url).file, "persist/file1.json");

    // The new run has forgotten that the file was validated, so the next fetch sends a second
    // HEAD. The index survived on disk, so the unchanged file needs no second GET.
    newRun();
    EXPECT_EQ(fetch(url).file, "persist/file1.json");
    EXPECT_EQ(count("HEAD", "/cache/runs/data.json"), 2u);
    EXPECT_EQ(count("GET", "/cache/runs/data.json"), 1u);

    // Without a new run the validated file would be answered with no request, and the change would
    // go unnoticed. Both versions are 7 bytes long, so the size alone cannot reveal it.
    newRun();
    ContentServer::write("cache/runs/data.json", R"({"v":2})");
    // Changed content goes into a new file instead of over the old one. The old file stays
    // readable for the rest of this run, for whoever still holds its name.
    EXPECT_EQ(fetch(url).file, "persist/file2.json");
    EXPECT_EQ(readTemporary("persist/file2.json"), R"({"v":2})");
    EXPECT_TRUE(engine::files().exists("persist/file1.json", engine::BaseDir::Temporary));

    newRun();
    // The first use of the cache in this run. By the time it returns, file1, which the index no
    // longer names, has been deleted, while file2 is still named and stays.
    EXPECT_TRUE(persistantManager->getFileFromCacheWithoutOnlineCheck(url));
    EXPECT_FALSE(engine::files().exists("persist/file1.json", engine::BaseDir::Temporary));
    EXPECT_TRUE(engine::files().exists("persist/file2.json", engine::BaseDir::Temporary));
}

TEST_F(FileCacheTest, DeletedCachedFileIsFetchedAgainAndForceReloadAlwaysDownloads) {
    ContentServer::write("cache/gone/pic.txt", "gone");
    const std::string url = server().url("/cache/gone/pic.txt");
    ASSERT_EQ(fetch(url).file, "persist/file1.txt");
    // Deleted behind the cache's back: the index entry remains and the address still counts as
    // validated in this run, so the fetch has to notice by itself that the file is gone.
    ASSERT_TRUE(engine::files().remove("persist/file1.txt", engine::BaseDir::Temporary));

    // The number is not reused even though file1 is free again; the counter only moves forward.
    EXPECT_EQ(fetch(url).file, "persist/file2.txt");
    EXPECT_EQ(readTemporary("persist/file2.txt"), "gone");
    EXPECT_EQ(count("GET", "/cache/gone/pic.txt"), 2u);

    // The last argument is forceReload. file2 is present and validated, yet the content is
    // downloaded again and stored under the next number.
    EXPECT_EQ(fetch(url, false, false, true).file, "persist/file3.txt");
    EXPECT_EQ(count("GET", "/cache/gone/pic.txt"), 3u);
    EXPECT_EQ(index()["fileCounter"], 3);
}

TEST_F(FileCacheTest, SweepDeletesOnlyFilesTheIndexDoesNotName) {
    auto& files = engine::files();
    // A folder inside the cache folder is not named by the index either, but the sweep has to
    // leave it alone.
    ASSERT_TRUE(files.makeFolder("persist/keep-folder", engine::BaseDir::Temporary));
    ASSERT_TRUE(files.write("persist/file2.png", "old", engine::BaseDir::Temporary));
    ASSERT_TRUE(files.write("persist/file3.png", "kept", engine::BaseDir::Temporary));
    // A handwritten index, put in place before the first lookup reads it. It names file3 but not
    // file2, so only file2 is due for deletion. The last filename begins like a cache file and
    // then climbs out of the folder, so comparing the beginning alone would not be enough to turn
    // it down.
    json table = {{"fileCounter", 3},
                  {"http://h/x.png", {{"filename", "persist/file3.png"}, {"fileSize", "4"}}},
                  {"http://h/evil", {{"filename", "../outside.txt"}}},
                  {"http://h/evil2", {{"filename", "persist/file4/../../x"}}}};
    ASSERT_TRUE(files.write("persist/persist.info", table.dump(), engine::BaseDir::Temporary));

    // This first lookup both reads the index and triggers the sweep, so the checks on existing
    // files have to come after it.
    auto entry = persistantManager->getFileFromCacheWithoutOnlineCheck("http://h/x.png");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->file.fileName, "persist/file3.png");
    EXPECT_EQ(entry->fileSize, "4");
    EXPECT_FALSE(files.exists("persist/file2.png", engine::BaseDir::Temporary));
    EXPECT_TRUE(files.exists("persist/file3.png", engine::BaseDir::Temporary));
    EXPECT_TRUE(files.exists("persist/persist.info", engine::BaseDir::Temporary));
    EXPECT_TRUE(files.exists("persist/keep-folder", engine::BaseDir::Temporary));
    // Entries that name anything but a cache file are not taken.
    EXPECT_FALSE(persistantManager->getFileFromCacheWithoutOnlineCheck("http://h/evil"));
    EXPECT_FALSE(persistantManager->getFileFromCacheWithoutOnlineCheck("http://h/evil2"));
    // An unknown address gives the same empty answer as an entry that was not taken.
    EXPECT_FALSE(persistantManager->getFileFromCacheWithoutOnlineCheck("http://h/never"));
}

TEST_F(FileCacheTest, RedirectWithABarePathKeepsTheSchemeAndTheFirstAddress) {
    ContentServer::write("cache/redirect/target.txt", "moved here");
    server().setContentRule("/cache/redirect/old.txt", {{"location", "/cache/redirect/target.txt"}});
    const std::string url = server().url("/cache/redirect/old.txt");
    Outcome outcome = fetch(url);
    ASSERT_EQ(outcome.file, "persist/file1.txt");
    EXPECT_EQ(readTemporary("persist/file1.txt"), "moved here");
    // The entry is stored under the address that was asked for, not the redirect target, so the
    // next fetch of the old address finds it.
    EXPECT_EQ(index()[url]["filename"], "persist/file1.txt");
    auto followed = server().requests("/cache/redirect/target.txt");
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(followed.empty());
    // The redirect gave only a path, so the scheme comes from the first request, and following it
    // must stay on TLS.
    for (const auto& request : followed) EXPECT_TRUE(request.tls);
}

// One way for a refetch to fail after a good copy has been stored.
struct FailureCase {
    // Serves as the file name in the served path and as the test name, so it has to be unique and
    // made of letters, digits or underscores. The loop rule spells out its own path and must match
    // this name.
    const char* name;
    json rule;  // on the validating request's path; null: the file is missing
};

class FetchFailureTest : public FileCacheTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FetchFailureTest, ErrorStatusCallsOnErrorAndKeepsTheStoredFile) {
    const std::string path = std::string("/cache/fail/") + GetParam().name + ".txt";
    ContentServer::write(path, "good copy");
    const std::string url = server().url(path);
    ASSERT_EQ(fetch(url).file, "persist/file1.txt");
    // Taken after the good fetch, so that any later change to the index shows up in the
    // comparison.
    const json before = index();

    // Makes the next fetch ask the server; within the same run the validated copy would be
    // answered and no failure would occur.
    newRun();
    // With different content on the server, a validation that got through would lead to a download
    // rather than to a reuse of file1.
    ContentServer::write(path, "changed copy");
    if (GetParam().rule.is_null()) {
        ContentServer::remove(path);
    } else {
        server().setContentRule(path, GetParam().rule);
        // A rule with times answers only that many requests. With 1, the HEAD uses it up and the
        // GET then falls through to the file removed here.
        if (GetParam().rule.contains("times")) ContentServer::remove(path);
    }
    Outcome outcome = fetch(url);
    EXPECT_FALSE(outcome.file);
    ASSERT_TRUE(outcome.errorAddress);
    EXPECT_EQ(index(), before);
    EXPECT_EQ(readTemporary("persist/file1.txt"), "good copy");
    server().clearContentRule(path);
}

// The three downgrade cases send a TLS address to plain http, once with no status in the rule,
// once as 307 and once as 308; each has to end in the error callback. The final lambda names the
// instances after their case.
INSTANTIATE_TEST_SUITE_P(
    Status, FetchFailureTest,
    ::testing::Values(FailureCase{"missing", nullptr}, FailureCase{"forbidden", {{"http", 403}}},
                      FailureCase{"broken", {{"http", 500}}},
                      // The HEAD is answered, the download then finds nothing.
                      FailureCase{"vanished", {{"http", 200}, {"text", "other"}, {"times", 1}}},
                      FailureCase{"loop", {{"location", "/cache/fail/loop.txt"}}},
                      FailureCase{"downgrade", {{"location", "http://127.0.0.1:1/x.txt"}}},
                      FailureCase{"downgrade307", {{"location", "http://127.0.0.1:1/x.txt"}, {"http", 307}}},
                      FailureCase{"downgrade308", {{"location", "http://127.0.0.1:1/x.txt"}, {"http", 308}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FileCacheTest, VanishedDownloadLeavesNoIndexEntry) {
    // The answer to the HEAD exists, the body does not: nothing is stored.
    server().setContentRule("/cache/vanish/new.txt", {{"http", 200}, {"text", "x"}, {"times", 1}});
    Outcome outcome = fetch(server().url("/cache/vanish/new.txt"));
    EXPECT_TRUE(outcome.errorAddress);
    // index() is null when no index was written and a discarded value when it does not parse; both
    // count as having no entry.
    EXPECT_FALSE(index().is_object() && index().contains(server().url("/cache/vanish/new.txt")));
    // The failed download was tried once and not repeated.
    EXPECT_EQ(count("GET", "/cache/vanish/new.txt"), 1u);
}

TEST_F(FileCacheTest, RedirectLoopStopsAfterFiveHops) {
    server().setContentRule("/cache/loop/a.txt", {{"location", "/cache/loop/b.txt"}});
    server().setContentRule("/cache/loop/b.txt", {{"location", "/cache/loop/a.txt"}});
    Outcome outcome = fetch(server().url("/cache/loop/a.txt"));
    EXPECT_TRUE(outcome.errorAddress);
    // The first request plus five followed redirects make six, alternating between the two
    // addresses, so the sum is checked rather than either count.
    EXPECT_EQ(server().requests("/cache/loop/a.txt").size() + server().requests("/cache/loop/b.txt").size(), 6u);
}

TEST_F(FileCacheTest, EmptyAddressOrOneWithoutSlashEndsWithoutCallback) {
    auto outcome = start("");
    auto other = start("no-slash");
    // fetch() cannot be used here, as it would wait out its whole time limit for a callback that
    // never comes. A short advance gives a late callback the chance to show up.
    engine::runtime().advance(100);
    EXPECT_FALSE(outcome->ended());
    EXPECT_FALSE(other->ended());
}

TEST(DownloadProgressLineTest, OneLineASecondWithPercentAndTimeLeftFromTheHeadSize) {
    // Each row is bytes received, expected size, seconds and the line. In the first, 1.5 MB remain
    // at 512 KB/s, which gives 3 s. Without an expected size the percentage and the time left drop
    // out. With 0 seconds the speed reads 0 and no time left is given.
    const std::tuple<std::int64_t, std::optional<std::int64_t>, double, const char*> rows[] = {
        {512 * 1024, 2 * 1024 * 1024, 1, "received 512.0 KB at 512.0 KB/s, 25% of 2.0 MB, 3 s left"},
        {2 * 1024 * 1024, 2 * 1024 * 1024, 4, "received 2.0 MB at 512.0 KB/s, 100% of 2.0 MB, 0 s left"},
        {300, std::nullopt, 2, "received 300 B at 150 B/s"},
        {0, 1000, 0, "received 0 B at 0 B/s, 0% of 1000 B"},
    };
    for (const auto& [bytes, expected, seconds, text] : rows) {
        EXPECT_EQ(DownloadProgressLine::format(bytes, expected, seconds), text);
    }
    // update returns whether a line is due. At 1.9 s only 0.9 s have passed since the line at 1.0
    // s, so it is held back; at 2.1 s it is due again. finish gives its line regardless of that
    // spacing: 1000 B in 2.5 s is 400 B/s.
    DownloadProgressLine line(1000);
    EXPECT_FALSE(line.update(10, 0.2));
    EXPECT_TRUE(line.update(100, 1.0));
    EXPECT_FALSE(line.update(200, 1.9));
    EXPECT_TRUE(line.update(300, 2.1));
    EXPECT_EQ(line.finish(1000, 2.5), "received 1000 B at 400 B/s, 100% of 1000 B, 0 s left");
}

TEST_F(FileCacheTest, BlockingFetchEndsWithItsProgressLine) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous sink is kept and has to be put back
    // before the vector goes away.
    auto previous = engine::log::setSink([&](engine::log::Level, std::string_view l) { lines.emplace_back(l); });
    ContentServer::write("cache/blocking/progress.ini", std::string(4000, 'x'));
    (void)persistantManager->getPersistentFile(server().url(""), "/cache/blocking/", "progress.ini");
    // Restored before the assertions, because a failing ASSERT leaves the function at once. The
    // 4000 bytes sent appear as 3.9 KB.
    engine::log::setSink(std::move(previous));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("received 3.9 KB"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("100% of 3.9 KB"), std::string::npos) << lines.back();
}

TEST_F(FileCacheTest, BlockingFetchValidatesWithOneHeadAndRaisesWithoutAnAnswer) {
    ContentServer::write("cache/blocking/textmapping.ini", "[a]\nb = c\n");
    const std::string host = server().url("");
    // The address is the three parts joined, and that joined text is also the key in the index.
    CachedFile file = persistantManager->getPersistentFile(host, "/cache/blocking/", "textmapping.ini");
    EXPECT_EQ(file.fileName, "persist/file1.ini");
    EXPECT_EQ(readTemporary(file.fileName), "[a]\nb = c\n");
    EXPECT_EQ(persistantManager->getPersistentFile(host, "/cache/blocking/", "textmapping.ini").fileName,
              "persist/file1.ini");
    // Unlike the asynchronous fetch, the blocking one validates on each call, even within the same
    // run: two calls, two HEADs, and one GET because the content did not change.
    EXPECT_EQ(count("HEAD", "/cache/blocking/textmapping.ini"), 2u);
    EXPECT_EQ(count("GET", "/cache/blocking/textmapping.ini"), 1u);
    const json before = index();

    EXPECT_THROW(persistantManager->getPersistentFile("http://127.0.0.1:1", "/cache/blocking/", "textmapping.ini"),
                 CacheFetchError);
    // The three failures here differ in where they strike: no answer from the host, an error
    // status, and, with the rule used up by the HEAD, a GET that finds no file.
    server().setContentRule("/cache/blocking/textmapping.ini", {{"http", 500}});
    EXPECT_THROW(persistantManager->getPersistentFile(host, "/cache/blocking/", "textmapping.ini"), CacheFetchError);
    server().setContentRule("/cache/blocking/textmapping.ini", {{"http", 200}, {"text", "x"}, {"times", 1}});
    ContentServer::remove("cache/blocking/textmapping.ini");
    EXPECT_THROW(persistantManager->getPersistentFile(host, "/cache/blocking/", "textmapping.ini"), CacheFetchError);
    // index() returns a fresh copy, so the null that operator[] inserts for a missing key never
    // reaches the stored index.
    EXPECT_EQ(index()["http://127.0.0.1:1/cache/blocking/textmapping.ini"], nullptr);
    EXPECT_EQ(index()[host + "/cache/blocking/textmapping.ini"], before[host + "/cache/blocking/textmapping.ini"]);
    EXPECT_EQ(readTemporary("persist/file1.ini"), "[a]\nb = c\n");
    server().clearContentRule("/cache/blocking/textmapping.ini");
}

TEST_F(FileCacheTest, OfflineLookupAndDeletionUseTheFullAddress) {
    const std::string url = server().url("/app_production/hello.txt");
    // The second argument marks a short name that is completed with the content-delivery base, so
    // hello.txt stands for the full url above.
    EXPECT_FALSE(persistantManager->getFileFromCacheWithoutOnlineCheck("hello.txt", true));
    Outcome outcome = fetch("hello.txt", true);
    ASSERT_TRUE(outcome.file);
    auto entry = persistantManager->getFileFromCacheWithoutOnlineCheck("hello.txt", true);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->file.fileName, *outcome.file);
    EXPECT_EQ(entry->cv, cdnManager->startTimeTag());  // no version map is loaded yet
    EXPECT_EQ(persistantManager->getFileFromCacheWithoutOnlineCheck(url)->file.fileName, *outcome.file);

    // Deletion takes no such flag. The short name matches no entry, so nothing is deleted; the
    // full address does match.
    EXPECT_FALSE(persistantManager->deletePersistFile("hello.txt"));
    EXPECT_TRUE(engine::files().exists(*outcome.file, engine::BaseDir::Temporary));
    EXPECT_TRUE(persistantManager->deletePersistFile(url));
    EXPECT_FALSE(engine::files().exists(*outcome.file, engine::BaseDir::Temporary));
    EXPECT_FALSE(index().contains(url));
    // The entry went away together with the file, so a second deletion finds nothing and says so.
    EXPECT_FALSE(persistantManager->deletePersistFile(url));
}

TEST_F(FileCacheTest, DeletionOfAFileThatIsGoneKeepsTheEntry) {
    ContentServer::write("cache/delete/a.txt", "a");
    const std::string url = server().url("/cache/delete/a.txt");
    ASSERT_EQ(fetch(url).file, "persist/file1.txt");
    ASSERT_TRUE(engine::files().remove("persist/file1.txt", engine::BaseDir::Temporary));
    // The file could not be deleted, so the call reports false and leaves the index as it was.
    EXPECT_FALSE(persistantManager->deletePersistFile(url));
    EXPECT_TRUE(index().contains(url));
}

TEST_F(FileCacheTest, PreloadReportsOneFailureOrOneCompletion) {
    ContentServer::write("app_production/preload/a.txt", "a");
    ContentServer::write("app_production/preload/b.txt", "b");
    int completed = 0, failed = 0;
    persistantManager->preload({"preload/a.txt", "preload/missing.txt", "preload/b.txt"}, [&] { ++completed; },
                               [&] { ++failed; });
    // Waiting for the HEAD of b.txt too shows that the missing file does not keep the rest of the
    // list from being requested.
    ASSERT_TRUE(runUntil([&] { return failed > 0 && count("HEAD", "/app_production/preload/b.txt") > 0; }));
    // The condition is never true, so the loop runs for the full 300 ms, time enough for a second
    // failure or a wrong completion to arrive.
    engine::runtime().runUntil([] { return false; }, 300);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed, 0);

    // The counters carry on from the first preload, so failed has to stay at 1 while completed
    // reaches 1.
    persistantManager->preload({"preload/a.txt", "preload/b.txt"}, [&] { ++completed; }, [&] { ++failed; });
    ASSERT_TRUE(runUntil([&] { return completed > 0; }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(FileCacheTest, HeadInfoAnswersHeadersOrNothingAfterAnError) {
    ContentServer::write("cache/head/a.txt", "12345");
    std::optional<std::string> size, eTag;
    bool done = false, error = false;
    PersistentFileDownload().getFileHeadInfo(
        server().url("/cache/head/a.txt"),
        [&](const auto& s, const auto&, const auto& e) {
            size = s;
            eTag = e;
            done = true;
        });
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_EQ(size, "5");
    EXPECT_TRUE(eTag);

    // After an error both callbacks run. The error callback stores !done, so error ends up true
    // only if it ran before the header callback.
    done = false;
    PersistentFileDownload().getFileHeadInfo(
        server().url("/cache/head/none.txt"),
        [&](const auto& s, const auto&, const auto&) {
            size = s;
            done = true;
        },
        [&](const std::string&, const engine::net::HttpResult&) { error = !done; });
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_TRUE(error);
    // The "5" from the first request was overwritten, so the header callback did run, with no
    // value.
    EXPECT_FALSE(size);
    // Asking for headers alone stores nothing, not even for the address that answered.
    EXPECT_FALSE(index().is_object() && index().contains(server().url("/cache/head/a.txt")));
}

}  // namespace
