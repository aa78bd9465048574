#include "utils/loadsave.h"

#include <map>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/credentials/PrivateFile.h"
#include "engine/json/JsonRead.h"

namespace loadsave {
namespace {

// The last text of each table file written or read here, with its table: a
// table read back unchanged (the session after every heartbeat) is copied
// instead of decoded again. The file's text decides, so a file changed by
// anyone else is decoded afresh.
struct Kept {
    std::string text;
    nlohmann::json table;
};

std::map<std::string, Kept>& keptTables() {
    static std::map<std::string, Kept> kept;
    return kept;
}

std::string keyOf(std::string_view fileName, engine::BaseDir folder) {
    return fmt::format("{}/{}", engine::baseDirName(folder), fileName);
}

std::optional<std::string> textOf(const nlohmann::json& table, std::string_view fileName) {
    try {
        return table.dump();
    } catch (const nlohmann::json::exception&) {
        engine::log::warn(fmt::format("the table {} holds text that is not UTF-8 and was not saved", fileName));
        return std::nullopt;
    }
}

bool saveText(const std::string& text, std::string_view fileName, engine::BaseDir folder) {
    // A heartbeat stores the same session most of the time: a file that
    // already holds this text is left as it is.
    if (engine::files().read(fileName, folder) == text) return true;
    if (engine::writePrivateFile(fileName, text, folder)) return true;
    engine::log::warn(fmt::format("the table {} could not be saved", fileName));
    return false;
}

}  // namespace

bool saveTable(const nlohmann::json& table, std::string_view fileName, engine::BaseDir folder) {
    auto text = textOf(table, fileName);
    return text && saveText(*text, fileName, folder);
}

bool saveTable(nlohmann::json&& table, std::string_view fileName, engine::BaseDir folder) {
    // The table last written or read here, again: its text is known, so only
    // the file needs checking (a heartbeat stores the same session each time).
    const std::string key = keyOf(fileName, folder);
    auto& kept = keptTables();
    if (auto it = kept.find(key); it != kept.end() && it->second.table == table) {
        return saveText(it->second.text, fileName, folder);
    }
    auto text = textOf(table, fileName);
    if (!text || !saveText(*text, fileName, folder)) return false;
    kept[key] = Kept{std::move(*text), std::move(table)};
    return true;
}

nlohmann::json loadTable(std::string_view fileName, engine::BaseDir folder) {
    auto text = engine::files().read(fileName, folder);
    if (!text) return nullptr;
    const std::string key = keyOf(fileName, folder);
    auto& kept = keptTables();
    if (auto it = kept.find(key); it != kept.end() && it->second.text == *text) return it->second.table;
    auto parsed = engine::json::parse(*text);
    if (!parsed) {
        engine::log::warn(fmt::format("the table {} cannot be decoded; it reads as nothing", fileName));
        return nullptr;
    }
    kept[key] = Kept{std::move(*text), *parsed};
    return std::move(*parsed);
}

}  // namespace loadsave
