/*
 * Replaces the source of remotefiles with one that answers every successful request with the same
 * generated picture. Tests steer it through the sets failing and cached and the flag cacheMasks,
 * and read what was asked for from requests. The installed functions hold this object's pointer,
 * so it must outlive their use.
 */
#include "tests/src/remote/FakePictures.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/files/FileSystem.h"

bool FakePictures::install(const std::filesystem::path& fixturesDir) {
    const auto folder = engine::files().folder(engine::BaseDir::Temporary);
    std::filesystem::create_directories(folder / "persist");
    const std::string command = "python3 '" + (fixturesDir / "kit/make_png.py").string() + "' '" +
                                (folder / "persist/pic.png").string() + "' 60 40";
    // Needs python3; on failure the source stays as it was.
    if (std::system(command.c_str()) != 0) return false;
    remotefiles::setSource({
        .fetch =
            [this](const remotefiles::Request& r, remotefiles::Done done, remotefiles::Failed fail) {
                requests.push_back(r);
                const bool bad = failing.contains(r.url);
                // A cached address is answered at once, even if it is also in failing. Others wait
                // 100 ms, with the outcome fixed at request time.
                if (cached.contains(r.url)) return done({"persist/pic.png", engine::BaseDir::Temporary});
                engine::runtime().performWithDelay(100, [=](const engine::TimerEvent&) {
                    bad ? fail(r.url) : done({"persist/pic.png", engine::BaseDir::Temporary});
                });
            },
        .preload =
            [this](const std::vector<std::string>& urls, std::function<void()> done, std::function<void()>) {
                if (cacheMasks) preloaded.insert(urls.begin(), urls.end());
                done();
            },
        .cachedFile = [this](const std::string& url, bool) -> std::optional<CachedFileRef> {
            // A preloaded file is found only while cacheMasks is set.
            if (!cacheMasks || !preloaded.contains(url)) return std::nullopt;
            return CachedFileRef{"persist/pic.png", engine::BaseDir::Temporary};
        },
    });
    return true;
}
