#pragma once

#include <array>
#include <memory>

#include "engine/core/Handle.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"

namespace dbc {

class Meteor;

// The winter landscape: the frame's layers with the sky's top edge at the
// screen's top and six hills, snow falling every 50 ms and shooting stars
// in five slots over the sky.
class WinterBackground : public Background {
public:
    static constexpr int kHills = 6;
    static constexpr std::int64_t kSnowMs = 50;
    static constexpr std::int64_t kStarMs = 300;
    static constexpr double kStarChance = 0.3;
    static constexpr std::size_t kStarSlots = 5;

    WinterBackground(std::shared_ptr<TweenGroup> tweenGroup, double maximumScrollWidth);
    ~WinterBackground() override;

    const std::array<std::unique_ptr<Meteor>, kStarSlots>& stars() const { return stars_; }

private:
    // One chance in kStarChance: the first slot that is empty gets a new
    // star 50 below the top, or whose star has finished starts it again at
    // a random x at the top; flying ones are passed.
    void maybeStar();

    std::array<std::unique_ptr<Meteor>, kStarSlots> stars_;
    engine::Handle snowTimer_, starTimer_;
};

}  // namespace dbc
