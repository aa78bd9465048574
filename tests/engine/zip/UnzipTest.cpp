/*
 * Unpacks archives made with command line tools and checks the files, names and permissions that
 * result, and that a failed archive leaves the destination as it was. unzip() hands its result to
 * a callback on the runtime's loop, so tests of it run the loop until the result is there;
 * unzipNow() returns it directly. Sources lie in work/src and archives beside that folder, so an
 * archive never packs itself. Running this needs a POSIX shell with zip, zipnote, sed and the
 * usual file tools.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "engine/zip/Unzip.h"
#include "tests/support/AppTest.h"

namespace fs = std::filesystem;
using engine::zip::UnzipResult;

namespace {

void writeFile(const fs::path& path, const std::string& data) {
    // A file stream does not make missing folders, so they come first. The unnamed stream closes
    // at the end of its statement, which puts the data in the file before the caller goes on.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << data;
}

std::string readFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // mismatch in the caller's comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Everything under a folder, as sorted relative paths.
std::vector<std::string> tree(const fs::path& root) {
    std::vector<std::string> out;
    // The iterator throws on a missing folder. Counting one as empty lets a test check that
    // nothing was written, whether or not the folder itself was made.
    if (!fs::exists(root)) return out;
    for (auto& e : fs::recursive_directory_iterator(root)) out.push_back(fs::relative(e.path(), root).string());
    // Directories are listed in no fixed order.
    std::sort(out.begin(), out.end());
    return out;
}

class UnzipTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        work = dataDir() / "work";
        dest = engine::files().folder(engine::BaseDir::Temporary);
        fs::create_directories(work / "src");
    }

    // Runs a shell command in the source folder; the archives are made by the real zip tool.
    void sh(const std::string& command) {
        // The && keeps the command from running in another folder if cd fails, and the quotes
        // allow spaces in the path.
        std::string full = "cd '" + (work / "src").string() + "' && " + command + " >/dev/null 2>&1";
        // A failed ASSERT leaves sh() only: the test is marked as failed, but its body goes on.
        ASSERT_EQ(std::system(full.c_str()), 0) << command;
    }

    fs::path makePack() {
        writeFile(work / "src/pack/a.txt", "alpha");
        // The length is given because the data starts with a zero byte, where a C string would
        // end.
        writeFile(work / "src/pack/sub/b.bin", std::string("\x00\x01\x02\xff", 4));
        // Run from the source folder, so the entry names begin with "pack/".
        sh("zip -q -r ../pack.zip pack");
        return work / "pack.zip";
    }

    fs::path work, dest;
};

TEST_F(UnzipTest, UnpacksTheWholeArchiveAndDeliversOnTheLoop) {
    fs::path zip = makePack();
    // An older file in the place of an entry, which the unpacking has to replace.
    writeFile(dest / "pack/a.txt", "old");
    std::optional<UnzipResult> result;
    engine::Handle h = engine::zip::unzip(zip, dest, std::nullopt, [&](const UnzipResult& r) { result = r; });
    EXPECT_TRUE(h);
    EXPECT_FALSE(result);  // never from inside unzip()
    // Turns the loop until the result is there, for 10 s at most.
    ASSERT_TRUE(engine::runtime().runUntil([&] { return result.has_value(); }, 10000));
    EXPECT_FALSE(result->isError) << result->reason;
    std::vector<std::string> names = result->names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"pack/a.txt", "pack/sub/b.bin"}));
    EXPECT_EQ(readFile(dest / "pack/a.txt"), "alpha");
    EXPECT_EQ(readFile(dest / "pack/sub/b.bin"), std::string("\x00\x01\x02\xff", 4));
    // The destination holds the pack and nothing else, so no temporary file or folder is left
    // behind.
    EXPECT_EQ(tree(dest), (std::vector<std::string>{"pack", "pack/a.txt", "pack/sub", "pack/sub/b.bin"}));
    // The player's files stay the player's: 0600 files in 0700 folders.
    for (const auto& name : tree(dest)) {
        const fs::path path = dest / name;
        const auto perms = fs::status(path).permissions() & fs::perms::all;
        EXPECT_EQ(perms, fs::is_directory(path) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write)
            << name;
    }
}

TEST_F(UnzipTest, UnpacksOnlyTheListedEntries) {
    fs::path zip = makePack();
    UnzipResult r = engine::zip::unzipNow(zip, dest / "only", std::vector<std::string>{"pack/sub/b.bin"});
    EXPECT_FALSE(r.isError) << r.reason;
    EXPECT_EQ(r.names, std::vector<std::string>{"pack/sub/b.bin"});
    // The folders above the entry are made although they are not on the list.
    EXPECT_EQ(tree(dest / "only"), (std::vector<std::string>{"pack", "pack/sub", "pack/sub/b.bin"}));

    // One listed name that the archive lacks fails the whole call: "pack/a.txt" exists, yet it is
    // not written either.
    UnzipResult missing = engine::zip::unzipNow(zip, dest / "none", std::vector<std::string>{"pack/a.txt", "nope"});
    EXPECT_TRUE(missing.isError);
    EXPECT_TRUE(missing.names.empty());
    EXPECT_TRUE(tree(dest / "none").empty());
}

struct HostileCase {
    const char* name;
    const char* commands;  // run in the source folder, making ../evil.zip with a good entry first
    const char* reason = "";  // a part of the failure's reason
};

class UnzipHostileTest : public UnzipTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(UnzipHostileTest, FailsTheWholeArchiveAndWritesNothing) {
    writeFile(work / "src/good.txt", "fine");
    // This is ../x as seen from the source folder, the file the DotDot case names; its text is
    // compared again at the end.
    writeFile(work / "x", "escaped");
    writeFile(work / "src/victim.txt", "v");
    sh(GetParam().commands);
    fs::create_directories(dest / "target");
    // This case is set up in the destination and not in the archive: target/pack is a link to a
    // folder outside, through which pack/a.txt would land there. The name must match the one in
    // the list of cases.
    if (std::string(GetParam().name) == "FolderLinkInTheDestination") {
        fs::create_directories(work / "outside");
        fs::create_directory_symlink(work / "outside", dest / "target/pack");
    }
    // Taken after all the set-up and over the whole of dest, so it also shows anything left beside
    // target.
    std::vector<std::string> before = tree(dest);

    UnzipResult r = engine::zip::unzipNow(work / "evil.zip", dest / "target");
    EXPECT_TRUE(r.isError);
    EXPECT_FALSE(r.reason.empty());
    EXPECT_NE(r.reason.find(GetParam().reason), std::string::npos) << r.reason;
    EXPECT_TRUE(r.names.empty());
    EXPECT_EQ(tree(dest), before);
    EXPECT_EQ(readFile(work / "x"), "escaped");
    EXPECT_FALSE(fs::exists(work / "outside/a.txt"));
}

// The last argument turns each case's name into the test's name, so names keep to letters, digits
// and underscores and must differ. TooManyEntries makes 10001 files, one over the limit of 10000.
INSTANTIATE_TEST_SUITE_P(
    Unzip, UnzipHostileTest,
    ::testing::Values(
        HostileCase{"DotDot", "zip -q ../evil.zip good.txt ../x"},
        HostileCase{"Absolute",
                    "zip -q ../evil.zip good.txt victim.txt && printf '@ victim.txt\\n@=/tmp/glimmora-victim.txt\\n"
                    "@ (comment above this line)\\n@ (zip file comment below this line)\\n' | zipnote -w ../evil.zip"},
        HostileCase{"Link", "ln -s /etc/passwd link && zip -q --symlinks ../evil.zip good.txt link"},
        HostileCase{"FolderLinkInTheDestination",
                    "mkdir -p pack && echo a > pack/a.txt && zip -q ../evil.zip good.txt pack/a.txt"},
        HostileCase{"Damaged",
                    // A stored entry whose bytes no longer match its checksum, after a good one.
                    "printf 'AAAAAAAAAAAAAAAAAAAA' > damaged.txt && zip -q -0 ../evil.zip good.txt damaged.txt && "
                    "sed -i 's/AAAAAAAAAAAAAAAAAAAA/AAAAAAAAAABAAAAAAAAA/' ../evil.zip"},
        HostileCase{"StagingName",
                    "mkdir -p .unzip-staging-1-1 && echo a > .unzip-staging-1-1/a.txt && "
                    "zip -q ../evil.zip good.txt .unzip-staging-1-1/a.txt",
                    "keeps for itself"},
        HostileCase{"NotAZip", "echo 'no archive' > ../evil.zip"},
        // 64 MB of zeros pack into some 64 KB: far beyond 200 bytes for each byte of the archive.
        HostileCase{"Bomb", "head -c 67108864 /dev/zero > zeros.bin && zip -q ../evil.zip good.txt zeros.bin",
                    "200 times its own size"},
        HostileCase{"TooManyEntries", "mkdir many && cd many && seq 1 10001 | xargs touch && zip -q -r ../../evil.zip .",
                    "entries, more than the limit of 10000"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(UnzipTest, TheTotalIsCountedAsItIsWrittenAndTheWorkerDeliversOnTheLoop) {
    // Random bytes stored without compression keep the archive as large as its content, so the
    // ratio limit stays out of play. The first 3000000 bytes fit into the 5000000 allowed; the
    // second file passes the limit on its way to 6000000.
    sh("head -c 3000000 /dev/urandom > noise.bin && head -c 3000000 /dev/urandom > more.bin && "
       "zip -q -0 ../big.zip noise.bin more.bin");
    engine::zip::UnzipLimits limits;
    limits.maxTotalBytes = 5000000;
    std::optional<UnzipResult> result;
    (void)engine::zip::unzip(work / "big.zip", dest / "big", std::nullopt, [&](const UnzipResult& r) { result = r; },
                             limits);
    EXPECT_FALSE(result);
    ASSERT_TRUE(engine::runtime().runUntil([&] { return result.has_value(); }, 10000));
    EXPECT_TRUE(result->isError);
    EXPECT_NE(result->reason.find("more than the limit of 5000000 bytes"), std::string::npos) << result->reason;
    EXPECT_TRUE(tree(dest / "big").empty());  // nothing it wrote stays

    // A cancelled unpacking is not delivered.
    bool called = false;
    // Runs under the default limits into a folder of its own, apart from the failed unpacking
    // above.
    engine::Handle h = engine::zip::unzip(work / "big.zip", dest / "big2", std::nullopt,
                                          [&](const UnzipResult&) { called = true; });
    EXPECT_TRUE(engine::zip::cancel(h));
    // The first cancel ended the job, so the same handle has nothing left to cancel.
    EXPECT_FALSE(engine::zip::cancel(h));
    // The condition never holds, so the loop turns for the full second, time enough for a stray
    // delivery to show.
    engine::runtime().runUntil([] { return false; }, 1000);
    EXPECT_FALSE(called);
}

}  // namespace
