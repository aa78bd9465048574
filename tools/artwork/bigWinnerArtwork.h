#pragma once

#include <filesystem>
#include <string>

namespace artwork {

// The biggest-winner packs under folder/<images> ("bigwinner",
// "bigwinnerinferno", "bigwinnerolymp"): the win layer's and the overview's
// pictures (the framed themes' frame, bolts, headings, dots and avatar
// frame; olymp's info box and climb-down notice). False when a file could
// not be written.
bool drawBigWinnerPack(const std::filesystem::path& folder, const std::string& images);

// The tick of the reached step under `res` (the resource folder's assets/res),
// which the themed win layers take from outside their packs.
bool drawBigWinnerAppArtwork(const std::filesystem::path& res);

// The banner backgrounds as the content server hands them out:
// <content>/events/big-winner/notification/ and events/chip-olymp/notification/.
bool drawBigWinnerContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
