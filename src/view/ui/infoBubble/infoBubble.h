#pragma once

#include <memory>
#include <string>

#include "engine/display/Forward.h"

// A bubble that explains a control: a rounded box with a text and a tip
// pointing down at (0, 0) of its view (or up when pointUp). `rightRoom`
// keeps that much of the box's right side free of the text, for a button
// the caller puts there (at buttonX(), boxY()). `tipLength` is how far the
// box stands from the point it shows.
class InfoBubble {
public:
    static std::shared_ptr<InfoBubble> create(const std::string& text, double width = 180, bool pointUp = false,
                                              double rightRoom = 0, double tipLength = 10);
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    // The middle of the box's height, and of its free right side.
    double boxY() const { return boxY_; }
    double buttonX() const { return buttonX_; }
    void show();
    void hide();
    void destroy();

private:
    std::shared_ptr<engine::Group> view_;
    double boxY_ = 0, buttonX_ = 0;
};
