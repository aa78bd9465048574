#pragma once

#include <filesystem>

namespace artwork {

// The seasonal scrapbook cards' pictures of the app under `res`: each
// card's lottery ticket and check mark (the Oktoberfest card's ticket per
// stage) and the Easter card's butterfly sheet of ten 25 x 25 frames.
bool drawScrapbookTeasersArtwork(const std::filesystem::path& res);

// Their pictures on the content server: backgrounds, info buttons, the
// Easter card's logo and rabbit head (<content>/events2/<slug>/...).
bool drawScrapbookTeasersContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
