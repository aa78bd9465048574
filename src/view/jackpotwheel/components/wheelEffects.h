#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

// The jackpot wheel's decoration: swinging spotlights, the frame's two
// alternating lights and the electric effects of the spin button and the
// neon ring. Everything runs on the wheel overlay's tween group, so closing
// the overlay ends it.
namespace wheeleffects {

// A spotlight's swing: from `start` to `first`, then between `back` and
// `first` for ever.
struct Swing {
    double x, start, first, back;
    std::int64_t swingMs;
};
inline constexpr std::array<Swing, 4> kSpotlights{{
    {-250, -40, 10, -45, 3500},
    {-170, 10, -50, 20, 4000},
    {250, 40, -10, 45, 3500},
    {170, -10, 50, -20, 4000},
}};
inline constexpr std::int64_t kFrameLightMs = 500;

// Four spotlights at alpha 0.4, turning about a point near their top edge.
std::vector<std::shared_ptr<engine::DisplayObject>> addSpotlights(engine::Group& background,
                                                                  const std::shared_ptr<TweenGroup>& tweens);

// "01" shows first; the two swap every 500 ms.
std::array<std::shared_ptr<engine::DisplayObject>, 2> addFrameLights(engine::Group& border,
                                                                     const std::shared_ptr<TweenGroup>& tweens);

// An electric picture under a bitmap mask, invisible at rest: while on, the
// mask turns by `turn` degrees every `turnMs` and the picture pulses between
// full and `low` alpha.
class Electric {
public:
    struct Look {
        std::string image, mask;
        double turn = 180;
        std::int64_t turnMs = 400;
        std::int64_t pulseMs = 300, riseDelayMs = 100, fallDelayMs = 300;
        double low = 0;
    };
    Electric(engine::Group& parent, Look look, std::shared_ptr<TweenGroup> tweens);
    void start();
    // Stops turning and pulsing and fades out in 400 ms.
    void stop();
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    bool running() const { return running_; }

private:
    void rise();
    void fall();

    Look look_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<engine::Group> view_;
    engine::Handle turnTimer_;
    bool running_ = false;
};

}  // namespace wheeleffects
