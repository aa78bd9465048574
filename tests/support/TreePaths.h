#pragma once

#include <filesystem>

// Where the source tree and its build folder lie, as configured. Only
// TreePaths.cpp carries them in its compile flags, so that the suites'
// other sources compile alike in every clone and reuse the compiler cache.
namespace testpaths {
const std::filesystem::path& sourceDir();
const std::filesystem::path& buildDir();
// The app's resource folder as the build lays it out (the tree's assets and
// the drawn pictures).
std::filesystem::path appResourceDir();
// The drawn pictures the content server serves.
std::filesystem::path servedArtworkDir();
// The test server's certificate authority.
std::filesystem::path testserverCaFile();
} // namespace testpaths
