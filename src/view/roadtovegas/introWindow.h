#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;
#include "utils/kit/Interface.h"

// A text of the first generation's windows, with a dark shadow; wrapped
// within `width` when given.
std::shared_ptr<kit::TextObject> roadToVegasText(engine::Group& parent, const std::string& value, bool bold,
                                                 double size, double x, double y, const std::string& colour,
                                                 std::optional<double> width = {},
                                                 const std::string& align = "center");

// The layout the road to vegas' splash and timeout notice share: the
// picture on the centre line, the coloured lower half, the title strip, the
// description, the "don't show again" box (unticked at every showing, each
// tap stored at once) and one button.
class RoadToVegasIntroWindow {
public:
    struct Options {
        std::string bottomColour, titleSlug, descriptionSlug, buttonSlug;
        std::function<void(bool ticked)> store;
        std::function<void()> onButton;
    };
    RoadToVegasIntroWindow(engine::Group& parent, const Options& options);

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& box() const { return box_; }
    bool ticked() const { return ticked_; }
    // The splash's entrance: the picture, the lower half and the text drop
    // in from the top edge, then the button and the box fade in.
    void enter(TweenGroup& tweens);
    void tapBox();
    void pressButton();
    const kit::Interface::TextButton& button() const { return button_; }

private:
    Options options_;
    std::shared_ptr<engine::Group> view_, box_;
    std::shared_ptr<engine::DisplayObject> tick_, picture_, lower_, description_, strip_;
    kit::Interface::TextButton button_;
    bool ticked_ = false;
};
