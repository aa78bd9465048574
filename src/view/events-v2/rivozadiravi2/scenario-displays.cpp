/*
 * Keeps two tables of factories by scenario name and hands them out wrapped, so that whatever they
 * build is tagged with its kind and scenario. Registration has to come before the lookup, which
 * answers an empty function when there is nothing to call.
 */
#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/ScreenKinds.h"

namespace competition {

// A second registration for the same scenario replaces the first.
void DisplayRegistry::addEventDisplay(const std::string& scenario, EventDisplayFactory make) {
    displays_.events[scenario] = std::move(make);
}

void DisplayRegistry::addFlagDisplay(const std::string& scenario, FlagDisplayFactory make) {
    displays_.flags[scenario] = std::move(make);
}

// What the factories build carries its scenario's tag, for the pictures of scripted runs.
EventDisplayFactory DisplayRegistry::eventDisplay(const std::string& scenario) const {
    auto found = displays().events.find(scenario);
    if (found == displays().events.end() || !found->second) return {};
    // The wrapper holds its own copies of the factory and the name, so it still works after
    // forgetAllDisplays() or a new registration.
    return [make = found->second, scenario](double offsetX, std::function<void()> onClose) {
        auto display = make(offsetX, std::move(onClose));
        if (display) engine::screenkinds::tag(display->getView(), "event-display", scenario);
        return display;
    };
}

FlagDisplayFactory DisplayRegistry::flagDisplay(const std::string& scenario) const {
    auto found = displays().flags.find(scenario);
    if (found == displays().flags.end() || !found->second) return {};
    return [make = found->second, scenario](GameViewMiniBaseClass& owner, const std::shared_ptr<TweenGroup>& tweens) {
        auto view = make(owner, tweens);
        engine::screenkinds::tag(view, "flag-display", scenario);
        return view;
    };
}

void DisplayRegistry::forgetAllDisplays() {
    displays_.events.clear();
    displays_.flags.clear();
}

DisplayRegistry& scenarioDisplays() {
    // Constructed on first use, so code registering during static initialisation finds it ready
    // whatever the order.
    static DisplayRegistry registry;
    return registry;
}

}  // namespace competition
