#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}

// The bar at the bottom of the map while a challenge runs: its task, the
// star progress under a mask, the stars and the time left. It rolls out
// (shown) and in (hidden) in 750 ms.
class RoadToVegasInfoBar {
public:
    enum class Roll { None, Out, In };
    static constexpr std::int64_t kRollMs = 750;

    // Null when no challenge runs. A touch ending on the bar runs onTouch.
    static std::shared_ptr<RoadToVegasInfoBar> build(engine::Group& parent, TweenGroup& tweens,
                                                     std::function<void()> onTouch);
    ~RoadToVegasInfoBar();
    // How high the bar stands over the screen's bottom edge when shown.
    static double height();

    void rollOut(std::int64_t delayMs = 0);
    void rollIn();
    Roll roll() const { return roll_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::string infoBarTitleText() const;
    std::string infoBarTimeText() const;

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<kit::TextObject> title_, time_;
    std::weak_ptr<TweenGroup> tweens_;
    engine::Handle move_, tick_;
    Roll roll_ = Roll::None;
    double restY_ = 0, height_ = 60;

    void moveTo(double y, double alpha, std::int64_t delayMs, bool hideAtEnd);
};
