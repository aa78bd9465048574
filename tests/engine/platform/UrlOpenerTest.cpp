/*
 * Checks which URLs the opener accepts, which of them reach a launcher, and what it records either
 * way. The tests work on the shared urls() object and swap in a launcher: one that only records,
 * none at all, or the xdg-open one run against a PATH set by the test. Each attempt leaves an
 * entry with two separate flags, opened and launched, and the tests keep them apart.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Global.h"
#include "engine/core/Runtime.h"
#include "engine/platform/url/UrlOpener.h"
#include "tests/engine/platform/RecordingLauncher.h"
#include "tests/engine/platform/TraceCapture.h"
#include "tests/support/AppTest.h"

using namespace engine::platform;

namespace {

class UrlOpenerTest : public AppTest {};

TEST_F(UrlOpenerTest, OnlyWebAndMailUrlsReachTheLauncherAndEveryUrlIsRecorded) {
    TraceCapture trace;
    auto launcher = std::make_shared<RecordingLauncher>();
    urls().setLauncher(launcher);
    EXPECT_TRUE(urls().openURL("https://www.example.com/privacy"));
    EXPECT_TRUE(urls().openURL("mailto:support@example.com"));
    EXPECT_FALSE(urls().openURL("amzn://apps/android?p=de.vantrel.glimmora"));
    // A web scheme alone is not enough: the raw space gets this URL refused. The next one has no
    // scheme and would read as an option on a command line.
    EXPECT_FALSE(urls().openURL("https://example.com/a b"));
    EXPECT_FALSE(urls().openURL("-h"));

    EXPECT_EQ(launcher->launched,
              (std::vector<std::string>{"https://www.example.com/privacy", "mailto:support@example.com"}));
    // The record holds refused URLs too, in call order, so index 2 is the app link. It keeps the
    // query value that the trace masks.
    ASSERT_EQ(urls().opened().size(), 5u);
    EXPECT_EQ(urls().opened()[2].url, "amzn://apps/android?p=de.vantrel.glimmora");
    EXPECT_FALSE(urls().opened()[2].opened);
    EXPECT_FALSE(urls().opened()[2].launched);
    EXPECT_NE(trace.all().find("amzn://apps/android?p=***"), std::string::npos) << trace.all();
}

TEST_F(UrlOpenerTest, HeadlessRunsNothingAndTestsCanLetASchemeOpen) {
    EXPECT_TRUE(urls().openURL("https://example.com"));
    // No launcher was set, so the URL counts as opened although nothing ran.
    EXPECT_FALSE(urls().opened()[0].launched);

    EXPECT_FALSE(urls().canOpenURL("glimmoranew://start"));
    // Set in mixed case and asked in lower case: schemes match without regard to case.
    urls().setCanOpen("GlimmoraNew", true);
    EXPECT_TRUE(urls().canOpenURL("glimmoranew://start"));
    auto launcher = std::make_shared<RecordingLauncher>();
    urls().setLauncher(launcher);
    EXPECT_TRUE(urls().openURL("glimmoranew://start?dl=token"));
    EXPECT_TRUE(launcher->launched.empty()) << "app links never go to xdg-open";
    // The override also works the other way, closing a scheme that is open by default.
    urls().setCanOpen("https", false);
    EXPECT_FALSE(urls().canOpenURL("https://example.com"));
}

TEST_F(UrlOpenerTest, ReviewPromptAndStoreSheetAreRecordedNoOps) {
    urls().showReviewPrompt();
    urls().showStoreSheet("123456789");
    EXPECT_EQ(urls().storeRequests(), (std::vector<std::string>{"reviewPrompt", "storeSheet:123456789"}));
    engine::resetApp();
    EXPECT_TRUE(urls().storeRequests().empty());
}

}  // namespace

namespace {

// A stand-in xdg-open on PATH that writes the argument it got into a file:
// the URL must arrive as one argument, untouched by any shell.
TEST_F(UrlOpenerTest, XdgOpenGetsTheUrlAsOneArgumentWithoutAShell) {
    namespace fs = std::filesystem;
    fs::path bin = dataDir() / "bin";
    fs::create_directories(bin);
    fs::path out = dataDir() / "argv.txt";
    {
        // The block closes the stream before the script is run; Linux refuses to execute a file
        // still open for writing.
        std::ofstream script(bin / "xdg-open");
        // Writes the argument count and the first argument, then renames, so the awaited file
        // never appears half written.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // Copied into a string because setenv may invalidate the pointer from getenv.
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);

    urls().setLauncher(makeXdgOpenLauncher());
    // A shell would expand the $(...) part and leave a file named pwned, which is looked for
    // below.
    const std::string url = "https://example.com/$(touch${IFS}pwned)`id`;x";
    EXPECT_TRUE(urls().openURL(url));
    EXPECT_TRUE(urls().opened().back().launched);
    // Waits at most 500 x 10 ms = 5 s for the child; after that the read yields an empty string
    // and the comparison fails.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(out);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    engine::runtime().stepFrame();  // reaps the child
}

// A desktop without xdg-open (a bare Xvfb): the URL is logged and recorded
// as openable but not launched.
TEST_F(UrlOpenerTest, WithoutXdgOpenTheUrlIsRecordedAsNotLaunched) {
    namespace fs = std::filesystem;
    // With this folder as the whole PATH, no xdg-open can be found.
    fs::path empty = dataDir() / "empty-bin";
    fs::create_directories(empty);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", empty.c_str(), 1);
    urls().setLauncher(makeXdgOpenLauncher());
    EXPECT_TRUE(urls().openURL("https://example.com/help"));
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(urls().opened().size(), 1u);
    EXPECT_TRUE(urls().opened()[0].opened);
    EXPECT_FALSE(urls().opened()[0].launched);
}

}  // namespace
