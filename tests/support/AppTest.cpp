#include "tests/support/AppTest.h"

#include <cstdlib>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"

namespace fs = std::filesystem;

fs::path AppTest::resourceDir() { return fs::path(GLIMMORA_SOURCE_DIR) / "assets"; }
fs::path AppTest::fixturesDir() { return fs::path(GLIMMORA_SOURCE_DIR) / "tests" / "fixtures"; }

void AppTest::SetUp() {
    engine::resetApp();
    std::string pattern = (fs::temp_directory_path() / "glimmora-test-XXXXXX").string();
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
    fs::remove_all(dataDir_, ec);
}
