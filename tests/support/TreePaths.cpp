/*
 * Turns the two configured folders into paths and derives the others by appending fixed names,
 * without checking that they exist.
 */
#include "tests/support/TreePaths.h"

namespace testpaths {
const std::filesystem::path& sourceDir() {
    // Built on the first call and kept, so callers may hold the reference.
    static const std::filesystem::path dir(GLIMMORA_SOURCE_DIR);
    return dir;
}
const std::filesystem::path& buildDir() {
    static const std::filesystem::path dir(GLIMMORA_BUILD_DIR);
    return dir;
}
std::filesystem::path appResourceDir() { return buildDir() / "resources"; }
std::filesystem::path servedArtworkDir() { return buildDir() / "served-artwork"; }
std::filesystem::path testserverCaFile() { return buildDir() / "tools/testserver/certs/ca.pem"; }
} // namespace testpaths
