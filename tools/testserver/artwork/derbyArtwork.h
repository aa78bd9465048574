#pragma once

#include <filesystem>

namespace artwork {

// The derby race's panel background and flag beside the slot as the content
// server hands them out: <content>/events/rivozadiravi2-derby/ingame/...
bool drawDerbyTeaserContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
