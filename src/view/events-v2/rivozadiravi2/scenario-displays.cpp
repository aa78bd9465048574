#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"

namespace competition {

void DisplayRegistry::addEventDisplay(const std::string& scenario, EventDisplayFactory make) {
    events_[scenario] = std::move(make);
}

void DisplayRegistry::addFlagDisplay(const std::string& scenario, FlagDisplayFactory make) {
    flags_[scenario] = std::move(make);
}

EventDisplayFactory DisplayRegistry::eventDisplay(const std::string& scenario) const {
    auto found = events_.find(scenario);
    return found == events_.end() ? EventDisplayFactory{} : found->second;
}

FlagDisplayFactory DisplayRegistry::flagDisplay(const std::string& scenario) const {
    auto found = flags_.find(scenario);
    return found == flags_.end() ? FlagDisplayFactory{} : found->second;
}

void DisplayRegistry::clear() {
    events_.clear();
    flags_.clear();
}

DisplayRegistry& scenarioDisplays() {
    static DisplayRegistry registry;
    return registry;
}

}  // namespace competition
