#pragma once

#include <filesystem>

namespace artwork {

// The golden hour's pictures as the content server hands them out: the lobby
// teaser, the in-game teaser, the help overlay's pages and badges, the
// winner banner's plate and the physical prize's pictures, in English and
// German (<content>/events/golden-hour/..., <content>/treasure-card/...).
bool drawGoldenHourContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
