#pragma once

#include <filesystem>

namespace artwork {

// The world event's lobby teasers as the content server hands them out: the
// contributor teaser with its two card titles and the won teaser, each in
// English and German (<content>/events/dbc-spring20-worlddonate.../...).
bool drawDbcWorldEventContent(const std::filesystem::path& contentFolder);

// The world-event page's and its rules page's pictures in the calendar's
// pack (pack/worlddonate/...), at twice the points the pages lay them out
// at: the panel, the supply box, the prize box with its flares and badges,
// the milestone bar with its mask, the pay-in display and buttons, and the
// milestones' marks.
bool drawWorldDonationPictures(const std::filesystem::path& pack);

}  // namespace artwork
