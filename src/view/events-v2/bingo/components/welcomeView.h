#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

// The bingo overlay's greeting before a game: the balls the player holds in
// the tank, and either Play now (with Collect more while the player holds
// fewer than the most) or how many balls are still missing; a close button
// and balls hopping across the screen.
class WelcomeView {
public:
    struct Params {
        std::shared_ptr<TweenGroup> tweenGroup;
    };

    WelcomeView() = default;
    ~WelcomeView();
    WelcomeView(const WelcomeView&) = delete;
    WelcomeView& operator=(const WelcomeView&) = delete;

    std::shared_ptr<engine::Group> createView(const Params& params);
    // Safe to call twice.
    void destroy();

    std::size_t bouncingBalls() const { return bouncing_.size(); }
    bool hasFrameListener() const { return static_cast<bool>(frameListener_); }
    const std::shared_ptr<TweenGroup>& ownTweens() const { return own_; }

private:
    struct Bouncer {
        std::shared_ptr<engine::DisplayObject> view;
        double direction = 1;  // +1 to the right
        double speed = 2, hop = 60, phase = 0;
        int pass = 1;
        bool done = false;
    };

    void createDefaultElements();
    void createLogo();
    void createStartView();
    void createBlockView();
    void rollEfect();
    void onFrame();
    void restart(Bouncer& ball);

    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<TweenGroup> own_;
    std::vector<Bouncer> bouncing_;
    engine::Handle frameListener_{};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
