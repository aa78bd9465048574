#pragma once

#include <filesystem>
#include <string>

namespace artwork {

// The first generation's raffle pictures in one theme's pack: the two boxes,
// their rows, marks and buy button, the symbols, the six-of-49 ball and the
// raffle introduction's pictures, plain stand-ins at twice their size on
// screen.
bool drawDbcClassicRafflePictures(const std::filesystem::path& pack, const std::string& theme);

}  // namespace artwork
