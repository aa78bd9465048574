#pragma once

#include <filesystem>

namespace artwork {

// The bank vault's pictures as the content server hands them out: its
// lobby teaser, the games-list teasers of its raffle days and the live-show
// banner, in English and German (<content>/events/bankvault-wiesnzauber-.../...).
bool drawBankVaultContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
