#pragma once

#include <filesystem>

namespace artwork {

// The physical prizes the match-three cards and the prize tool name, as the
// content server hands them out (<content>/treasure-card/<prize>/...): a
// thumbnail on a card's field, the large picture of a win, the boxed one.
bool drawTreasureCardPrizesContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
