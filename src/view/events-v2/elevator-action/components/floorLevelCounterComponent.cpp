/*
 * Shows a floor number between two arrows, with a lit picture lying over an unlit one for each
 * direction. Drawing creates the pictures and the text; after that, updates rewrite the digits and
 * the arrow calls only switch the lit pictures on or off. Every call that touches a picture or the
 * text checks that it exists, so a number given before drawing is kept and appears when the text
 * is created.
 */
#include "src/view/events-v2/elevator-action/components/floorLevelCounterComponent.h"

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kArrowX = 26;
}

std::shared_ptr<FloorLevelCounterComponent> FloorLevelCounterComponent::init(const DataVo&) {
    return std::make_shared<FloorLevelCounterComponent>();
}

FloorLevelCounterComponent::FloorLevelCounterComponent()
    : view_(kit::_newGrp()), tweenGroup_(TweenGroup::create()) {}

void FloorLevelCounterComponent::draw(BulkImageList& list) {
    const auto arrow = [&](double x, double rotation, std::shared_ptr<engine::DisplayObject>& lit) {
        auto off = elevatorimages::image(list, "floor_display_arrow_off", view_.get());
        lit = elevatorimages::image(list, "floor_display_arrow_on", view_.get());
        for (auto* o : {off.get(), lit.get()}) {
            o->setPosition(x, 0);
            o->setRotation(rotation);
        }
        lit->setVisible(false);
    };
    // Both directions use the same pictures; the down arrow is the up arrow turned by 180 degrees.
    arrow(-kArrowX, 0, upOn_);
    arrow(kArrowX, 180, downOn_);
    kit::TextOption o;
    o.text = digits(shown_);
    o.font = UiManager::getLEDFont();
    o.size = 14;
    o.color = "ff5a3c";
    text_ = kit::Utils::createTextOption(view_.get(), o);
}

// Keeps the last three digits, or the last two after a minus sign: 1234 gives "234" and -7 gives
// "-07". The minus is applied before the remainder, so the padded number is positive.
std::string FloorLevelCounterComponent::digits(std::int64_t floorNr) {
    return floorNr < 0 ? fmt::format("-{:02d}", -floorNr % 100) : fmt::format("{:03d}", floorNr % 1000);
}

// The flag lets the first number through even if it equals the starting value of shown_.
void FloorLevelCounterComponent::update(std::int64_t floorNr) {
    if (hasShown_ && floorNr == shown_) return;
    hasShown_ = true;
    shown_ = floorNr;
    if (text_) text_->setText(digits(floorNr));
}

void FloorLevelCounterComponent::showUpArrow() {
    if (upOn_) upOn_->setVisible(true);
    if (downOn_) downOn_->setVisible(false);
}

void FloorLevelCounterComponent::showDownArrow() {
    if (upOn_) upOn_->setVisible(false);
    if (downOn_) downOn_->setVisible(true);
}

// The old digits stay on display; clearing the flag makes the next update write its number even if
// it is the same.
void FloorLevelCounterComponent::reset() {
    if (upOn_) upOn_->setVisible(false);
    if (downOn_) downOn_->setVisible(false);
    hasShown_ = false;
}

void FloorLevelCounterComponent::show(bool value) { view_->setVisible(value); }

void FloorLevelCounterComponent::destroy() {
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

bool FloorLevelCounterComponent::upLit() const { return upOn_ && upOn_->isVisible(); }
