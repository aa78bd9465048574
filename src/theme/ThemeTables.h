#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace theme {

// The theme modules: "default" and one per edition that has a look of its own.
const std::vector<std::string_view>& themeModules();

// The theme module of an edition key; "default" for a key without one.
std::string_view themeModuleFor(std::string_view editionKey);

// The theme tables, each a flat map from design-value id to its value, read
// from the app's resources as "themes/<module>.json". They are read once and
// only read after that.
class ThemeTables {
public:
    ThemeTables();
    ~ThemeTables();
    ThemeTables(const ThemeTables&) = delete;
    ThemeTables& operator=(const ThemeTables&) = delete;

    // Reads every table. A file that is missing or not a JSON object leaves
    // that table empty; a table without a required id is reported. Both are
    // logged and nothing throws.
    void load();
    bool isLoaded() const;

    // The table of a module; an empty object for a module without one.
    const nlohmann::json& table(std::string_view module) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace theme
