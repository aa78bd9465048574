/*
 * Builds a small animated wheel with a sign beside it that shows a headline and an amount. init is
 * the factory: it creates the view and puts the turning, the highlight and the blinking into one
 * tween group. destroy cancels that group and then removes the view, and the destructor calls it
 * too.
 */
#include "src/view/bookedrewards/miniWheel.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kSignX = 120;
// The setup below places one light on the left and one on the right, so a higher count would stack
// the extra ones on the right.
constexpr int kSignLights = 2;
}  // namespace

std::shared_ptr<MiniWheel> MiniWheel::init(const nlohmann::json& wheel) {
    auto self = std::make_shared<MiniWheel>();
    self->tweens_ = TWEEN->createTweenGroup();
    self->view_ = kit::_newGrp();
    self->view_->setName("bookedrewards.miniWheel");

    // The wheel: its outer and inner part turn together, the ring and the
    // highlight lie on top.
    auto turning = kit::_newGrp(self->view_);
    kit::_newImg(turning, "bookedrewards/miniwheel_outer");
    kit::_newImg(turning, "bookedrewards/miniwheel_inner");
    self->wheel_ = turning;
    kit::_newImg(self->view_, "bookedrewards/miniwheel_lights");
    auto highlight = kit::_newImg(self->view_, "bookedrewards/miniwheel_highlight");
    highlight->setAlpha(0);
    // The turn is relative, adding 360 degrees to the current angle.
    self->tweens_->to(turning, {.rotation = 360, .relative = true, .timeMs = kTurnMs, .iterations = 0});
    self->tweens_->to(highlight, {.alpha = 1, .timeMs = kSweepMs, .easing = engine::easing::continuousLoop,
                                  .iterations = 0});

    // The sign with its two lights blinking in turn.
    self->sign_ = kit::_newGrp(self->view_);
    self->sign_->setX(kSignX);
    kit::_newImg(self->sign_, "bookedrewards/miniwheel_sign");
    std::vector<std::shared_ptr<engine::DisplayObject>> lights;
    for (int i = 0; i < kSignLights; ++i) {
        auto light = kit::_newImg(self->sign_, "bookedrewards/miniwheel_sign_light");
        light->setX(i == 0 ? -40 : 40);
        // One light starts lit and the other dark. As every tick flips both, exactly one is lit at
        // a time.
        light->setAlpha(i == 0 ? 1 : 0);
        lights.push_back(light);
    }
    // The callback holds its own copy of the list, so the lights stay valid after init returns.
    self->tweens_->timer(
        kBlinkMs,
        [lights] {
            for (const auto& light : lights) light->setAlpha(light->alpha() > 0 ? 0 : 1);
        },
        0);
    kit::TextOption title;
    title.text = kit::Utils::toUpper(kit::S_("upsale.upsaleteaser"));
    title.font = FNT->bold();
    title.size = 11;
    title.y = -12;
    title.maxWidth = 110;
    self->title_ = kit::Utils::createTextOption(self->sign_.get(), title);
    // Copies the headline's options, so both lines share font and maximum width; text, size and
    // height are then replaced.
    kit::TextOption amount = title;
    amount.text = kit::Utils::formatNumber(engine::json::getNumber(wheel, "amount", 0, "mini wheel"));
    amount.size = 18;
    amount.y = 10;
    self->amount_ = kit::Utils::createTextOption(self->sign_.get(), amount);
    return self;
}

MiniWheel::~MiniWheel() { destroy(); }

void MiniWheel::destroy() {
    // The tweens stop first because they act on objects inside the view. The null checks cover an
    // object that never went through init.
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
}
