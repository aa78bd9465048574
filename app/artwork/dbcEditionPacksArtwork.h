#pragma once

#include <filesystem>
#include <string>

namespace artwork {

// The packs of the winter and first-generation calendars ("dbcxmas19",
// "dbchalloween19", "dbcsummer19", "dbcxmas18") under folder/<pack>: for
// now one marker picture each, so the pack loads and the calendar opens.
bool drawDbcEditionPack(const std::filesystem::path& folder, const std::string& pack);

}  // namespace artwork
