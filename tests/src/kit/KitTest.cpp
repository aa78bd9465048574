/*
 * Gives a test a resource folder with pictures of known sizes and one file that is no picture, and
 * points the engine's file lookup at it. Pictures are drawn by a Python script into a per-process
 * cache and copied from there to wherever a test wants them. The other helpers put the app on a
 * store phone and count the analytics events sent for a missing picture.
 */
#include "tests/src/kit/KitTest.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "app_config.h"
#include "engine/files/FileSystem.h"

void KitTest::SetUp() {
    DeviceServicesTest::SetUp();
    resources_ = dataDir() / "resources";
    std::filesystem::create_directories(resources_ / "assets/res");
    engine::files().setResourceDir(resources_);
    makePng(resources_, "assets/res/common/box.png", 200, 100);
    makePng(resources_, "assets/res/common/banner_en.png", 80, 40);
    makePng(resources_, "assets/res/common/big_entry_en.png", 60, 30);
    makePng(resources_, "assets/res/common/title-x_en.png", 64, 32);
    makePng(resources_, "assets/res/common-v2/loader_rotator.png", 40, 40);
    // The name ends in .png but the content is plain text, so the file is found and yet can't be
    // decoded.
    std::ofstream(resources_ / "assets/res/common/broken.png") << "not a picture at all";
}

namespace {

// Pictures are made once per size and process by the script, then copied.
// Never destroyed, so the exit handler can still read it.
const std::filesystem::path& pngCache() {
    static const auto* dir = [] {
        // The process id keeps test processes running side by side out of each other's cache,
        // which the exit handler deletes whole.
        auto* d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("kit-png-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*d);
        std::atexit([] {
            std::error_code ec;
            // The error_code form reports failure without throwing; an exception leaving an exit
            // handler would end the process through std::terminate.
            std::filesystem::remove_all(pngCache(), ec);
        });
        return d;
    }();
    return *dir;
}

}  // namespace

void KitTest::makePng(const std::filesystem::path& folder, const std::string& relative, int width, int height) {
    auto cached = pngCache() / (std::to_string(width) + "x" + std::to_string(height) + ".png");
    if (!std::filesystem::exists(cached)) {
        std::string command = "python3 '" + (fixturesDir() / "kit/make_png.py").string() + "' '" + cached.string() +
                              "' " + std::to_string(width) + " " + std::to_string(height);
        // A failed ASSERT returns from makePng alone: the copy below is skipped, but the caller
        // carries on.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    auto target = folder / relative;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::copy_file(cached, target, std::filesystem::copy_options::overwrite_existing);
}

std::filesystem::path KitTest::temporary() const { return engine::files().folder(engine::BaseDir::Temporary); }

void KitTest::onStorePhone() {
    appConfig->build = 3;
    phone("android", "google");
}

int KitTest::imageNotFoundEvents(const std::string& name) const {
    int n = 0;
    for (const auto& args : sent("trackFirebaseEvent")) {
        if (args[0] != "local_image_not_found") continue;
        // The second argument is JSON text held in a JSON string, hence the extra parse. Events
        // without an "image" field count under the empty name.
        auto params = nlohmann::json::parse(args[1].get<std::string>());
        if (params.value("image", "") == name) ++n;
    }
    return n;
}
