/*
 * Makes a badge follow one day flag in steps: the constructor starts a delay, draw() then creates
 * the image and registers for the flag, and onState() switches the image and its repeating bounce.
 * destroy() ends this at whichever step it has reached.
 */
#include "src/view/ui/bottombar-v2/components/HintBadgeClass.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/stateChangeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

using namespace kit;

namespace {
constexpr std::int64_t kDrawAfterMs = 1000, kRepeatMs = 1000;
constexpr const char* kRepeatTimer = "al";
}  // namespace

HintBadgeClass::HintBadgeClass(std::string slug)
    : slug_(std::move(slug)), content_(_newGrp()), tween_(TWEEN->createTweenGroup()) {
    content_->setName(kModule);
    tween_->timer(kDrawAfterMs, [this] { draw(); });
}

HintBadgeClass::~HintBadgeClass() { destroy(); }

void HintBadgeClass::draw() {
    // The image has to exist before the listener is added, because onState() uses badge_ without a
    // null check.
    badge_ = _newImg(content_, kImage);
    badge_->setScale(0.6, 0.6);
    Anim::prepareBrightness(*badge_);
    listening_ = true;
    stateChangeManager->addListener(slug_, [this](const nlohmann::json& state) {
        onState(state.is_boolean() && state.get<bool>());
    });
}

void HintBadgeClass::onState(bool on) {
    if (!on) {
        tween_->stopIdTimer(kRepeatTimer);
        badge_->setVisible(false);
        return;
    }
    badge_->setVisible(true);
    badge_->setAlpha(1);
    auto badge = badge_;
    tween_->timerId(
        kRepeatTimer, kRepeatMs,
        [badge] {
            Anim::bounce(badge, 0.9);
            Anim::flash(badge, 0.4);
        },
        -1, true);
}

// A badge destroyed within its first second has not registered yet, so it leaves a listener that
// someone else holds under the same slug in place.
void HintBadgeClass::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The flag's one listener is this badge's only while it listens.
    if (listening_ && stateChangeManager.exists()) stateChangeManager->removeListener(slug_);
    tween_->cancelAll();
    content_->removeSelf();
}
