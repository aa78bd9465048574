#pragma once

#include <filesystem>

namespace artwork {

// The content server's help pages of the derby event (plain and winter) and
// of the gold rush, German and English, under `contentFolder`
// (app_production). False when one could not be written.
bool drawEventHelpContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
