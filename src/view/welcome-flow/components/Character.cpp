#include "src/view/welcome-flow/components/Character.h"

#include "engine/display/Group.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kBubbleLift = 70;
}  // namespace

std::shared_ptr<Character> Character::create() { return std::make_shared<Character>(); }

Character::Character() : view_(kit::_newGrp()) {
    view_->setName(kModule);
    kit::_newImg(view_, "welcome-flow/character");
}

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
    bubble_->setPosition(0, -kBubbleLift);
    kit::Utils::createTextOption(bubble_.get(), {.text = text, .size = 12, .maxAreaWidth = 180});
}

void Character::destroy() {
    setBubble("");
    view_->removeSelf();
}
