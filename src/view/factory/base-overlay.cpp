/*
 * Runs one showing of an overlay at a time. init builds a transparent view with the darkener at
 * the back and the content in front, present makes it visible, and destroy takes it down and
 * leaves the object ready for another init. Taps on the darkener go through onBackgroundTap, which
 * acts on the mode set last. Motion runs in the showing's own tween group, so cancelling that
 * group stops it all.
 */
#include "src/view/factory/base-overlay.h"

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Globals.h"

namespace {

constexpr std::int64_t kDarkenerFadeMs = 500;
constexpr std::int64_t kRotatorTurnMs = 500;

}  // namespace

BaseOverlay::BaseOverlay() = default;

BaseOverlay::~BaseOverlay() {
    // The view's listeners call into this object; take them off the screen.
    if (view_) view_->removeSelf();
}

void BaseOverlay::init(const OverlayParams& params) {
    if (view_) destroy();
    destroyed_ = false;
    destroyList_.clear();
    params_ = params;
    // The tap mode does not outlive a showing, so a module has to set it again after each call of
    // this init.
    backgroundTap_ = BackgroundTap::None;
    alternativeTap_ = {};

    view_ = engine::Group::create(engine::stage().topLayer().get());
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    view_->setAlpha(0);
    // Transparent until present(), yet the darkener in it must already
    // block the screen below.
    view_->setHitTestable(true);
    content_ = engine::Group::create();
    tweenGroup_ = TWEEN->createTweenGroup();

    auto [width, height] = layoutManager->getActualSize();
    darkener_ = engine::Rect::create(view_.get(), 0, 0, width, height);
    darkener_->setFillColor(0, 0, 0);
    darkener_->setAlpha(0);
    darkener_->setHitTestable(true);
    // Swallowing touches and acting on a tap are separate: this listener blocks the screen below
    // even when the tap mode is None.
    darkener_->addTouchListener([](const engine::TouchEvent&) { return true; });
    darkener_->addTapListener([this](const engine::TapEvent&) {
        onBackgroundTap();
        return true;
    });
    // Inserted after the darkener, so the content lies in front and gets touches first.
    view_->insert(content_);
}

void BaseOverlay::present() {
    if (!view_) return;
    view_->setAlpha(1);
    darkener_->setAlpha(0);
    tweenGroup_->to(darkener_, {.alpha = darkenerAlpha_, .timeMs = kDarkenerFadeMs, .easing = engine::easing::outQuad});
}

void BaseOverlay::destroy() {
    // The list is moved out before the loop, so a component that adds to it or calls destroy()
    // again while being destroyed cannot disturb the iteration.
    auto components = std::move(destroyList_);
    destroyList_.clear();
    for (auto& component : components) {
        if (component) component->destroy();
    }
    destroyed_ = true;
    if (tweenGroup_) {
        // The group, like the view below, leaves its member before it is shut down, so code called
        // back from there already finds the member null.
        auto group = std::move(tweenGroup_);
        group->cancelAll();
    }
    if (view_) {
        auto view = std::move(view_);
        view->removeSelf();
    }
    content_.reset();
    darkener_.reset();
    spinner_.reset();
    rotator_.reset();
}

void BaseOverlay::close() { uiManager->closeByPlayer(); }

void BaseOverlay::addToContent(const std::shared_ptr<engine::DisplayObject>& obj) {
    if (!obj || destroyed_ || !content_) return;
    content_->insert(obj);
}

void BaseOverlay::addToDestroy(std::shared_ptr<Destroyable> component) { destroyList_.push_back(std::move(component)); }

void BaseOverlay::enableBackgroundTapClose() { backgroundTap_ = BackgroundTap::Close; }

void BaseOverlay::disableBackgroundTapClose() {
    // An alternative tap stays in force.
    if (backgroundTap_ == BackgroundTap::Close) backgroundTap_ = BackgroundTap::None;
}

void BaseOverlay::setAlternativeBGTapEvent(std::function<void()> fn) {
    if (!darkener_ || !fn) return;
    backgroundTap_ = BackgroundTap::Alternative;
    alternativeTap_ = std::move(fn);
}

void BaseOverlay::onBackgroundTap() {
    switch (backgroundTap_) {
        case BackgroundTap::None: break;
        case BackgroundTap::Close: uiManager->closeByPlayer(); break;
        case BackgroundTap::Alternative: {
            auto fn = alternativeTap_;  // it may replace itself
            if (fn) fn();
            break;
        }
    }
}

void BaseOverlay::addSpinner() {
    if (spinner_) removeSpinner();
    if (!content_) return;
    spinner_ = engine::Group::create(content_.get());
    kit::_newImg(spinner_, "common-v2/loader_bg");
    rotator_ = kit::_newImg(spinner_, "common-v2/loader_rotator");
    turnRotator();
}

// Each half turn starts the next when it completes, which makes one full turn a second. The chain
// ends once the rotator or the tween group is gone.
void BaseOverlay::turnRotator() {
    if (!rotator_ || !tweenGroup_) return;
    tweenGroup_->to(rotator_, {.rotation = 180.0,
                               .relative = true,
                               .timeMs = kRotatorTurnMs,
                               .onComplete = [this](engine::DisplayObject&) { turnRotator(); }});
}

void BaseOverlay::removeSpinner() {
    // The tween is cancelled while rotator_ still names its target; after the reset it could no
    // longer be found here.
    if (rotator_ && tweenGroup_) tweenGroup_->cancel(rotator_);
    rotator_.reset();
    if (spinner_) {
        auto spinner = std::move(spinner_);
        spinner->removeSelf();
    }
}
