/*
 * Loads a character's pose images and cycles them with timers. create() builds the hidden images
 * of each pose in the table; playState() picks one pose and starts a loop in which show(),
 * advance() and lastShown() hand over to one another through `timers_`. `pose_` is the key the
 * loop uses in both `frames_` and the table, so it changes only after the timers are cancelled.
 * Once destroy() has cleared `view_`, playState() returns at once.
 */
#include "src/view/riskyBar/components/character.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

const std::map<std::string, RiskyBarCharacter::Pose>& RiskyBarCharacter::poses() {
    static const std::map<std::string, Pose> table = {
        {"boring", {2, 100, 5000}},     {"move", {3, 100, 0}},       {"riskboring", {2, 150, 3000}},
        {"riskmove", {2, 100, 0}},      {"stand", {2, 150, 3000}},   {"throw", {7, 100, 1000}},
        {"riskbutton", {3, 500, 4000}}, {"riskstand", {2, 150, 3000}}, {"movedown", {2, 100, 0}},
        {"riskmovedown", {2, 100, 0}},
    };
    return table;
}

std::shared_ptr<RiskyBarCharacter> RiskyBarCharacter::create(const std::string& theme) {
    auto character = std::make_shared<RiskyBarCharacter>();
    character->view_ = kit::_newGrp();
    character->view_->setName("riskyBar.character");
    character->timers_ = TweenGroup::create();
    for (const auto& [name, pose] : poses()) {
        auto& list = character->frames_[name];
        for (int n = 1; n <= pose.frames; ++n) {
            auto image = kit::_newImg(character->view_, theme + "/character/" + name + std::to_string(n));
            image->setVisible(false);
            list.push_back(image);
        }
    }
    character->playState("riskstand");
    return character;
}

RiskyBarCharacter::~RiskyBarCharacter() {
    if (timers_) timers_->cancelAll();
}

void RiskyBarCharacter::playState(const std::string& pose, std::function<void()> onComplete) {
    if (pose == pose_ || !view_) return;
    if (!poses().count(pose)) {
        engine::log::warn("riskyBar: no character pose " + pose);
        return;
    }
    // A callback run from lastShown() may land here; the new number tells lastShown() that its own
    // cycle is over.
    ++generation_;
    timers_->cancelAll();
    for (const auto& [name, list] : frames_) {
        for (const auto& image : list) image->setVisible(false);
    }
    pose_ = pose;
    frame_ = 0;
    onComplete_ = std::move(onComplete);
    show(1);
    advance(1);
}

void RiskyBarCharacter::show(int frame) {
    const auto& list = frames_[pose_];
    for (int n = 1; n <= static_cast<int>(list.size()); ++n) list[n - 1]->setVisible(n == frame);
    frame_ = frame;
}

void RiskyBarCharacter::advance(int frame) {
    const Pose& pose = poses().at(pose_);
    // For "throw", frame 7 shows after 600 ms, frame 1 returns at 700 and the next cycle starts at
    // 1700.
    if (frame >= pose.frames) return lastShown();
    timers_->timerId("frame", pose.frameMs, [this, frame] {
        show(frame + 1);
        advance(frame + 1);
    });
}

// The cycle's end: the callback, frame 1 after one frame time, and the
// next cycle after the pause.
void RiskyBarCharacter::lastShown() {
    const unsigned generation = generation_;
    if (onComplete_) {
        // The copy keeps the running function alive when it calls playState() or destroy(), which
        // both replace `onComplete_`.
        auto callback = onComplete_;
        callback();
        // destroy() leaves the generation alone but clears `view_` and `pose_`, and at() below
        // would throw on the empty name.
        if (generation != generation_ || !view_) return;  // the callback changed the pose
    }
    const Pose& pose = poses().at(pose_);
    timers_->timerId("frame", pose.frameMs, [this] { show(1); });
    timers_->timerId("pause", pose.pauseMs + pose.frameMs, [this] {
        show(1);
        advance(1);
    });
}

void RiskyBarCharacter::destroy() {
    onComplete_ = {};
    if (timers_) timers_->cancelAll();
    frames_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    pose_.clear();
    frame_ = 0;
}
