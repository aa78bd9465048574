#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What both generations of the feature loader screen show of a load.
namespace featureloader {

// A byte count in MB for display: whole KB, then MB to the hundredth,
// without trailing zeros (1,572,864 bytes are "1.5").
std::string sizeInMB(double bytes);
// 100 / expected * transferred, to the nearest whole number; nothing while
// the expected total is unknown (absent, 0 or less).
std::optional<int> percentOf(std::int64_t transferred, std::optional<std::int64_t> expected);
// The size line of a download: "<so far> MB/<expected> MB", or only the
// size so far while the expected total is unknown.
std::string downloadSizes(std::int64_t transferred, std::optional<std::int64_t> expected);
// The running edition's bold font.
std::string boldFont();

}  // namespace featureloader
