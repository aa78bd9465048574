#include "src/view/events-v2/rivozadiravi2/scenario-displays.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/ScreenKinds.h"

namespace competition {

void DisplayRegistry::addEventDisplay(const std::string& scenario, EventDisplayFactory make) {
    events_[scenario] = std::move(make);
}

void DisplayRegistry::addFlagDisplay(const std::string& scenario, FlagDisplayFactory make) {
    flags_[scenario] = std::move(make);
}

// What the factories build carries its scenario's tag, for the pictures of scripted runs.
EventDisplayFactory DisplayRegistry::eventDisplay(const std::string& scenario) const {
    auto found = events_.find(scenario);
    if (found == events_.end() || !found->second) return {};
    return [make = found->second, scenario](double offsetX, std::function<void()> onClose) {
        auto display = make(offsetX, std::move(onClose));
        if (display) engine::screenkinds::tag(display->getView(), "event-display", scenario);
        return display;
    };
}

FlagDisplayFactory DisplayRegistry::flagDisplay(const std::string& scenario) const {
    auto found = flags_.find(scenario);
    if (found == flags_.end() || !found->second) return {};
    return [make = found->second, scenario](GameViewMiniBaseClass& owner, const std::shared_ptr<TweenGroup>& tweens) {
        auto view = make(owner, tweens);
        engine::screenkinds::tag(view, "flag-display", scenario);
        return view;
    };
}

std::vector<std::pair<std::string, std::string>> DisplayRegistry::entries() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [scenario, make] : events_) out.emplace_back("event-display", scenario);
    for (const auto& [scenario, make] : flags_) out.emplace_back("flag-display", scenario);
    return out;
}

void DisplayRegistry::forgetAllDisplays() {
    events_.clear();
    flags_.clear();
}

DisplayRegistry& scenarioDisplays() {
    static DisplayRegistry registry;
    return registry;
}

}  // namespace competition
