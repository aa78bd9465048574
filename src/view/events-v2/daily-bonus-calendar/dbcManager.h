#pragma once

#include <string>

#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

// The first-generation calendar: the shared calendar core in one of three
// compiled themes, the one the event's `outputData.theme` names, started by
// events whose manager key is "dbc".
namespace dbc {

inline constexpr const char* kClassicKey = "dbc";

// The compiled theme of a slug ("halloween19", "summer19", "xmas18"); null
// for any other.
const ThemeConfig* classicTheme(const std::string& slug);
Edition classicEdition();

class ClassicManager : public CalendarCore {
public:
    static constexpr const char* kAddonPrefix = "src.view.events-v2.daily-bonus-calendar.addon.";

    ClassicManager();
    // Takes `outputData.theme` once until the next reset; a theme outside
    // the compiled ones leaves the calendar inactive.
    void init(const nlohmann::json& outputData) override;
    std::string themeFont() const override { return getThemeFont(); }
    // Opens the add-on screen of `path` after the pack, unless it is shown
    // or queued already; a path the overlay registry lacks opens nothing.
    void showAddon(const std::string& path, const nlohmann::json& params);

private:
    std::string refusedTheme_;  // the last theme logged as unknown
};

// Lets the event list make the first-generation calendar for its key.
void registerClassic();

}  // namespace dbc
