#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The calendar's view modules by (require path, module name), so that each
// calendar generation brings its own set and a name read at run time never
// selects code outside the registry. Each module has a factory signature of
// its own; asking with another one, or for a name nobody registered, makes
// nothing and is logged.
namespace dbc {

class CalendarCore;

class ModuleRegistry {
public:
    // Each module's factory by (require path, module name).
    using Modules = std::map<std::pair<std::string, std::string>, std::any>;

    template <class Signature>
    void add(const std::string& requirePath, const std::string& name, std::function<Signature> make) {
        modules_[{requirePath, name}] = std::move(make);
    }
    template <class Signature>
    std::function<Signature> find(const std::string& requirePath, const std::string& name) const {
        const std::any* entry = lookup(requirePath, name);
        if (!entry) return {};
        if (const auto* make = std::any_cast<std::function<Signature>>(entry)) {
            noteUsed(requirePath, name);
            return *make;
        }
        logMismatch(requirePath, name);
        return {};
    }
    // The module of the running calendar's require path: the running
    // theme's own entry when it registered one, else the theme-neutral one.
    template <class Signature>
    std::function<Signature> find(const std::string& name) const {
        const std::string path = runningRequirePath();
        const std::string themed = themedName(name, runningThemeSlug());
        if (!themed.empty() && has(path, themed)) return find<Signature>(path, themed);
        return find<Signature>(path, name);
    }
    void remove(const std::string& requirePath, const std::string& name) { modules_.erase({requirePath, name}); }
    bool has(const std::string& requirePath, const std::string& name) const {
        return modules().contains({requirePath, name});
    }
    // Every module held: what the lookups read.
    const Modules& modules() const { return modules_; }
    // A theme's entry of a module: the slug after the name's first "theme"
    // part ("components.theme.MenuClass" in "halloween19":
    // "components.theme.halloween19.MenuClass"); empty without either.
    static std::string themedName(const std::string& name, const std::string& slug);
    // requirePath + "." + name: how a module is named in the list of screens.
    static std::string pathOf(const std::string& requirePath, const std::string& name);

private:
    const std::any* lookup(const std::string& requirePath, const std::string& name) const;
    static void logMismatch(const std::string& requirePath, const std::string& name);
    // A module asked for is about to be made: the calendar's views are not
    // built by the registry, so a scripted run's picture counts it as used.
    static void noteUsed(const std::string& requirePath, const std::string& name);
    static std::string runningRequirePath();
    static std::string runningThemeSlug();

    Modules modules_;
};

ModuleRegistry& calendarModules();

// What every calendar view reads from the running calendar (runningCalendar
// of the core). "dbc" + its checked sub-theme: the folder of its pictures.
std::string themeFolder();
// themeFolder() + "/" + name.
std::string themeImage(const std::string& name);

}  // namespace dbc
