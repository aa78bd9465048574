#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace dbc {

// Where a calendar help record's layer pictures lie: "events/<theme or
// slug>/infolayer/" and the locale suffix ("_de") of a multilanguage record.
struct HelpRecordFolder {
    std::string base;
    std::string locale;
};

// Null (logged under `context`) when the record names no safe folder.
std::optional<HelpRecordFolder> helpRecordFolder(const nlohmann::json& teaserData, const char* context);

}  // namespace dbc
