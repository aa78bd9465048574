#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Forward.h"

class GameViewMiniBaseClass;
class TweenGroup;

// What the competition teasers build beside the slot for each scenario. The
// full teaser asks the scenario's "event-display"; the flag teaser, for
// scenarios whose configuration sets FLAG_EVENT_DISPLAY, its
// "flag-event-display". Each scenario registers its own at start-up, so a
// scenario name from the server never selects code outside this table.
namespace competition {

// The display built by the full teaser. Made by its factory, which observes
// the service's events and then connects; destroy() removes every observer
// it added, quits the service, cancels its tweens and removes its view.
class EventDisplay {
public:
    virtual ~EventDisplay() = default;
    // True slides the display in, false out.
    virtual void inView(bool state) = 0;
    // The view the teaser inserts into its content.
    virtual std::shared_ptr<engine::DisplayObject> getView() const = 0;
    virtual void destroy() = 0;
};

// offsetX: the horizontal inset of the display's content (half the frame's
// width, plus 28 with a notch); onClose minimises the teaser's frame.
using EventDisplayFactory =
    std::function<std::unique_ptr<EventDisplay>(double offsetX, std::function<void()> onClose)>;

// The flag display: owner is the flag teaser, tweenGroup its tween group.
// It runs its timers in a sub-group of tweenGroup (so the teaser's cancel
// stops them), stops by itself once the owner is destroyed and may set the
// owner's badge. The teaser only inserts the returned object.
using FlagDisplayFactory = std::function<std::shared_ptr<engine::DisplayObject>(
    GameViewMiniBaseClass& owner, const std::shared_ptr<TweenGroup>& tweenGroup)>;

class DisplayRegistry {
public:
    // Each scenario's factories, by scenario.
    struct Displays {
        std::map<std::string, EventDisplayFactory> events;
        std::map<std::string, FlagDisplayFactory> flags;
    };

    void addEventDisplay(const std::string& scenario, EventDisplayFactory make);
    void addFlagDisplay(const std::string& scenario, FlagDisplayFactory make);
    // Empty functions when the scenario registered none.
    EventDisplayFactory eventDisplay(const std::string& scenario) const;
    FlagDisplayFactory flagDisplay(const std::string& scenario) const;
    // Every display held: what the two lookups above read.
    const Displays& displays() const { return displays_; }
    void forgetAllDisplays();

private:
    Displays displays_;
};

// The one registry of the running app.
DisplayRegistry& scenarioDisplays();

}  // namespace competition
