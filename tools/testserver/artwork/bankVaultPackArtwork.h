#pragma once

#include <filesystem>

namespace artwork {

// The bank vault's pack "bankvaultwiesnzauber" for the test server: the
// main view's stand-in pictures (tiles, vault, locks, ticket, badges, the
// confirmation box, reward images), the tile mask and the three stand-in
// skeletons (vault door, character, item flight). Written into
// folder/bankvaultwiesnzauber.
bool drawBankVaultPack(const std::filesystem::path& folder);

}  // namespace artwork
