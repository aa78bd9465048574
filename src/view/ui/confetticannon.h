#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"

class TweenGroup;

// One burst of confetti per fire() from the view's origin. The view takes
// no touches, so what lies below it stays usable; a burst ends by itself,
// and its pieces stop when the view is removed with its parent.
class ConfettiCannon {
public:
    // More pieces than this in one burst are not thrown.
    static constexpr int kMaxPieces = 200;
    // The tag of every piece's motion: a burst is over once none runs.
    static constexpr const char* kFlightTag = "ui.confetti";

    ConfettiCannon();
    ~ConfettiCannon();
    ConfettiCannon(const ConfettiCannon&) = delete;
    ConfettiCannon& operator=(const ConfettiCannon&) = delete;

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // `count` pieces thrown in the direction `angle` (degrees, screen
    // coordinates: 0 right, 90 down, 270 up) within 40 degrees either side,
    // reaching out to `power` units before they drift down and fade;
    // colours as six hex digits, the cannon's own when none are given.
    void fire(double count, double angle, double power, const std::vector<std::string>& colours = {});
    // Stops every motion and removes the view with every piece.
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<TweenGroup> tweens_;
};
