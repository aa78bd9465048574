#pragma once

#include <filesystem>

namespace artwork {

// The spring calendar's raffle pictures for its pack: plain stand-ins under
// the names the raffle pages load, sized so the date strip, the boxes and
// the tickets lay out as they would with real artwork. Written into
// pack/lotterie.
bool drawDbcRafflePictures(const std::filesystem::path& pack);

}  // namespace artwork
