/*
 * Builds the bubble from a tip and a box stacked away from the view's origin, in the direction
 * given by sign. The caller puts the view into a parent and places it; show() and hide() can be
 * repeated, while destroy() drops the view and turns both into no-ops.
 */
#include "src/view/ui/infoBubble/infoBubble.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/transition/Transition.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"

std::shared_ptr<InfoBubble> InfoBubble::create(const std::string& text, double width, bool pointUp,
                                               double rightRoom, double tipLength) {
    constexpr double kPadding = 10, kMinButtonHeight = 36;
    auto bubble = std::make_shared<InfoBubble>();
    bubble->view_ = kit::_newGrp();
    bubble->view_->setName("infoBubble");
    rightRoom = std::clamp(rightRoom, 0.0, width / 2);
    engine::TextOptions o;
    o.text = text;
    o.font = UiBlockers::getRegularFont();
    o.fontSize = 13;
    // With width 180 and rightRoom 40 the text gets 120, centred at -20 (from -80 to 40), and
    // buttonX_ is 60, the middle of the free 40 to 80.
    o.width = width - 2 * kPadding - rightRoom;
    o.align = engine::TextAlign::Center;
    // Measured before it has a parent, because the box's height depends on the wrapped text;
    // inserted last, it is drawn over the box.
    auto probe = engine::Text::create(nullptr, o);
    const double height = std::max(probe->height(), rightRoom > 0 ? kMinButtonHeight : 0.0) + 2 * kPadding;
    const double sign = pointUp ? 1 : -1;
    const double half = tipLength / 2;
    // Pointing down with height 40 and tipLength 10, boxY is -30: the box spans -50 to -10 and the
    // tip runs from -11 to 0.
    const double boxY = sign * (height / 2 + tipLength);
    // The tip's base goes a little into the box, so the two read as one shape.
    auto tip = engine::Polygon::create(bubble->view_.get(), 0, sign * half,
                                       {{-8, sign * (half + 1)}, {8, sign * (half + 1)}, {0, -sign * half}});
    tip->setFillColor(1, 1, 1);
    auto box = engine::RoundedRect::create(bubble->view_.get(), 0, boxY, width, height, 8);
    box->setFillColor(1, 1, 1);
    probe->setPosition(-rightRoom / 2, boxY);
    probe->setFillColor(0.15, 0.1, 0.2);
    bubble->view_->insert(probe);
    bubble->boxY_ = boxY;
    bubble->buttonX_ = width / 2 - kPadding - rightRoom / 2;
    return bubble;
}

void InfoBubble::show() {
    if (!view_ || view_->isRemoved()) return;
    view_->setVisible(true);
    view_->setAlpha(0);
    engine::transition::to(view_, {.alpha = 1, .timeMs = 200});
}

void InfoBubble::hide() {
    if (view_ && !view_->isRemoved()) view_->setVisible(false);
}

void InfoBubble::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
}
