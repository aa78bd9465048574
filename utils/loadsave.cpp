#include "utils/loadsave.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/credentials/PrivateFile.h"
#include "engine/json/JsonRead.h"

namespace loadsave {

bool saveTable(const nlohmann::json& table, std::string_view fileName, engine::BaseDir folder) {
    std::string text;
    try {
        text = table.dump();
    } catch (const nlohmann::json::exception&) {
        engine::log::warn(fmt::format("the table {} holds text that is not UTF-8 and was not saved", fileName));
        return false;
    }
    // A heartbeat stores the same session most of the time: a file that
    // already holds this text is left as it is, sparing a sync to the disk.
    if (engine::files().read(fileName, folder) == text) return true;
    if (engine::writePrivateFile(fileName, text, folder)) return true;
    engine::log::warn(fmt::format("the table {} could not be saved", fileName));
    return false;
}

nlohmann::json loadTable(std::string_view fileName, engine::BaseDir folder) {
    auto text = engine::files().read(fileName, folder);
    if (!text) return nullptr;
    auto parsed = engine::json::parse(*text);
    if (!parsed) {
        engine::log::warn(fmt::format("the table {} cannot be decoded; it reads as nothing", fileName));
        return nullptr;
    }
    return std::move(*parsed);
}

}  // namespace loadsave
