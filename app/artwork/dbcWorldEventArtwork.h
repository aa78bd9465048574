#pragma once

#include <filesystem>

namespace artwork {

// The world event's lobby teasers as the content server hands them out: the
// contributor teaser with its two card titles and the won teaser, each in
// English and German (<content>/events/dbc-spring20-worlddonate.../...).
bool drawDbcWorldEventContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
