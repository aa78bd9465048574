#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/DoorRules.h"

class TweenGroup;

namespace dbc {

class CalendarHost;
class ContentField;
class PlusMenu;
class ScrollContent;

// The calendar's main page: the strip of doors over the scenery, scrolled
// to today's door, with the darkener and the Plus menu above it. Taps on
// doors open the host's sub-views; the host deactivates the page while one
// is open and activates it again when it closes.
class Calendar {
public:
    static constexpr const char* kListenerTag = "calendar";
    static constexpr std::int64_t kScrollMs = 1000;

    explicit Calendar(std::weak_ptr<CalendarHost> overlay);
    ~Calendar();
    Calendar(const Calendar&) = delete;
    Calendar& operator=(const Calendar&) = delete;

    // Builds the doors again when the records were replaced since the last
    // build, and then scrolls to today's door unless noScroll.
    void createFields(bool noScroll = false);
    void onTouchField(const std::string& kind, std::optional<std::int64_t> day);
    void activate();
    void deactivate(bool showDarkener);
    void destroy();

    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }
    std::shared_ptr<CalendarHost> host() const { return overlay_.lock(); }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& foreground() const { return foreground_; }
    // The doors of the fields last built that have a place, counted once per
    // build: each door asks for it, and counting per door made a long list
    // of fields cost the square of its length.
    std::size_t placedDoors() const { return placedDoors_; }
    const std::shared_ptr<engine::DisplayObject>& darkener() const { return darkener_; }
    ScrollContent& scrollContent() const { return *scrollContent_; }
    PlusMenu* plusMenu() const { return plusMenu_.get(); }
    // The x every door adds to its position entry.
    double fieldOffset() const { return fieldOffset_; }
    // Where the last build scrolls to; none for an empty strip.
    std::optional<double> scrollTargetX() const { return scrollTargetX_; }
    // The furthest scroll position of the last build.
    double scrollLimit() const { return scrollLimit_; }
    const DoorRules& rules() const { return rules_; }
    const std::shared_ptr<engine::Group>& headlineGroup() const { return headlineGroup_; }

private:
    void joinDoors(const std::vector<std::unique_ptr<ContentField>>& fields);

    std::weak_ptr<CalendarHost> overlay_;
    DoorRules rules_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> headlineGroup_;
    std::shared_ptr<engine::Group> view_, foreground_;
    std::shared_ptr<engine::Group> noDoorsNote_;  // the page's own word while the state has no doors
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::unique_ptr<ScrollContent> scrollContent_;
    std::unique_ptr<PlusMenu> plusMenu_;
    // The record set each day's door was built from.
    std::map<std::int64_t, std::uint64_t> builtFrom_;
    std::size_t placedDoors_ = 0;
    double fieldOffset_ = 0;
    std::optional<double> scrollTargetX_;
    double scrollLimit_ = 0;
    bool built_ = false;
    bool toldNoDoors_ = false;  // the message of a calendar without doors shows once
    bool destroyed_ = false;
};

}  // namespace dbc
