#pragma once

#include <filesystem>

namespace artwork {

// The older scrapbook editions' pictures of the content server: the lobby
// teasers of the album and its winners, the live-raffle banner, each
// edition's collection background and its panel beside a slot.
bool drawScrapbookEditionsContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
