#pragma once

#include <memory>

#include "engine/display/Forward.h"

// A star that flashes on a chip stack. Its owner inserts and places the view.
class Sparkle : public std::enable_shared_from_this<Sparkle> {
public:
    static std::shared_ptr<Sparkle> create();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // One flash: a half turn while the star fades in and out again.
    void blink();
    // A flash now and again every 1000 to 5000 ms while the view is shown;
    // the loop ends once the view is removed.
    void startLoopBlink();
    void destroy();

private:
    Sparkle();
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> star_;
};
