#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

namespace dbc::classic {

// One number field of the ticket sheet: its number under a cross of two
// strokes, the second 100 ms after the first; a tap calls onSelect.
class RaffleNumber {
public:
    static constexpr std::int64_t kSecondStrokeMs = 100;

    RaffleNumber(std::shared_ptr<TweenGroup> tweenGroup, int number, std::function<void(int)> onSelect);
    ~RaffleNumber();
    RaffleNumber(const RaffleNumber&) = delete;
    RaffleNumber& operator=(const RaffleNumber&) = delete;
    // Marks the field (with a random stroke sound) or clears it at once.
    void selected(bool flag);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool numberMarked() const;
    const std::shared_ptr<engine::DisplayObject>& stroke(int i) const { return i == 1 ? selected1_ : selected2_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::shared_ptr<engine::DisplayObject> bg_, selected1_, selected2_;
};

}  // namespace dbc::classic
