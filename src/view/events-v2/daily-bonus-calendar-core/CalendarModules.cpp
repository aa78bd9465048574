/*
 * Looks up view-module factories by require path and name, and builds the names and picture paths
 * that depend on the running calendar. The typed find templates go through lookup first, then end
 * in noteUsed on a matching signature or logMismatch on another one. The require path and theme
 * slug are read from the running calendar at each call, so the same name can give another module
 * once the calendar changes.
 */
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"

#include "engine/core/Log.h"
#include "engine/display/ScreenKinds.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"

namespace dbc {

// The pointer leads into the map's own entry and ends with it; find copies the factory out at
// once.
const std::any* ModuleRegistry::lookup(const std::string& requirePath, const std::string& name) const {
    const auto it = modules().find({requirePath, name});
    if (it != modules().end()) return &it->second;
    engine::log::warn("dbc: no calendar module \"" + name + "\" under \"" + requirePath + "\"");
    return nullptr;
}

void ModuleRegistry::logMismatch(const std::string& requirePath, const std::string& name) {
    engine::log::error("dbc: the calendar module \"" + requirePath + "." + name + "\" is made with other arguments");
}

void ModuleRegistry::noteUsed(const std::string& requirePath, const std::string& name) {
    engine::screenkinds::noteUsed("calendar-module", pathOf(requirePath, name));
}

std::string ModuleRegistry::pathOf(const std::string& requirePath, const std::string& name) {
    return requirePath + "." + name;
}

std::string ModuleRegistry::runningRequirePath() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->edition().theme.requirePath : std::string();
}

// A refused sub-theme gives an empty slug, which sends find to the theme-neutral module.
std::string ModuleRegistry::runningThemeSlug() {
    const auto* calendar = runningCalendar();
    return calendar && calendar->themeUsable() ? calendar->getTheme() : std::string();
}

std::string ModuleRegistry::themedName(const std::string& name, const std::string& slug) {
    if (slug.empty()) return {};
    const std::string part = "theme.";
    // Matches only at the start of the name or after a dot. In "components.theme.MenuClass" the
    // dot is at 10, so end is 17.
    const std::size_t at = name.rfind(part, 0) == 0 ? 0 : name.find("." + part);
    if (at == std::string::npos) return {};
    const std::size_t end = at == 0 ? part.size() : at + 1 + part.size();
    return name.substr(0, end) + slug + "." + name.substr(end);
}

ModuleRegistry& calendarModules() {
    static ModuleRegistry registry;
    return registry;
}

std::string themeFolder() {
    const auto* calendar = runningCalendar();
    // The picture names are built only from a sub-theme the manager accepted.
    return "dbc" + (calendar && calendar->themeUsable() ? calendar->getTheme() : std::string());
}

std::string themeImage(const std::string& name) { return themeFolder() + "/" + name; }

}  // namespace dbc
