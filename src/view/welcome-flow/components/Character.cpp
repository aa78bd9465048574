/*
 * Shows one fixed picture in a group and hangs an optional text bubble under it. Poses are only
 * recorded, never drawn, and the bubble is rebuilt from nothing whenever its text is set.
 */
#include "src/view/welcome-flow/components/Character.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {
// The bubble hangs under the figure, its top just below the feet, and stays
// narrow, so that it covers neither the figure nor what stands beside it.
constexpr double kBubbleTop = 24;
constexpr double kBubbleTextWidth = 130;
constexpr double kBubblePad = 8;
}  // namespace

std::shared_ptr<Character> Character::create() { return std::make_shared<Character>(); }

Character::Character() : view_(kit::_newGrp()) {
    view_->setName(kModule);
    kit::_newImg(view_, "welcome-flow/character");
}

// For a single play onDone runs inside this call, after the new pose is stored; for a loop it is
// dropped without running.
void Character::showPose(const std::string& pose, bool loop, std::function<void()> onDone, bool, bool) {
    pose_ = pose;
    loop_ = loop;
    if (!loop && onDone) onDone();
}

void Character::setBubble(const std::string& text) {
    if (bubble_) bubble_->removeSelf();
    bubble_.reset();
    bubbleText_ = text;
    if (text.empty()) return;
    bubble_ = kit::_newGrp(view_);
    bubble_->setName(std::string(kModule) + ".bubble");
    // Created before the label so that it lies behind it; its real size is set once the text has
    // been measured.
    auto back = engine::RoundedRect::create(bubble_.get(), 0, 0, 10, 10, 8);
    back->setFillColor(1, 1, 1, 0.95);
    auto label = kit::Utils::createTextOption(
        bubble_.get(), {.text = text, .size = 12, .color = "3a2450", .maxAreaWidth = kBubbleTextWidth});
    const double w = label->getWidth() + 2 * kBubblePad, h = label->getHeight() + 2 * kBubblePad;
    back->setWidth(w);
    back->setHeight(h);
    // A label 30 high gives h = 46 and y = 24 + 23 = 47, which keeps the top edge at 24 for any
    // text height.
    bubble_->setPosition(0, kBubbleTop + h / 2);
}

void Character::destroy() {
    setBubble("");
    view_->removeSelf();
}
