#pragma once

#include <filesystem>

namespace artwork {

// The elevator floor challenge's pictures as the content server hands them
// out: the reward teaser after the event (<content>/events/elevator-action-after/),
// in English and German, and the floors beside the slot
// (<content>/events/elevator-action/ingame/).
bool drawElevatorContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
