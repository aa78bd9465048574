/*
 * Builds a panel with two overlapping faces, progress and failure, and slides it in and out as a
 * whole. Each setter remembers its last value and skips a repeat, so callers may pass the same
 * figures again without restarting an animation. Changing the face of a visible panel goes through
 * a slide out, a swap and a slide in. Three states are kept apart: which face is wanted (mode_),
 * whether the panel has slid in (inView_) and whether the view is visible at all. The panel must
 * be drawn and placed before its first slide, because that slide takes the current height as the
 * resting place.
 */
#include "src/view/events-v2/elevator-action/components/floorStatusComponent.h"

#include <algorithm>
#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/elevator-action/elevatorImages.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

// The chip icons sit in the upper corners inside the 96 x 50 plate's rim,
// beside the spins line, which shrinks to the room between them; the target
// line keeps clear of the bottom rim.
constexpr double kIconX = 36, kIconY = -13, kSpinsY = -13, kBarY = 0, kTargetY = 14;
constexpr double kSpinsWidth = 54;
constexpr double kRestBrightness = 0.01;

std::shared_ptr<kit::TextObject> label(engine::Group& parent, const std::string& text, double size, double y,
                                       std::optional<double> maxWidth = {}) {
    kit::TextOption o;
    o.text = text;
    o.font = UiManager::getBoldFont();
    o.size = size;
    o.color = "ffffff";
    o.y = y;
    o.maxWidth = maxWidth;
    return kit::Utils::createTextOption(&parent, o);
}

void chipIcons(engine::Group& parent) {
    for (double x : {-kIconX, kIconX}) {
        auto icon = kit::_newImg(&parent, "common-v2/ico_chip");
        icon->setPosition(x, kIconY);
        icon->setScale(0.5, 0.5);
    }
}

}  // namespace

std::shared_ptr<FloorStatusComponent> FloorStatusComponent::init(const DataVo&) {
    return std::make_shared<FloorStatusComponent>();
}

FloorStatusComponent::FloorStatusComponent() : view_(kit::_newGrp()), tweenGroup_(TweenGroup::create()) {}

void FloorStatusComponent::draw(BulkImageList& list) {
    elevatorimages::image(list, "amount_bg", view_.get());

    progressGroup_ = kit::_newGrp(view_);
    chipIcons(*progressGroup_);
    spins_ = label(*progressGroup_, "", 9, kSpinsY, kSpinsWidth);
    auto bar = kit::_newGrp(progressGroup_);
    bar->setY(kBarY);
    elevatorimages::image(list, "amount_bar_bg", bar.get());
    // The fill slides in from the left inside the bar's mask: at offset 0
    // the bar is empty, at the fill's width it is full.
    auto holder = kit::_newGrp(bar);
    elevatorimages::mask(list, "amount_bar_mask", *holder);
    fillGroup_ = kit::_newGrp(holder);
    fill_ = elevatorimages::image(list, "amount_bar_fill", fillGroup_.get());
    fillWidth_ = fill_->width();
    fillGroup_->setX(-fillWidth_);
    // The effect has to be on the picture before setProgressBar can flash it by tweening
    // "intensity".
    engine::setFillEffect(*fill_, "brightness");
    engine::setEffectParam(*fill_, "intensity", kRestBrightness);
    BorderTextField::Options w;
    w.text.text = "0";
    w.text.font = UiManager::getBoldFont();
    w.text.size = 10;
    w.textHex = "ffffff";
    w.borderHex = "3a1a00";
    win_ = createTextField(w);
    win_->view()->setY(kBarY);
    progressGroup_->insert(win_->view());
    target_ = label(*progressGroup_, "", 7, kTargetY);

    failedGroup_ = kit::_newGrp(view_);
    chipIcons(*failedGroup_);
    label(*failedGroup_, kit::S_("elevatorevent.too_bad"), 9, -7);
    label(*failedGroup_, kit::S_("elevatorevent.not_achieved"), 8, 7, 80);
    failedGroup_->setVisible(false);
    drawn_ = true;
}

// The remembered values go to -1 so that the next figures are written even if they equal the old
// ones. progress_ must be cleared before setProgressBar(0), which would otherwise skip a bar
// already at 0. The slide state stays as it is, so a panel that is in view remains in view.
void FloorStatusComponent::reset() {
    progress_ = -1;
    setProgressBar(0, false);
    lastTarget_ = -1;
    lastWin_ = -1;
    lastSpins_ = -1;
    if (win_) win_->setScore(0);
    mode_ = "progress";
    if (!drawn_) return;
    progressGroup_->setVisible(true);
    failedGroup_->setVisible(false);
}

// An empty amount leaves the old text standing. Before draw nothing is remembered either, so the
// same amount still gets through once the text exists.
void FloorStatusComponent::setSpins(std::optional<double> amount) {
    if (!amount || *amount == lastSpins_ || !spins_) return;
    lastSpins_ = *amount;
    spins_->setText(kit::S_("elevatorevent.spins_to_go", {{"amount", *amount}}));
}

void FloorStatusComponent::setTargetWinAmount(std::optional<double> amount) {
    if (!amount || *amount == lastTarget_ || !target_) return;
    lastTarget_ = *amount;
    target_->setText(kit::S_("elevatorevent.target_amount", {{"amount", kit::Utils::formatNumber2(*amount)}}));
}

void FloorStatusComponent::setCurrentWinAmount(std::optional<double> amount) {
    if (!amount || *amount == lastWin_ || !win_) return;
    lastWin_ = *amount;
    win_->showScore(*amount, 500);
}

void FloorStatusComponent::setProgressBar(double value, bool animated) {
    if (!drawn_ || value == progress_) return;
    progress_ = value;
    // With a fill 80 wide, 25 gives -80 + 20 = -60, so a quarter of the fill shows; 100 gives 0.
    // The repeat check above compares the value before clamping, so 120 followed by 150 runs the
    // animation again towards the same full bar.
    const double x = -fillWidth_ + fillWidth_ / 100 * std::clamp(value, 0.0, 100.0);
    // An older slide must stop first, or it would go on moving the fill away from the new
    // position.
    tweenGroup_->cancel(fillGroup_);
    if (!animated) {
        fillGroup_->setX(x);
        return;
    }
    tweenGroup_->to(fillGroup_, {.x = x, .timeMs = 500, .easing = ease::inQuad});
    tweenGroup_->cancel(fill_);
    // The flash brightens for 200 ms and fades for 300 ms, so it ends together with the 500 ms
    // slide.
    tweenGroup_->to(fill_, {.effect = {{"intensity", 0.2}}, .timeMs = 200});
    tweenGroup_->to(fill_, {.effect = {{"intensity", kRestBrightness}}, .timeMs = 300, .delayMs = 200});
}

// mode_ changes at once, while the faces swap only after the slide out. If the old face is hidden
// or the panel is out of view there is nothing to slide away, so the swap is immediate and the
// panel comes in after the usual delay.
void FloorStatusComponent::switchMode(const std::string& mode) {
    if (mode_ == mode) return;
    mode_ = mode;
    ++modeSwitches_;
    if (!drawn_) return;
    const bool progress = mode == "progress";
    auto& leaving = progress ? failedGroup_ : progressGroup_;
    auto& coming = progress ? progressGroup_ : failedGroup_;
    if (!leaving->isVisible() || !inView_) {
        coming->setVisible(true);
        leaving->setVisible(false);
        tweenIn(kSlideMs);
        return;
    }
    // The tween's callback holds the groups weakly, so it does not keep them alive, and it does
    // nothing once one of them is gone.
    std::weak_ptr<engine::Group> weakLeaving = leaving, weakComing = coming, view = view_;
    tweenOut([this, weakLeaving, weakComing, view] {
        auto l = weakLeaving.lock(), c = weakComing.lock(), v = view.lock();
        if (!l || !c || !v) return;
        c->setVisible(true);
        l->setVisible(false);
        // A panel hidden during its slide stays out of view; a later tweenIn can still bring it
        // in.
        if (v->isVisible()) tweenIn(0);
    });
}

void FloorStatusComponent::displayProgress() { switchMode("progress"); }

void FloorStatusComponent::displayFailed() { switchMode("failed"); }

// The resting height is taken only once, so later slides cannot drift when they start from a
// displaced panel. With a rest of 66 the panel starts at 116 and rises to 66. It turns transparent
// at once, so it cannot be seen during the delay.
void FloorStatusComponent::tweenIn(std::int64_t delayMs) {
    if (inView_) return;
    if (!restY_) restY_ = view_->y();
    inView_ = true;
    tweenGroup_->cancel(view_);
    view_->setY(*restY_ + kSlideDrop);
    view_->setAlpha(0);
    tweenGroup_->to(view_, {.y = *restY_, .alpha = 1.0, .timeMs = kSlideMs, .delayMs = delayMs, .easing = ease::outBack});
}

void FloorStatusComponent::tweenOut(std::function<void()> onComplete) {
    if (!inView_) {
        if (onComplete) onComplete();
        return;
    }
    // Cleared before the slide starts, so that a tweenIn during the slide is accepted and turns
    // the panel round.
    inView_ = false;
    tweenGroup_->cancel(view_);
    // A panel that came into view has its rest stored; the fallback is its present height.
    const double rest = restY_.value_or(view_->y());
    tweenGroup_->to(view_, {.y = rest + kSlideDrop,
                            .alpha = 0.0,
                            .timeMs = kSlideMs,
                            .easing = ease::inBack,
                            .onComplete = [onComplete = std::move(onComplete)](engine::DisplayObject&) {
                                if (onComplete) onComplete();
                            }});
}

// Changes visibility only: a hidden panel can still count as in view, and tweenIn then does
// nothing.
void FloorStatusComponent::show(bool value) { view_->setVisible(value); }

void FloorStatusComponent::destroy() {
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

bool FloorStatusComponent::failedShown() const { return failedGroup_ && failedGroup_->isVisible(); }
// Turns the fill's position back into its visible width: at x = -60 with a width of 80 it returns
// 20.
double FloorStatusComponent::floorStatusFillOffset() const { return fillGroup_ ? fillGroup_->x() + fillWidth_ : 0; }
std::string FloorStatusComponent::spinsText() const { return spins_ ? spins_->text() : std::string(); }
double FloorStatusComponent::shownWin() const { return win_ ? win_->score() : 0; }
