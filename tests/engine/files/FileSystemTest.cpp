/*
 * Checks the file layer that confines names to base folders: permissions, path checks, writing,
 * reading, listing and removing, and behaviour under injected failures. Calls go through the
 * shared files() object, whose folders are set by useDataDir or useDefaultFolders, so a test that
 * redirects them has to point them back at its own data folder before it ends. Results are checked
 * both through files() and directly on disk with stat or std::filesystem, so a wrong answer from
 * the layer cannot confirm itself.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/FileSystem.h"
#include "tests/support/AppTest.h"

using engine::BaseDir;
using engine::files;

namespace {

class FileSystemTest : public AppTest {};

TEST_F(FileSystemTest, PrivateFoldersUnderTheDataDir) {
    for (BaseDir base : {BaseDir::Documents, BaseDir::Temporary}) {
        struct stat info{};
        ASSERT_EQ(::stat(files().folder(base).c_str(), &info), 0);
        // The mask strips the file type bits that stat reports alongside the permissions. 0700
        // gives access to the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(files().folder(base).parent_path(), dataDir());
    }
}

// A path that cannot be examined gives 0, which matches neither 0700 nor 0600, so a missing file
// fails the comparison like a wrong mode does.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Without --data-dir the folders under the user's home were made 0755 and
// the settings file 0644, readable by every account of the machine.
TEST_F(FileSystemTest, TheDefaultFoldersAndTheirFilesArePrivate) {
    const auto home = dataDir() / "home";
    std::filesystem::create_directories(home);
    // Remembers the environment for restoring. An empty optional means the variable was not set,
    // which differs from being set to an empty value.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const char* value = std::getenv(name);
        // The value is copied into a string at once, because the pointer from getenv may become
        // invalid when the environment is changed below.
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    ::setenv("HOME", home.c_str(), 1);
    files().useDefaultFolders();
    ASSERT_TRUE(files().write("localConfig.json", "{}", BaseDir::Documents));
    // The name has a folder part that does not exist yet, so this write also creates "persist",
    // whose mode is checked below.
    ASSERT_TRUE(files().write("persist/persist.info", "{}", BaseDir::Temporary));
    ASSERT_TRUE(files().makeFolder("featurepack", BaseDir::Temporary));
    const auto documents = files().folder(BaseDir::Documents);
    const auto temporary = files().folder(BaseDir::Temporary);
    EXPECT_EQ(documents, home / ".local/share/glimmora/documents");
    // The parents are included because they are created along the way, and an open parent would
    // let other accounts list what it holds.
    for (const auto& folder : {documents, documents.parent_path(), temporary, temporary.parent_path(),
                               temporary / "persist", temporary / "featurepack"}) {
        EXPECT_EQ(modeOf(folder), 0700u) << folder;
    }
    EXPECT_EQ(modeOf(documents / "localConfig.json"), 0600u);
    EXPECT_EQ(modeOf(temporary / "persist/persist.info"), 0600u);
    // Variables that were absent are removed again and the others get their old value, since the
    // environment is shared by the whole process.
    for (const auto& [name, value] : saved) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Points the shared object back at the test's own folder after the default ones.
    ASSERT_TRUE(files().useDataDir(dataDir()));
}

TEST_F(FileSystemTest, ADataDirThatCannotBeMadeIsReported) {
    ASSERT_TRUE(files().write("plain", "a file", BaseDir::Documents));
    // "plain" is an ordinary file, so no folder can be created beneath it, whatever the
    // permissions or the user.
    EXPECT_FALSE(files().useDataDir(files().folder(BaseDir::Documents) / "plain" / "data"));
    // Selects a usable folder again after the failed attempt.
    ASSERT_TRUE(files().useDataDir(dataDir()));
}

// pathFor("") gave "documents/", which compared unequal to the folder, so
// remove("") and removeTree("") deleted the whole documents folder.
TEST_F(FileSystemTest, TheBaseFoldersThemselvesCannotBeRemoved) {
    ASSERT_TRUE(files().write("keep.json", "{}", BaseDir::Documents));
    ASSERT_TRUE(files().write("keep.json", "{}", BaseDir::Temporary));
    // Five spellings that all reduce to the base folder itself: "x/.." cancels out, and a trailing
    // slash or dot adds nothing. The refusal has to be decided on the reduced path, not on the
    // text of the name.
    for (const char* name : {"", ".", "x/..", "./", "x/../."}) {
        for (BaseDir base : {BaseDir::Documents, BaseDir::Temporary, BaseDir::Resource}) {
            EXPECT_FALSE(files().removeTree(name, base)) << '"' << name << '"';
            EXPECT_FALSE(files().remove(name, base)) << '"' << name << '"';
        }
    }
    EXPECT_TRUE(files().exists("keep.json", BaseDir::Documents));
    EXPECT_TRUE(files().exists("keep.json", BaseDir::Temporary));
    // The opposite case: "sub/x.json/.." reduces to "sub", which lies below the base and may go.
    // Because x.json is a file, the system would not follow ".." through it, so the name is
    // reduced as text before the disk is touched.
    ASSERT_TRUE(files().write("sub/x.json", "{}", BaseDir::Temporary));
    EXPECT_TRUE(files().removeTree("sub/x.json/..", BaseDir::Temporary));
    EXPECT_FALSE(files().exists("sub", BaseDir::Temporary));
}

TEST_F(FileSystemTest, WriteReadListRemove) {
    // The folder "tables" does not exist beforehand; writing creates it.
    ASSERT_TRUE(files().write("tables/session.cfg", "{\"a\":1}", BaseDir::Documents));
    ASSERT_TRUE(files().write("tables/autologin.cfg", "x", BaseDir::Documents));
    EXPECT_EQ(files().read("tables/session.cfg", BaseDir::Documents), "{\"a\":1}");
    // The list comes back sorted by name: session.cfg was written first but stands second.
    EXPECT_EQ(files().list("tables", BaseDir::Documents), (std::vector<std::string>{"autologin.cfg", "session.cfg"}));
    EXPECT_TRUE(files().remove("tables/session.cfg", BaseDir::Documents));
    EXPECT_FALSE(files().exists("tables/session.cfg", BaseDir::Documents));
    // A missing file gives an empty optional, which can be told apart from a file with no content.
    EXPECT_FALSE(files().read("missing", BaseDir::Documents));
}

TEST_F(FileSystemTest, AFolderWhereAFileIsExpectedIsAFailedReadNotAnException) {
    // As a pack entry "sounds/intro.mp3/" unpacks.
    ASSERT_TRUE(files().makeFolder("sounds/intro.mp3", BaseDir::Documents));
    const auto path = files().pathFor("sounds/intro.mp3", BaseDir::Documents);
    ASSERT_TRUE(path);
    // On Linux a folder can be opened for reading and the error appears only at the first read, so
    // a successful open proves nothing. The three ways of reading all have to turn that into an
    // empty result.
    EXPECT_NO_THROW(EXPECT_FALSE(files().read("sounds/intro.mp3", BaseDir::Documents)));
    EXPECT_NO_THROW(EXPECT_FALSE(files().readPath(*path)));
    EXPECT_NO_THROW(EXPECT_FALSE(files().readPathPart(*path, 0, 8)));
}

TEST_F(FileSystemTest, NamesThatLeaveTheirFolderAreRefused) {
    // A name is judged by where it ends up: "a/../../b" steps into a, back out and then one level
    // above the base, so it is refused, as is an absolute path.
    for (const char* name : {"../outside", "/etc/passwd", "a/../../b", "a/../../../x"}) {
        EXPECT_FALSE(files().pathFor(name, BaseDir::Documents)) << name;
        EXPECT_FALSE(files().write(name, "x", BaseDir::Documents)) << name;
    }
    // Containing ".." is not in itself a reason to refuse: this reduces to "b", inside the base.
    EXPECT_TRUE(files().pathFor("a/../b", BaseDir::Documents));
    // The name is fine here; the resource folder does not accept writes.
    EXPECT_FALSE(files().write("x.txt", "x", BaseDir::Resource));
}

TEST_F(FileSystemTest, InterruptedWriteLeavesTheOldFile) {
    ASSERT_TRUE(files().write("localConfig.json", "old", BaseDir::Documents));
    // New content is written to a separate file that is then renamed over the old one. Returning
    // true stops the write between these two steps, as a crash would, and the old content must
    // still be there.
    files().faults().interruptBeforeRename = [](const std::filesystem::path&) { return true; };
    EXPECT_FALSE(files().write("localConfig.json", "new", BaseDir::Documents));
    // Injected faults stay active until cleared, so they are removed before the read that checks
    // the result.
    files().clearFaults();
    EXPECT_EQ(files().read("localConfig.json", BaseDir::Documents), "old");

    // The hook can choose by path: localConfig.json fails while other.json, written under the same
    // hook, succeeds.
    files().faults().failWrite = [](const std::filesystem::path& p) { return p.filename() == "localConfig.json"; };
    EXPECT_FALSE(files().write("localConfig.json", "new", BaseDir::Documents));
    EXPECT_TRUE(files().write("other.json", "ok", BaseDir::Documents));
    files().clearFaults();
    EXPECT_EQ(files().read("localConfig.json", BaseDir::Documents), "old");

    // With reads failing, a file that exists and is intact gives the same empty result as a
    // missing one.
    files().faults().failRead = [](const std::filesystem::path&) { return true; };
    EXPECT_FALSE(files().read("localConfig.json", BaseDir::Documents));
}

TEST_F(FileSystemTest, RemoveTreeStaysInsideItsBase) {
    ASSERT_TRUE(files().write("packs/shop/a.png", "a", BaseDir::Temporary));
    ASSERT_TRUE(files().write("keep.txt", "k", BaseDir::Temporary));
    // A link inside the tree pointing outside must not take the outside with it.
    std::filesystem::path outside = dataDir() / "outside";
    // The target must exist before the link is made, so that the link really leads to a folder
    // with something to lose.
    std::filesystem::create_directories(outside);
    std::filesystem::create_directory_symlink(outside, files().folder(BaseDir::Temporary) / "packs/shop/link");
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the removal starts.
    std::ofstream(outside / "precious.txt") << "p";

    EXPECT_FALSE(files().removeTree(".", BaseDir::Temporary));
    EXPECT_FALSE(files().removeTree("..", BaseDir::Temporary));
    // Removing the tree deletes the link itself and does not descend through it, so precious.txt
    // survives.
    EXPECT_TRUE(files().removeTree("packs", BaseDir::Temporary));
    EXPECT_FALSE(files().exists("packs", BaseDir::Temporary));
    EXPECT_TRUE(files().exists("keep.txt", BaseDir::Temporary));
    EXPECT_TRUE(std::filesystem::exists(outside / "precious.txt"));
}

}  // namespace
