#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

// A bubble that explains a control: a rounded box with a text and a tip
// pointing down at (0, 0) of its view (or up when pointUp).
class InfoBubble {
public:
    static std::shared_ptr<InfoBubble> create(const std::string& text, double width = 180, bool pointUp = false);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    void show();
    void hide();
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
};
