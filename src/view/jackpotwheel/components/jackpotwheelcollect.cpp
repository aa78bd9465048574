/*
 * Covers the screen with a dimmer that swallows input and puts the jackpot win scene on top of it.
 * The scene's collect button leads to press(), which runs the caller's callback once until rearm()
 * is called. Scene, tweens and view share one lifetime, ended by destroy() or, at the latest, by
 * the destructor.
 */
#include "src/view/jackpotwheel/components/jackpotwheelcollect.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

namespace {

constexpr double kDimmer = 0.5;

}  // namespace

JackpotWheelCollect::DataVo JackpotWheelCollect::createDataVo(double winAmount, std::function<void()> winFinishedCallback,
                                                              std::string jackpotType) {
    return {winAmount, std::move(winFinishedCallback), jackpotType.empty() ? "normal" : std::move(jackpotType)};
}

std::shared_ptr<JackpotWheelCollect> JackpotWheelCollect::init(DataVo data) {
    auto panel = std::make_shared<JackpotWheelCollect>(std::move(data));
    panel->build();
    return panel;
}

JackpotWheelCollect::JackpotWheelCollect(DataVo data) : data_(std::move(data)) {}

JackpotWheelCollect::~JackpotWheelCollect() { destroy(); }

void JackpotWheelCollect::build() {
    const bool joker = data_.type == "joker";
    tweens_ = TWEEN->createTweenGroup();
    view_ = kit::_newGrp();

    auto dimmer = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth(), kit::_screenHeight());
    dimmer->setFillColor(0, 0, 0);
    dimmer->setAlpha(kDimmer);
    dimmer->setHitTestable(true);
    // Nothing under the panel may react.
    dimmer->addTouchListener([](const engine::TouchEvent&) { return true; });
    dimmer->addTapListener([](const engine::TapEvent&) { return true; });

    // The callback holds a bare this, so the scene must not stay active beyond the panel's life.
    scene_ = JackpotWinScene::build(view_, tweens_, {.amount = data_.winAmount, .countMs = kCountMs, .joker = joker,
                                                   .onCollect = [this] { press(); }});
}

void JackpotWheelCollect::press() {
    if (pressed_ || !view_) return;
    // Set before the callback runs, so that a rearm() made inside the callback stays in force.
    pressed_ = true;
    if (data_.winFinishedCallback) data_.winFinishedCallback();
}

// The scene goes first, while its tween group and view still exist. Once view_ is null, press()
// does nothing.
void JackpotWheelCollect::destroy() {
    scene_.destroy();
    if (tweens_) tweens_->cancelAll();
    tweens_.reset();
    if (view_) view_->removeSelf();
    view_.reset();
    data_.winFinishedCallback = {};
}
