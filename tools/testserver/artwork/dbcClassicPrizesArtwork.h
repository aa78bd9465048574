#pragma once

#include <filesystem>

namespace artwork {

// The first-generation calendars' prizes pictures on the content server, for
// each theme, real prizes and chips, the winter's year-end folder too, in
// English and German (<content>/events/dbc-<theme>/prizes.../prizes_<locale>.png).
bool drawDbcClassicPrizesContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
