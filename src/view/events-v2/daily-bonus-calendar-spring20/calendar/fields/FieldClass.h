#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

namespace dbc {

class Calendar;
class DoorContent;
class PlusRewardView;

// A day door of the door view: created hidden with the content of its
// record's state; a tap bounces it and goes to the door view with its day.
// It shows and hides together with the Plus reward above it.
class ContentField {
public:
    static constexpr const char* kKind = "ContentField";

    ContentField(Calendar& owner, FieldConfig record, bool touchDisabled = false, bool showNumber = true);
    ~ContentField();
    ContentField(const ContentField&) = delete;
    ContentField& operator=(const ContentField&) = delete;

    void activate();
    void deactivate();
    // Replaces the content by that of the state; an unknown state leaves the door empty.
    void updateState(const std::string& state, bool showNumber = true);
    void open(std::function<void()> callback);
    void resumeAnimation();
    void pauseAnimation();
    void fadeAnimation(double alpha);
    void destroy();

    void setPlusReward(std::shared_ptr<PlusRewardView> plus) { plus_ = std::move(plus); }
    const std::shared_ptr<PlusRewardView>& plusReward() const { return plus_; }
    const FieldConfig& record() const { return record_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    DoorContent* content() const { return content_.get(); }
    bool isShown() const;

private:
    Calendar& owner_;
    FieldConfig record_;
    bool touchDisabled_;
    bool activationAnimation_ = true;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, face_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::unique_ptr<DoorContent> content_;
    std::shared_ptr<PlusRewardView> plus_;
    bool destroyed_ = false;
};

}  // namespace dbc
