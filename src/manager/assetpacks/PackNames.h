#pragma once

#include <string>
#include <string_view>

namespace packs {

// A pack's name as keys, folders and file names use it: every "-", "_" and
// " " removed and the rest lower-cased ("Jackpot-Journey" is "jackpotjourney").
std::string cleanupName(std::string_view name);

// Whether a cleaned name may name a pack: not empty and only [a-z0-9]. Names
// come from server data (event types, calendar themes), and a pack's folder
// in the temporary folder is deleted by that name, so nothing else is taken.
bool isUsablePackName(std::string_view cleanedName);

}  // namespace packs
