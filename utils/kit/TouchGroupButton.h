#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

namespace kit {

// Any display object as a button: `view` carries it (callers insert and
// place the view); onTap runs once per completed tap unless blocked. The
// tap keeps working while only the view is kept.
class TouchGroupButton {
public:
    using Tap = std::function<void()>;

    static std::shared_ptr<TouchGroupButton> create(const std::shared_ptr<engine::DisplayObject>& object, Tap onTap);
    ~TouchGroupButton();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void block();
    void unblock();
    bool isBlocked() const;
    // The sound a tap plays (through the click-sound player).
    void setClickSound(std::string name);
    void destroy();

    // Who plays click sounds; the sound module installs it.
    static void setClickSoundPlayer(std::function<void(const std::string& name)> player);

    struct State;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    TouchGroupButton(Key, std::shared_ptr<engine::Group> view, std::shared_ptr<State> state);

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<State> state_;
    engine::Handle listener_;
};

}  // namespace kit
