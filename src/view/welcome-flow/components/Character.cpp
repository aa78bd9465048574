#include "src/view/welcome-flow/components/Character.h"

#include "engine/display/Group.h"
#include "utils/kit/Globals.h"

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
