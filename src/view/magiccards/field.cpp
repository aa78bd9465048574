/*
 * Runs one scratch field: a symbol and its win amount under a coat of flakes that a moving finger
 * removes one by one. Once more than half the flakes are gone, the rest of the coat is dropped and
 * the owner is told, once. The amount, glow and highlight are separate effects that the owner
 * triggers, and their fades run in the tween group passed in at creation.
 */
#include "src/view/magiccards/field.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr int kFlakesPerRow = 7;
constexpr double kFlakeStep = 15;
constexpr std::int64_t kSoundGapMs = 200;

}  // namespace

// Building is a separate step because the touch listeners need weak_from_this, which yields
// nothing until a shared pointer owns the field.
std::shared_ptr<ScratchField> ScratchField::create(Params params, std::shared_ptr<TweenGroup> tweenGroup,
                                                   std::function<void()> onRevealed) {
    auto field = std::make_shared<ScratchField>(std::move(params), std::move(tweenGroup), std::move(onRevealed));
    field->build();
    return field;
}

ScratchField::ScratchField(Params params, std::shared_ptr<TweenGroup> tweenGroup, std::function<void()> onRevealed)
    : params_(std::move(params)), tweens_(std::move(tweenGroup)), onRevealed_(std::move(onRevealed)) {}

void ScratchField::build() {
    const std::string folder = "magic" + params_.set + "pack/";
    const std::string sym = folder + "sym" + std::to_string(params_.field);
    view_ = kit::_newGrp();
    symbol_ = kit::_newImg(view_, sym);
    highlight_ = kit::_newImg(view_, sym + "_win");
    highlight_->setAlpha(0);
    kit::TextOption text{.text = kit::Utils::formatNumber(params_.winAmount), .size = 14,
                         .font = UiManager::getBoldFont(), .y = 20, .shadowColor = "000000"};
    amount_ = kit::Utils::createTextOption(view_.get(), text);
    amount_->group()->setAlpha(0);

    // The coat is clipped to the field, so that neighbouring fields stay
    // apart as nine covers rather than one silver band.
    cover_ = engine::Container::create(view_.get(), params_.width, params_.height);
    cover_->setName("magiccards.cover");
    std::weak_ptr<ScratchField> weak = weak_from_this();
    for (int i = 0; i < params_.fields; ++i) {
        // Flakes fill rows of seven: index 9 gives column 2, row 1, so it lies 30 to the right of
        // and 15 below the first flake.
        const int c = i % kFlakesPerRow, r = i / kFlakesPerRow;
        auto flake = kit::_newImg(cover_, "magiccards/scratch2");
        flake->setPosition(kFlakeStep * c - params_.width / 2 + 5, kFlakeStep * r - params_.height / 2 + 6);
        const auto index = static_cast<std::size_t>(i);
        flake->addTouchListener([weak, index](const engine::TouchEvent& event) {
            // Only a moving finger scratches; a touch that begins or ends
            // on a flake leaves it.
            if (event.phase != engine::TouchPhase::Moved) return false;
            // The locked pointer keeps the field alive through scratch(), even if onRevealed_ lets
            // go of the owner's reference.
            auto self = weak.lock();
            if (!self) return false;
            self->scratch(index);
            return true;
        });
        flakes_.push_back(flake);
    }
}

void ScratchField::scratch(std::size_t index) {
    if (!cover_ || index >= flakes_.size() || !flakes_[index]) return;
    flakes_[index]->removeSelf();
    // The slot is emptied, not erased, since the listeners of the other flakes hold fixed indexes.
    flakes_[index].reset();
    ++count_;
    const std::int64_t now = static_cast<std::int64_t>(engine::runtime().getTimer());
    // A quick swipe takes many flakes in a moment; the gap keeps their sounds from piling up.
    if (now - lastSoundMs_ >= kSoundGapMs) {
        lastSoundMs_ = now;
        soundManager->playSFX("mark" + std::to_string(kit::_random(1, 3)));
    }
    // Exactly half is not enough: of 20 flakes the tenth gives 0.5 and returns, the eleventh
    // reveals. A count of zero never gets this far, as there is no flake to scratch.
    if (static_cast<double>(count_) / params_.fields <= 0.5 || revealed_) return;
    revealed_ = true;
    clear();
    if (onRevealed_) onRevealed_();
}

bool ScratchField::numbersShown() const { return amount_ && amount_->group()->alpha() > 0; }

bool ScratchField::scratchFieldHighlighted() const { return highlight_ && highlight_->alpha() > 0; }

void ScratchField::showNumbers() {
    if (numbersShown() || !tweens_) return;
    // The small alpha makes numbersShown() true at once, so a second call during the fade does not
    // start it again.
    amount_->group()->setAlpha(0.01);
    tweens_->to(amount_->group(), {.alpha = 1, .timeMs = 500});
}

void ScratchField::glow() {
    glowing_ = true;
    kit::Anim::flash(symbol_, 0.01, 500, 50);
    view_->setScale(1.1, 1.1);
    if (tweens_) tweens_->to(view_, {.xScale = 1, .yScale = 1, .timeMs = 500});
    showNumbers();
}

void ScratchField::highlight() {
    if (tweens_) tweens_->to(highlight_, {.alpha = 1, .timeMs = 500});
}

// Can be called repeatedly, and directly to uncover the field; that way onRevealed_ is not called,
// and later scratches return early because the cover is gone.
void ScratchField::clear() {
    if (!cover_) return;
    cover_->removeSelf();
    cover_.reset();
    flakes_.clear();
}
