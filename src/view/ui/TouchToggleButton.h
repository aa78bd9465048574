#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

namespace kit {
class TouchGroupButton;
}

// A switch of two looks: onGroup while on, offGroup while off. A tap
// switches it (unless blockAutoToggle: the owner then sets the state) and
// calls callback with the state asked for; a blocked button ignores taps.
class TouchToggleButton {
public:
    using Callback = std::function<void(bool on)>;
    static std::shared_ptr<TouchToggleButton> create(const std::shared_ptr<engine::DisplayObject>& onGroup,
                                                     const std::shared_ptr<engine::DisplayObject>& offGroup,
                                                     Callback callback, bool blockAutoToggle = false,
                                                     bool block = false, bool initialState = true);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool getState() const { return on_; }
    void setState(bool on);
    void block() { blocked_ = true; }
    void unblock() { blocked_ = false; }
    // What a tap does.
    void tap();

private:
    struct Key {
        explicit Key() = default;
    };

public:
    TouchToggleButton(Key, std::shared_ptr<engine::DisplayObject> onGroup, std::shared_ptr<engine::DisplayObject> offGroup,
                      Callback callback, bool blockAutoToggle, bool block, bool initialState);

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> onGroup_, offGroup_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    Callback callback_;
    bool blockAutoToggle_, blocked_, on_;
};
