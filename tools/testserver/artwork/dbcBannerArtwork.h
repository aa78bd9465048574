#pragma once

#include <filesystem>

namespace artwork {

// The calendar's reminders outside its overlay as the content server hands
// them out: the live-draw banner, the new-door and the raffle teasers, each
// in English and German (<content>/events/dbc-spring-.../...).
bool drawDbcBannerContent(const std::filesystem::path& contentFolder);
// The same for the winter and first-generation editions (<events>/dbc-<theme>-...).
bool drawDbcEditionTeasers(const std::filesystem::path& events);

}  // namespace artwork
