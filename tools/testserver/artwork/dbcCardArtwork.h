#pragma once

#include <filesystem>

namespace artwork {

// The calendar's card pictures beside the slot as the content server hands
// them out: <content>/events/dbc-spring20/ingame/...
bool drawCalendarCardContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
