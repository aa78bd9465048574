#pragma once

#include <filesystem>

namespace artwork {

// The native offers' pictures as the content server hands them out:
// <content>/offers/default/... (the default layout's theme "default"),
// <content>/offers/badge_bonus/... (the bonus badge), <content>/offers/xmas2018/...
// (the Christmas layout) and the two offer
// teasers of the lobby, drawn at the size they are shown.
bool drawOffersContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
