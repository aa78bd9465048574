#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>

// The calendar's view modules by (require path, module name), so that each
// calendar generation brings its own set and a name read at run time never
// selects code outside the registry. Each module has a factory signature of
// its own; asking with another one, or for a name nobody registered, makes
// nothing and is logged.
namespace dbc {

class CalendarCore;

class ModuleRegistry {
public:
    template <class Signature>
    void add(const std::string& requirePath, const std::string& name, std::function<Signature> make) {
        entries_[{requirePath, name}] = std::move(make);
    }
    template <class Signature>
    std::function<Signature> find(const std::string& requirePath, const std::string& name) const {
        const std::any* entry = lookup(requirePath, name);
        if (!entry) return {};
        if (const auto* make = std::any_cast<std::function<Signature>>(entry)) return *make;
        logMismatch(requirePath, name);
        return {};
    }
    // The module of the running calendar's require path.
    template <class Signature>
    std::function<Signature> find(const std::string& name) const {
        return find<Signature>(runningRequirePath(), name);
    }

private:
    const std::any* lookup(const std::string& requirePath, const std::string& name) const;
    static void logMismatch(const std::string& requirePath, const std::string& name);
    static std::string runningRequirePath();

    std::map<std::pair<std::string, std::string>, std::any> entries_;
};

ModuleRegistry& calendarModules();

// What every calendar view reads from the running calendar (runningCalendar
// of the core). "dbc" + its checked sub-theme: the folder of its pictures.
std::string themeFolder();
// themeFolder() + "/" + name.
std::string themeImage(const std::string& name);

}  // namespace dbc
