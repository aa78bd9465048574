#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}
namespace dbc {
struct Raffle;
}

namespace dbc::classic {

// A ticket still in the live draw, in the running theme's form: halloween19
// its four symbols without marks, summer19 its five numbers with one mark
// for the whole ticket, xmas18 its six numbers each under its own mark.
// With onTouch the view is a touch button, else it takes no touches.
class ActiveDrawnTicket {
public:
    ActiveDrawnTicket(const std::shared_ptr<TweenGroup>& tweenGroup, const std::string& theme, const Raffle& ticket,
                      std::function<void()> onTouch);
    ~ActiveDrawnTicket();
    ActiveDrawnTicket(const ActiveDrawnTicket&) = delete;
    ActiveDrawnTicket& operator=(const ActiveDrawnTicket&) = delete;

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }
    const std::string& background() const { return background_; }
    // The pictures beside the background, left to right, and the numbers written.
    const std::vector<std::string>& pictures() const { return pictures_; }
    const std::vector<std::string>& numbers() const { return numbers_; }

private:
    std::shared_ptr<engine::DisplayObject> picture(const std::string& name, double x, double y);

    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> content_, view_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    std::string background_;
    std::vector<std::string> pictures_, numbers_;
};

}  // namespace dbc::classic
