/*
 * Plays the opening of a chosen case as a chain of timed steps: start builds the layer and lifts
 * the case from its place on the table, the end of the lift calls open, and a tap calls close,
 * which flies the case out and then reports to the owner. Three flags guard the order: tappable_
 * holds taps back until the case is open, clicked_ lets the close run once, and destroyed_ makes
 * the removal happen once. Starting a new phase on a picture requires the animations of the old
 * one to be finished or cancelled.
 */
#include "src/view/events-v2/deal-or-no-deal/components/suitcaseOpen.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/deal-or-no-deal/components/chipAmount.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kStageX = -75;
constexpr double kRaySecondTurn = 33;
constexpr double kHintBelow = 140;

}  // namespace

std::shared_ptr<SuitcaseOpen> SuitcaseOpen::create(const BriefcaseTheme& theme, const SuitcaseData& data,
                                                   OnClick onClick) {
    std::shared_ptr<SuitcaseOpen> layer(new SuitcaseOpen(theme, data, std::move(onClick)));
    // Separate from the constructor because start takes a weak pointer to the layer, which would
    // be empty before a shared pointer owns it.
    layer->start();
    return layer;
}

SuitcaseOpen::SuitcaseOpen(const BriefcaseTheme& theme, const SuitcaseData& data, OnClick onClick)
    : theme_(theme), data_(data), onClick_(std::move(onClick)), view_(engine::Group::create()),
      case_(engine::Group::create()), tweens_(TweenGroup::create()) {}

// Callbacks of the tweens and timers use a bare this and must not outlive the layer.
SuitcaseOpen::~SuitcaseOpen() { tweens_->cancelAll(); }

void SuitcaseOpen::start() {
    const std::string folder = theme_.pack + "/mainlayer/";
    // Swallows every touch: nothing on the stage reacts while a case is open.
    auto catcher = engine::Rect::create(view_.get(), 0, 0, kit::_screenWidth() * 2, kit::_screenHeight() * 2);
    catcher->setVisible(false);
    catcher->setHitTestable(true);
    view_->setName("dealnodeal.reveal");
    // A tap anywhere on the layer, on the catcher or on the case, closes it.
    auto closer = [weak = weak_from_this()](const engine::TapEvent&) {
        // The view holds this listener and the layer holds the view, so a strong pointer here
        // would be a cycle that never frees. A tap that comes too early is still consumed, it just
        // does not close.
        if (auto self = weak.lock(); self && self->tappable_) self->close();
        return true;
    };
    catcher->addTouchListener([](const engine::TouchEvent&) { return true; });
    view_->addTapListener(closer);
    backdrop_ = kit::_newImg(view_, folder + "border_bg");
    backdrop_->setAlpha(0);
    view_->insert(case_);
    closed_ = kit::_newImg(case_, folder + "chooselayer/suitcase_choose_close");
    opened_ = kit::_newImg(case_, folder + "chooselayer/suitcase_choose_open");
    opened_->setAlpha(0);
    for (int i = 0; i < 2; ++i) {
        rays_[i] = kit::_newImg(case_, folder + "chooselayer/suitcase_choose_glow");
        // The second glow is turned by 33 degrees so the two equal pictures do not cover each
        // other.
        rays_[i]->setRotation(i == 0 ? 0 : kRaySecondTurn);
        rays_[i]->setScale(0.01, 0.01);
        rays_[i]->setAlpha(0);
    }
    chips_ = std::make_unique<ChipAmount>(data_.reward, kChipsFontSize);
    case_->insert(chips_->getView());
    kit::TextOption hint;
    hint.text = kit::S_("shop.rewardtabcontinue");
    hint.y = kHintBelow;
    hint_ = kit::Utils::createBorderTextOption(hint, "FFFFFF", "000000");
    hint_->group()->setAlpha(0);
    case_->insert(hint_->group());

    // The lift begins small, near the spot of the case on the table, and grows to full size on its
    // way to the stage position.
    case_->setPosition(data_.x - 4, data_.y - 17);
    case_->setScale(0.35, 0.35);
    tweens_->to(backdrop_, {.alpha = 0.7, .timeMs = kLiftMs, .easing = engine::easing::inQuad});
    tweens_->to(case_, {.x = kStageX, .y = 0, .xScale = 1, .yScale = 1, .timeMs = kLiftMs,
                        .easing = engine::easing::inQuad, .onComplete = [this](engine::DisplayObject&) { open(); }});
}

void SuitcaseOpen::open() {
    soundManager->playSFX(theme_.pack + "/sounds/case_open");
    tweens_->to(closed_, {.alpha = 0, .timeMs = 700, .easing = engine::easing::inQuad});
    tweens_->to(opened_, {.alpha = 1, .timeMs = 700, .easing = engine::easing::inQuad});
    const double turn[2] = {120, 80};
    const std::int64_t turnMs[2] = {12000, 10000};
    const double grown[2] = {0.8, 1};
    for (int i = 0; i < 2; ++i) {
        // The turn is relative to where each ray stands: the second goes from 33 to 113 degrees.
        // At 10 and 8 degrees a second the two drift against each other.
        tweens_->to(rays_[i], {.rotation = turn[i], .relative = true, .timeMs = turnMs[i], .iterations = 0});
        // Rays and amount wait 700 ms, until the closed picture has fully given way to the open
        // one.
        tweens_->to(rays_[i], {.alpha = 0.8, .xScale = grown[i], .yScale = grown[i], .timeMs = 500, .delayMs = 700,
                               .easing = engine::easing::outBack});
    }
    const auto& amount = chips_->getView();
    amount->setScale(0.01, 0.01);
    amount->setY(20);
    amount->setAlpha(0);
    tweens_->to(amount, {.y = 0, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 700,
                         .easing = engine::easing::outBack, .onComplete = [this](engine::DisplayObject&) {
                             // The pulse starts only when the growth is done, as both change the
                             // scale of the same group.
                             tweens_->to(chips_->getView(), {.xScale = 0.9, .yScale = 0.9, .timeMs = 4000,
                                                             .easing = engine::easing::continuousLoop,
                                                             .iterations = 0});
                         }});
    const auto& hint = hint_->group();
    tweens_->to(hint, {.alpha = 1, .timeMs = 500, .delayMs = 1000, .easing = engine::easing::inCirc,
                       .onComplete = [this](engine::DisplayObject&) {
                           // One blink fades out from 1000 to 1500 ms and in from 2000 to 2500 ms,
                           // so it ends within the 3000 ms period and rounds do not overlap.
                           tweens_->timerId("hintBlink", 3000, [this] {
                               const auto& h = hint_->group();
                               tweens_->to(h, {.alpha = 0, .timeMs = 500, .delayMs = 1000, .easing = engine::easing::outCirc});
                               tweens_->to(h, {.alpha = 1, .timeMs = 500, .delayMs = 2000, .easing = engine::easing::inCirc});
                           }, 0, true);
                       }});
    // This runs after the lift, so the lift's time is taken off: 1400 - 700 leaves 700 ms from
    // here, when the pictures have finished changing over.
    tweens_->timer(kTapsFromMs - kLiftMs, [this] { tappable_ = true; });
}

void SuitcaseOpen::close() {
    if (clicked_) return;
    clicked_ = true;
    // The pulse, the turning rays and the hint's blink would work against the fades below. The
    // sound's timer has to come after this call, or it would be cancelled too.
    tweens_->cancelAll();
    tweens_->timer(100, [sound = theme_.pack + "/sounds/case_close"] { soundManager->playSFX(sound); });
    closed_->setAlpha(0);
    tweens_->to(closed_, {.alpha = 1, .timeMs = 300, .easing = engine::easing::inQuad});
    tweens_->to(opened_, {.alpha = 0, .timeMs = 700, .easing = engine::easing::inQuad});
    tweens_->to(backdrop_, {.alpha = 0.01, .timeMs = 700, .easing = engine::easing::outQuad});
    tweens_->to(hint_->group(), {.alpha = 0, .timeMs = 500});
    const auto& amount = chips_->getView();
    tweens_->to(amount, {.y = amount->y() + 15, .alpha = 0, .xScale = 0, .yScale = 0, .timeMs = 400,
                         .easing = engine::easing::inCirc});
    for (const auto& ray : rays_) {
        tweens_->to(ray, {.y = ray->y() + 15, .alpha = 0, .xScale = 0, .yScale = 0, .timeMs = 350,
                          .easing = engine::easing::inCirc});
    }
    // The amount and rays are gone by 400 ms, before the case leaves at 650 ms; it is away at 1150
    // ms, after the last fade has ended at 700 ms.
    tweens_->to(case_, {.y = -300, .timeMs = 500, .delayMs = 650, .easing = engine::easing::inBack,
                        .onComplete = [this](engine::DisplayObject&) {
                            // Kept alive through the caller's handler, which may drop it.
                            auto self = shared_from_this();
                            // Removal comes before the handler, so the owner can put up its next
                            // view at once; a destroy from inside the handler then returns early.
                            destroy();
                            const auto onClick = onClick_;
                            if (onClick) onClick(data_);
                        }});
}

void SuitcaseOpen::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // During a close this also drops the completion step that would call the handler.
    tweens_->cancelAll();
    if (chips_) chips_->destroy();
    view_->removeSelf();
}
