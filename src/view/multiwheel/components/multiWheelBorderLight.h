#pragma once

#include <memory>
#include <optional>

#include "engine/display/Forward.h"

class TweenGroup;

// The light between two fields of the multiplier wheel. Each light belongs
// to two neighbouring fields: when the highlight passes from one to the
// next, the first turns it off and the second at once on again.
class MultiWheelBorderLight {
public:
    explicit MultiWheelBorderLight(int id);
    ~MultiWheelBorderLight();
    int getId() const { return id_; }
    // Fades to 1 in 100 ms or to 0 in 800 ms; fastEffect takes a fifth of
    // the time. Nothing while the state is unchanged or the view is gone.
    void highlight(bool value, bool fastEffect = false);
    std::optional<bool> isHighlighted() const { return state_; }
    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& image() const { return image_; }
    void destroy();

private:
    int id_;
    std::optional<bool> state_;
    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> image_;
    std::shared_ptr<TweenGroup> tween_;
};
