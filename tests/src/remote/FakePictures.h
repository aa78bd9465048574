#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "src/manager/assetManager/RemoteFiles.h"

// A file cache on the virtual clock for picture tests: each content path
// answers after 100 ms with a 60 x 40 picture, or fails when `failing` lists
// it; every fetch goes into `requests`. Preloads answer at once.
struct FakePictures {
    std::vector<remotefiles::Request> requests;
    std::set<std::string> failing;
    // Paths answered at once, inside the fetch, as a file already cached is.
    std::set<std::string> cached;
    // With it set, preloaded paths stay in the cache as the picture, so a
    // view can make a mask of them; preloaded lists them.
    bool cacheMasks = false;
    std::set<std::string> preloaded;

    // Makes the picture (with the fixtures' script) and installs the source;
    // false when the picture could not be made.
    bool install(const std::filesystem::path& fixturesDir);
};
