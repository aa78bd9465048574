#pragma once

#include <filesystem>

namespace artwork {

// The pictures of the test server's web pages, as the content server hands
// them out: <content>/webpages/reels.png (the slot page's machine),
// controls.png (the tutorial's slot page's bet and spin buttons),
// live.png (the live draw's stream), recording.png (a draw's recording) and
// offer.png (the offers).
bool drawWebPagesContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
