/*
 * Resets the app and gives it a temporary data folder around a test, and lets the test poll I/O by
 * hand in between.
 */
#include "tests/support/AppTest.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"
#include "tests/support/TreePaths.h"

namespace fs = std::filesystem;

fs::path AppTest::resourceDir() { return testpaths::sourceDir() / "assets"; }
fs::path AppTest::fixturesDir() { return testpaths::sourceDir() / "tests" / "fixtures"; }

// At least one poll comes before done() is asked, even if it already holds; running out of time
// gives false.
bool AppTest::pumpIoUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        engine::runtime().pollIo();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return false;
}

void AppTest::SetUp() {
    engine::resetApp();
    std::string pattern = (fs::temp_directory_path() / "glimmora-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path. FAIL leaves SetUp at
    // once, with dataDir_ still empty.
    if (!::mkdtemp(pattern.data())) FAIL() << "cannot create a temporary folder";
    dataDir_ = pattern;
    auto& files = engine::files();
    files.clearFaults();
    files.setResourceDir(resourceDir());
    files.useDataDir(dataDir_);
}

void AppTest::TearDown() {
    engine::resetApp();
    engine::files().clearFaults();
    std::error_code ec;
    // A failed removal is reported in ec instead of being thrown.
    fs::remove_all(dataDir_, ec);
}
