#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/files/FileSystem.h"

// The app's file store of JSON tables. Tables hold login state, so files are
// written readable by the user only.
namespace loadsave {

// Writes the table as JSON text to the file, replacing it; false (logged)
// when it could not be written.
[[nodiscard]] bool saveTable(const nlohmann::json& table, std::string_view fileName,
                             engine::BaseDir folder = engine::BaseDir::Documents);
// The same, keeping the table itself for the next read of the file.
[[nodiscard]] bool saveTable(nlohmann::json&& table, std::string_view fileName,
                             engine::BaseDir folder = engine::BaseDir::Documents);

// The decoded table; null when the file is missing or cannot be decoded
// (the latter is logged, naming the file, never its content).
nlohmann::json loadTable(std::string_view fileName, engine::BaseDir folder = engine::BaseDir::Documents);

}  // namespace loadsave
