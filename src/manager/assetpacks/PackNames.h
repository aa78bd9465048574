#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace packs {

// A pack's name as keys, folders and file names use it: every "-", "_" and
// " " removed and the rest lower-cased ("Jackpot-Journey" is "jackpotjourney").
std::string cleanupName(std::string_view name);

// Whether a cleaned name may name a pack: not empty and only [a-z0-9]. Names
// come from server data (event types, calendar themes), and a pack's folder
// in the temporary folder is deleted by that name, so nothing else is taken.
bool isUsablePackName(std::string_view cleanedName);

// Whether an asset path lies in one of the packs: some name stands at the
// start of the path or right after a "/" and is followed by "/". Paths in
// the excluded folder "revarevchest/" never count.
bool isPackAssetPath(std::string_view path, const std::vector<std::string>& packNames);

}  // namespace packs
