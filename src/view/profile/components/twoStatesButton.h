#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// A side-menu button of the profile: an off and an on picture, one shown at
// a time by the state (0 off, anything else on). Without an off picture the
// button is an invisible 30 x 30 square while off. It has no tap handling:
// the owner listens on view().
class TwoStatesButton {
public:
    struct Vo {
        std::string id;
        std::string offPath, onPath;
        int state = 0;
    };
    static Vo createComponentVo(std::string id, std::string offPath, std::string onPath = {}, int state = 0);
    static std::shared_ptr<TwoStatesButton> create(const Vo& vo);

    TwoStatesButton();
    ~TwoStatesButton();
    // Shows the matching picture; a change to an on state pulses it.
    void setState(int state);
    int getState() const { return state_; }
    const std::string& getId() const { return id_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& onPicture() const { return on_; }
    const std::shared_ptr<engine::DisplayObject>& offPicture() const { return off_; }
    void destroy();

private:
    void show();

    std::string id_;
    int state_ = 0;
    bool offIsSquare_ = false;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> off_, on_;
    std::shared_ptr<TweenGroup> tween_;
};
