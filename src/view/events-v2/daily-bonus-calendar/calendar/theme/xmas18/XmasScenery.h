#pragma once

#include <memory>

#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"

namespace dbc {

// The Christmas night: a fixed sky, three scenery layers behind the main
// one, sized by the theme's scroll width, and snow falling on every frame
// (at most 100 flakes at a time, front and back together). The main layer
// carries the door row and scrolls with it; the others follow by parallax.
class XmasBackground : public Background {
public:
    static constexpr int kMaxFlakes = 100;

    XmasBackground(std::shared_ptr<TweenGroup> tweenGroup, double maximumScrollWidth);

    void addScrollContent(const std::shared_ptr<engine::Group>& group) override;
    void onFieldsAdded() override {}
    void onEnterFrame() override { makeSnow(); }
    void setScrollPosition(double x) override;
    void makeSnow();

    int flakes() const { return flakes_; }
    // The pictures of layer 0 (back) to 3 (the main layer).
    std::size_t pictureCopies(std::size_t layerIndex) const;

private:
    void spawn(bool front);

    std::shared_ptr<engine::Group> backFlakes_, frontFlakes_;
    int flakes_ = 0;
};

}  // namespace dbc
