#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

// The congratulation for a raffle win over the raffle page: a blocker, a
// panel with balloons, the header dropping in with bursts of sparks, the prize picture
// and a button and a close button that end it. Registered web views are
// hidden while it is up.
class WinView {
public:
    WinView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, std::function<void()> callback = {});
    ~WinView();
    WinView(const WinView&) = delete;
    WinView& operator=(const WinView&) = delete;

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    void hideView() {}
    void showView() {}
    void sparkEffect(double x, double y);
    // Shows the web views again, stops and removes the sparks, removes the
    // view and calls the callback; once.
    void destroyView();

    std::size_t sparks() const { return sparks_.size(); }
    std::size_t sparkTimers() const { return sparkTimers_.size(); }

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_;
    std::function<void()> callback_;
    std::vector<engine::Handle> sparkTimers_;
    std::vector<std::shared_ptr<engine::DisplayObject>> sparks_;
    bool destroyed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
