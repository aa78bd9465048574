/*
 * Loads one JSON table per theme module into memory and hands out references to them. load() fills
 * the map by running readTable() over themeModules(); a file that can't be used becomes an empty
 * object plus a log line, so each module gets an entry. themeModuleFor() turns an edition key into
 * the module name that table() looks up.
 */
#include "src/theme/ThemeTables.h"

#include <map>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/json/JsonRead.h"
#include "src/theme/ThemeCatalogue.h"

namespace theme {

namespace {

// Logs the required ids a table lacks, in one line.
void reportMissingKeys(std::string_view module, const nlohmann::json& table) {
    std::string missing;
    for (std::string_view key : requiredDesignKeys()) {
        if (table.contains(key)) continue;
        if (!missing.empty()) missing += ", ";
        missing += key;
    }
    if (!missing.empty()) engine::log::warn(fmt::format("theme '{}' lacks the design values {}", module, missing));
}

nlohmann::json readTable(std::string_view module) {
    const std::string name = fmt::format("themes/{}.json", module);
    auto text = engine::files().read(name, engine::BaseDir::Resource);
    if (!text) {
        engine::log::error(fmt::format("theme '{}': cannot read {}", module, name));
        return nlohmann::json::object();
    }
    auto parsed = engine::json::parse(*text);
    if (!parsed || !parsed->is_object()) {
        engine::log::error(fmt::format("theme '{}': {} is not a JSON object", module, name));
        return nlohmann::json::object();
    }
    reportMissingKeys(module, *parsed);
    // *parsed is an lvalue, so without the move the whole table would be copied into the return
    // value.
    return std::move(*parsed);
}

}  // namespace

const std::vector<std::string_view>& themeModules() {
    static const std::vector<std::string_view> modules = {"default",  "cindral",  "tolvane", "festrune",
                                                          "pennacor", "zentrix", "ambrelle"};
    return modules;
}

std::string_view themeModuleFor(std::string_view editionKey) {
    // Edition keys and module names differ in places: "glimmora" and "drovik" share "default", and
    // "universalapp" uses "tolvane". The views point at string literals, so a returned name stays
    // valid for the whole run.
    static const std::map<std::string_view, std::string_view, std::less<>> themes = {
        {"glimmora", "default"},  {"drovik", "default"},   {"universalapp", "tolvane"}, {"ambrelle", "ambrelle"},
        {"pennacor", "pennacor"}, {"festrune", "festrune"}, {"zentrix", "zentrix"},      {"cindral", "cindral"},
    };
    auto it = themes.find(editionKey);
    return it == themes.end() ? std::string_view("default") : it->second;
}

struct ThemeTables::Impl {
    std::map<std::string, nlohmann::json, std::less<>> tables;
    bool loaded = false;
};

ThemeTables::ThemeTables() : impl_(std::make_unique<Impl>()) {}
ThemeTables::~ThemeTables() = default;

void ThemeTables::load() {
    // This destroys the stored tables, so a reference obtained from table() must not be kept
    // across another load().
    impl_->tables.clear();
    for (std::string_view module : themeModules()) impl_->tables.emplace(std::string(module), readTable(module));
    impl_->loaded = true;
}

bool ThemeTables::isLoaded() const { return impl_->loaded; }

const nlohmann::json& ThemeTables::table(std::string_view module) const {
    // Static because the method returns a reference, which has to outlive the call.
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = impl_->tables.find(module);
    return it == impl_->tables.end() ? empty : it->second;
}

}  // namespace theme
