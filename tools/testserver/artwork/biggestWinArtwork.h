#pragma once

#include <filesystem>

namespace artwork {

// The biggest-win overlay's pictures as the content server hands them out in
// English and German: the win form (1) and the two titles, doubled win (2)
// and other (3), <content>/events2/are-you-a-big-winner/custom_windisplay<n>_<locale>.png.
bool drawBiggestWinContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
