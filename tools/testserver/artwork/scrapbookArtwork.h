#pragma once

#include <filesystem>

namespace artwork {

// The carnival scrapbook's pictures of the content server: its lobby teaser
// (<content>/events/carnival2019/lobbyteaser.png) and the collection's
// background (<content>/scrapbook-events/carnival2019-sb/background/background.png).
bool drawScrapbookContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
