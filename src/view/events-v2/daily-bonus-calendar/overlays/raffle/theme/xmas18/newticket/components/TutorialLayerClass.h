#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

namespace dbc {
class CalendarButton;
}

namespace dbc::classic {

// The ticket sheet's help: a dark backdrop that swallows touches, the
// prize of the draws, how to fill a ticket in and "understood", which calls
// onConfirm and closes the layer.
class TutorialLayer {
public:
    TutorialLayer(const std::shared_ptr<TweenGroup>& tweenGroup, std::function<void()> onConfirm);
    ~TutorialLayer();
    TutorialLayer(const TutorialLayer&) = delete;
    TutorialLayer& operator=(const TutorialLayer&) = delete;
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<kit::RemoteSourceImage>& prize() const { return prize_; }
    const std::shared_ptr<CalendarButton>& button() const { return button_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> darkener_;
    std::shared_ptr<kit::RemoteSourceImage> prize_;
    std::shared_ptr<CalendarButton> button_;
    bool destroyed_ = false;
};

}  // namespace dbc::classic
