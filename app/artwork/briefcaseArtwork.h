#pragma once

#include <filesystem>

namespace artwork {

// The briefcase game's card pictures beside the slot, its flag in the
// folded frame and its banner plate as the content server hands them out:
// <content>/events/deal-or-no-deal/ingame/... and .../notification/...
bool drawBriefcaseContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
