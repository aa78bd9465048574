#pragma once

#include <filesystem>

namespace artwork {

// The calendar's donation teaser as the content server hands it out, in
// English and German (<content>/events/dbc-spring-donate/lobbyteaser_<locale>.png).
bool drawDbcDonationContent(const std::filesystem::path& contentFolder);

}  // namespace artwork
