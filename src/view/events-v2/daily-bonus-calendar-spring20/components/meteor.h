#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;

namespace dbc {

// A shooting star: a streak "meteor2" tilted by 30 degrees that unfolds,
// flies down to the left and runs into its head; `available` once a flight
// is over and it may start again.
class Meteor {
public:
    Meteor(engine::Group* parentView, std::shared_ptr<TweenGroup> tweenGroup);
    ~Meteor();
    Meteor(const Meteor&) = delete;
    Meteor& operator=(const Meteor&) = delete;

    void setPos(double x, double y);
    // Starts a flight from its beginning, also while one runs.
    void start();
    bool available() const { return *available_; }

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& image() const { return image_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> image_;
    std::shared_ptr<bool> available_ = std::make_shared<bool>(false);
    engine::Handle availableTimer_;
};

}  // namespace dbc
