#pragma once

#include <filesystem>

namespace artwork {

// The shop tombola's pictures as the content server hands them out: the
// games-list tiles before and after the draw in English and German and the
// shop's tombola banner (<content>/events/shoptombola20000-.../...).
bool drawShopTombolaContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
