#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

namespace dbc {

class CalendarHost;

// The booster button at the top of the calendar: "get_booster", or the
// running booster's time left, read again every second for as long as the
// host's tweens run; a tap opens the joker exchange.
class ElixirBoosterClass {
public:
    static constexpr const char* kTimer = "update_booster_label";

    explicit ElixirBoosterClass(std::weak_ptr<CalendarHost> parent);
    ~ElixirBoosterClass();
    ElixirBoosterClass(const ElixirBoosterClass&) = delete;
    ElixirBoosterClass& operator=(const ElixirBoosterClass&) = delete;

    void updateLabel();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<kit::TextObject>& label() const { return label_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> label_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
};

}  // namespace dbc
