#pragma once

#include <filesystem>
#include <string>

namespace artwork {

// The packs of the winter and first-generation calendars ("dbcxmas19",
// "dbchalloween19", "dbcsummer19", "dbcxmas18") under folder/<pack>: the
// winter's the calendar frame's stand-ins and sounds, the others for now one
// marker picture each, so the pack loads.
bool drawDbcEditionPack(const std::filesystem::path& folder, const std::string& pack);

}  // namespace artwork
