#pragma once

#include <memory>

#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// Snow falling within a box of width x height from its top edge, drifting
// to the left with the wind; the owner inserts and places `view` and calls
// makeSnow every frame while it is shown.
class SnowFlakes {
public:
    SnowFlakes(const std::shared_ptr<TweenGroup>& tweenGroup, double width, double height, double wind = 50,
               int density = 30);
    ~SnowFlakes();
    SnowFlakes(const SnowFlakes&) = delete;
    SnowFlakes& operator=(const SnowFlakes&) = delete;

    // A new flake with chance 0.05, while fewer than `density` are alive.
    bool makeSnow();
    // Removes the view and stops the flakes; a second call does nothing.
    void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    int flakes() const { return *flakes_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    double width_, height_, wind_;
    int density_;
    std::shared_ptr<int> flakes_ = std::make_shared<int>(0);
    bool destroyed_ = false;
};

}  // namespace dbc
