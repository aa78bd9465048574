#include "tests/src/remote/FakePictures.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"

bool FakePictures::install(const std::filesystem::path& fixturesDir) {
    const auto folder = engine::files().folder(engine::BaseDir::Temporary);
    std::filesystem::create_directories(folder / "persist");
    const std::string command = "python3 '" + (fixturesDir / "kit/make_png.py").string() + "' '" +
                                (folder / "persist/pic.png").string() + "' 60 40";
    if (std::system(command.c_str()) != 0) return false;
    remotefiles::setSource({
        .fetch =
            [this](const remotefiles::Request& r, remotefiles::Done done, remotefiles::Failed fail) {
                requests.push_back(r);
                const bool bad = failing.contains(r.url);
                engine::runtime().performWithDelay(100, [=](const engine::TimerEvent&) {
                    bad ? fail(r.url) : done({"persist/pic.png", engine::BaseDir::Temporary});
                });
            },
        .preload = [](const std::vector<std::string>&, std::function<void()> done,
                      std::function<void()>) { done(); },
        .cachedFile = [](const std::string&, bool) -> std::optional<CachedFileRef> { return std::nullopt; },
    });
    return true;
}
