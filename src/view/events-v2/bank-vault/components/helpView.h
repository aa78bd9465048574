#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"

class BigLogo;
class TweenGroup;

// The vault's help: three cards over the event's background, the big logo
// and a close button. Registered web views (a live stream) are hidden while
// it is up and shown again when it closes.
class HelpView {
public:
    HelpView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, std::function<void()> callback = {});
    ~HelpView();
    HelpView(const HelpView&) = delete;
    HelpView& operator=(const HelpView&) = delete;

    const std::shared_ptr<engine::Group>& container() const { return container_; }
    void hideView() {}
    void showView() {}
    // Shows the web views again, removes the help and calls the callback; once.
    void destroyView();

private:
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> container_;
    std::unique_ptr<BigLogo> logo_;
    std::function<void()> callback_;
    bool destroyed_ = false;
};
