#pragma once

#include <filesystem>
#include <string>

namespace artwork {

// The first generation's pages in one of its packs ("dbchalloween19",
// "dbcsummer19", "dbcxmas18"): the joker exchange, the Plus offer, the
// donation pages, the door purchase and the completion gift, with their sounds.
bool drawDbcClassicPages(const std::filesystem::path& pack, const std::string& theme);

}  // namespace artwork
