/*
 * Builds and refreshes the four panels around the draw wheel: the lucky numbers, the spins left,
 * the history of drawn numbers and the prize bar. Each create() makes a view, hooks weak callbacks
 * to the wheel's events and calls update() once, so a panel opened in the middle of a draw shows
 * the current state at once. The callbacks take nothing from the events: update() reads
 * PJPManager's data and currentDraw afresh, so whoever changes those must do it before
 * dispatching. The number of slots is fixed when a panel is created, and a missing draw counts as
 * no drawn numbers, no prizes and zero spins.
 */
#include "src/view/personal-jackpots/overlays/wheel/components/Panels.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/DisplayObject.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/collection/components/Number.h"
#include "src/view/personal-jackpots/overlays/wheel/components/WheelMath.h"
#include "src/view/personal-jackpots/ui/Kit.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace pjpwheel {

namespace {

using Event = PJPManagerClass::EVENT;
constexpr double kBallStep = 40, kSlotStep = 44, kFieldStep = 72, kHistoryRise = 50, kStartCapGap = 8;
constexpr double kAmountY = -6.5, kUnitY = 7.5;  // a prize field's two lines

// Six slots stand in while there is no data. A negative total becomes 0, because DrawHistory casts
// the result to std::size_t, where a negative value would turn into a huge size.
int slotCount() { return PJPManager->data ? std::max(PJPManager->data->numbersTotal, 0) : 6; }

// Returns a reference, so the empty case needs a static vector that outlives the call. The
// reference points into currentDraw otherwise and must not be kept once the draw can be replaced.
const std::vector<int>& drawn() {
    static const std::vector<int> none;
    return PJPManager->currentDraw ? PJPManager->currentDraw->drawNumbers : none;
}

bool eventRuns() { return PJPManager->data && PJPManager->data->eventTime > dataManager->getServerTime(); }

// A prize's former text stands for "no change" when it is absent or reads as 0.
bool changed(const std::optional<std::string>& was) {
    // Text that can't be read as a number still counts as a former prize, so the bar animates from
    // it. With "50" the result is true, with "0" it is false.
    if (!was) return false;
    const auto value = jsonvalues::toNumber(nlohmann::json(*was));
    return !value || *value != 0;
}

}  // namespace

std::shared_ptr<Numbers> Numbers::create(const std::shared_ptr<TweenGroup>& tween) {
    auto panel = std::make_shared<Numbers>();
    panel->tween_ = pjpscreen::subTween(tween);
    panel->view_ = kit::_newGrp();
    panel->view_->setName("pjp.wheel.numbers");
    pjpscreen::text(panel->view_.get(), kit::S_("pjp.lucky_numbers"), 13, -60);
    const int total = slotCount();
    for (int i = 0; i < total; ++i) {
        std::optional<int> n;
        // The two branches differ in value category, so this makes a temporary copy, which the
        // const reference keeps alive until the end of the pass.
        const auto& held = PJPManager->data ? PJPManager->data->numbersCollected : std::vector<int>{};
        if (i < static_cast<int>(held.size())) n = held[static_cast<std::size_t>(i)];
        auto ball = pjpkit::Number::create(panel->tween_, n);
        ball->view()->setScale(0.35, 0.35);
        // Two rows of three, 40 apart: ball 0 sits at (-40, -20), ball 5 at ((5 - 3 - 1) * 40, 20)
        // = (40, 20). A seventh ball would carry on the lower row to the right, at x = 80.
        ball->view()->setPosition(((i < 3 ? i : i - 3) - 1) * kBallStep, i < 3 ? -20 : 20);
        ball->view()->setAlpha(0);
        panel->view_->insert(ball->view());
        // The fade-ins are staggered by 100 ms: the first ball starts after 100 ms, the sixth
        // after 600 ms.
        panel->tween_->to(ball->view(), {.alpha = 1, .timeMs = 200, .delayMs = 100 * (i + 1)});
        kit::Anim::bounce(ball->view(), 0.3, 100 * (i + 1));
        panel->balls_.push_back(ball);
    }
    // The listener hangs on a view that the panel itself owns. A strong pointer in the callback
    // would let the two keep each other alive.
    std::weak_ptr<Numbers> weak = panel;
    listenWhile(*panel->view_, Event::WHEEL_STOPPED, [weak] {
        if (auto self = weak.lock()) self->update();
    });
    // Numbers drawn before the panel was made are marked here, and they get their sound now
    // because announced_ is still empty.
    panel->update();
    return panel;
}

void Numbers::update() {
    const auto& numbers = drawn();
    for (const auto& ball : balls_) {
        const auto n = ball->number();
        // A ball without a number stands for a slot not yet collected and can't be hit.
        if (!n || std::find(numbers.begin(), numbers.end(), *n) == numbers.end()) continue;
        ball->hit();
        // update() runs after each stop and passes over the same hits again; the set's insert
        // succeeds just the first time, which keeps the sound from repeating. The number is
        // recorded even when there is no sound manager.
        if (announced_.insert(*n).second && soundManager.exists()) soundManager->playSFX("pjphit");
    }
}

// The display tree is the record here: a ball counts when its view holds an object named
// "pjp.ball.hit". Renaming that object would bring the count to 0.
std::size_t Numbers::hits() const {
    return static_cast<std::size_t>(std::count_if(balls_.begin(), balls_.end(), [](const auto& b) {
        return b->view()->findByName("pjp.ball.hit") != nullptr;
    }));
}

std::shared_ptr<SpinsLeft> SpinsLeft::create(const std::shared_ptr<TweenGroup>&) {
    auto panel = std::make_shared<SpinsLeft>();
    panel->view_ = kit::_newGrp();
    panel->view_->setName("pjp.wheel.spinsleft");
    pjpscreen::text(panel->view_.get(), kit::S_("pjp.spins"), 13, -30);
    panel->count_ = pjpscreen::text(panel->view_.get(), "", 40, 10);
    std::weak_ptr<SpinsLeft> weak = panel;
    // A zero draw lowers drawSpins before SPIN_STARTED and gives the spin back before ZERO_DRAW,
    // so listening to both makes the display go from 5 to 4 and back to 5.
    for (const char* event : {Event::SPIN_STARTED, Event::ZERO_DRAW}) {
        listenWhile(*panel->view_, event, [weak] {
            if (auto self = weak.lock()) self->update();
        });
    }
    panel->update();
    return panel;
}

void SpinsLeft::update() {
    count_->setText(std::to_string(PJPManager->currentDraw ? PJPManager->currentDraw->drawSpins : 0));
    kit::Anim::bounce(count_->group(), 0.5);
}

std::string SpinsLeft::spinsLeftShown() const { return count_->text(); }

std::shared_ptr<DrawHistory> DrawHistory::create(const std::shared_ptr<TweenGroup>& tween) {
    auto history = std::make_shared<DrawHistory>();
    history->tween_ = pjpscreen::subTween(tween);
    history->view_ = kit::_newGrp();
    history->view_->setName("pjp.wheel.history");
    history->content_ = kit::_newGrp(history->view_);
    kit::_newImg(history->content_, "personaljackpots/main/drawn_numbers/bg");
    history->content_->setY(-kHistoryRise);
    history->content_->setScale(0.77, 0.77);
    const int total = slotCount();
    // numbers_ and slots_ run in parallel, one entry per slot. The slots stay null until the
    // update() at the end of create() fills them.
    history->numbers_.assign(static_cast<std::size_t>(total), std::nullopt);
    history->slots_.resize(static_cast<std::size_t>(total));
    kit::Anim::bounce(history->view_, 0.3);
    std::weak_ptr<DrawHistory> weak = history;
    listenWhile(*history->view_, Event::SPIN_STARTED, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // The panel is gone one second after the start of a spin, well before the wheel's stop at
        // 3000 ms or later, when update() brings it back.
        self->tween_->to(self->content_, {.y = -kHistoryRise, .alpha = 0, .timeMs = 500, .delayMs = 500});
    });
    listenWhile(*history->view_, Event::WHEEL_STOPPED, [weak] {
        if (auto self = weak.lock()) self->update();
    });
    history->update();
    return history;
}

void DrawHistory::update() {
    const auto& numbers = drawn();
    const double count = static_cast<double>(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        std::optional<int> n;
        if (i < numbers.size()) n = numbers[i];
        // The check for an existing slot matters on the first pass: numbers_ then holds nullopt
        // throughout, which equals the value of an undrawn slot, and the blank pictures would
        // otherwise never be made.
        if (slots_[i] && numbers_[i] == n) continue;
        if (slots_[i]) slots_[i]->removeSelf();
        slots_[i] = pjpcollection::newNumber(tween_, n, true, std::nullopt);
        // Centres the row on x = 0: with six slots the first sits at (0 - 2.5) * 44 = -110 and the
        // last at 110.
        slots_[i]->setX((static_cast<double>(i) - (count - 1) / 2) * kSlotStep);
        content_->insert(slots_[i]);
        numbers_[i] = n;
    }
    // Before the first number is drawn the panel stays in its raised position. Alpha is included
    // because the spin start faded it out.
    if (!numbers.empty()) tween_->to(content_, {.y = 0, .alpha = 1, .timeMs = 500});
}

std::shared_ptr<Bar> Bar::create(const std::shared_ptr<TweenGroup>& tween) {
    auto bar = std::make_shared<Bar>();
    bar->tween_ = pjpscreen::subTween(tween);
    bar->view_ = kit::_newGrp();
    bar->view_->setName("pjp.wheel.bar");
    bar->pointerBack_ = kit::_newGrp(bar->view_);
    kit::_newImg(bar->pointerBack_, "personaljackpots/main/maxpayout_back");
    for (double x : {-120.0, 120.0}) {
        auto light = kit::_newImg(bar->view_, "personaljackpots/main/lights");
        engine::setBlendMode(*light, engine::BlendMode::Add);
        light->setX(x);
        light->setYScale(0.01);
        bar->tween_->to(light, {.yScale = 1, .timeMs = 500, .delayMs = 500, .easing = engine::easing::outQuad});
    }
    kit::_newImg(bar->view_, "personaljackpots/main/bar_bg");
    const int total = slotCount();
    // Centre of the first field. Six fields give -2.5 * 72 = -180, which puts the start cap at
    // -180 - 36 - 8 = -224.
    const double left = -(static_cast<double>(total) - 1) / 2 * kFieldStep;
    bar->startCap_ = kit::_newImg(bar->view_, "personaljackpots/main/winbar_start");
    // Clear of the first field's amount, which may be as wide as its field.
    bar->startCap_->setX(left - kFieldStep / 2 - kStartCapGap);
    const auto* draw = PJPManager->currentDraw.get();
    for (int i = 0; i < total; ++i) {
        // A slot without a prize stays empty.
        const PJPPrize* prize = draw && i < static_cast<int>(draw->drawPrizes.size()) ? &draw->drawPrizes[static_cast<std::size_t>(i)] : nullptr;
        // field() takes the new field's index from the size of fields_, so each result must be
        // appended before the next call.
        bar->fields_.push_back(bar->field(prize, i == total - 1, left + i * kFieldStep));
    }
    bar->pointer_ = kit::_newGrp(bar->view_);
    bar->pointer_->setName("pjp.wheel.pointer");
    auto glow = kit::_newImg(bar->pointer_, "personaljackpots/main/maxpayout_glow");
    engine::setBlendMode(*glow, engine::BlendMode::Add);
    kit::_newImg(bar->pointer_, "personaljackpots/main/maxpayout_front");
    bar->icon_ = kit::_newImg(bar->pointer_, "personaljackpotslobby/icon");
    bar->icon_->setScale(0.28, 0.28);
    bar->icon_->setY(-30);
    std::weak_ptr<Bar> weak = bar;
    listenWhile(*bar->view_, Event::WHEEL_STOPPED, [weak] {
        if (auto self = weak.lock()) self->update();
    });
    // The icon changes at the same delay as the amounts that field() swaps.
    bar->tween_->timer(3000, [weak] {
        if (auto self = weak.lock()) self->changeToEventIcon();
    });
    bar->update();
    return bar;
}

// Builds one field of the bar. Without a prize it returns with amount and unit null, and update()
// uses the null amount to pass over such a field. It relies on weak_from_this(), so the bar must
// already be held by a shared_ptr.
Bar::Field Bar::field(const PJPPrize* prize, bool isFinal, double x) {
    Field f;
    f.view = kit::_newGrp(view_);
    f.view->setX(x);
    f.view->setName("pjp.wheel.field");
    f.background = kit::_newImg(f.view, isFinal ? "personaljackpots/main/current_payout_final" : "personaljackpots/main/current_payout");
    f.background->setAlpha(0);
    if (!prize) return f;
    const bool money = prize->amountMoney > 0;
    const bool change = changed(prize->wasAmountText);
    // Amount and unit sit with equal margins to the plate's rims.
    f.amount = pjpscreen::text(f.view.get(), prize->wasAmountText.value_or(prize->amountText), 12, kAmountY);
    f.amount->group()->setName("pjp.wheel.field.amount");
    const std::string unit =
        money && PJPManager->data ? PJPManager->data->currency : kit::Utils::toUpper(kit::S_("rewards.reward_chips"));
    f.unit = pjpscreen::text(f.view.get(), unit, 8, kUnitY);
    f.unit->group()->setName("pjp.wheel.field.unit");
    if (change) {
        // The field shows its former amount, then changes to the new one.
        const std::string now = prize->amountText;
        const std::size_t index = fields_.size();
        std::weak_ptr<Bar> weak = weak_from_this();
        // The callback keeps an index instead of a reference, since fields_ is still growing and
        // an append may move its elements.
        tween_->timer(3000, [weak, index, now] {
            auto self = weak.lock();
            if (!self || index >= self->fields_.size()) return;
            auto& field = self->fields_[index];
            auto old = field.amount;
            // update() has set this to 1 or 0.6 by now. The new amount fades in to the same
            // brightness, and a marked field gets the larger pop.
            const double alpha = old->group()->alpha();
            auto fresh = pjpscreen::text(field.view.get(), now, 12, kAmountY);
            fresh->group()->setName("pjp.wheel.field.amount");
            fresh->group()->setAlpha(0);
            // The two texts overlap: the old one fades from 400 to 700 ms, the new one appears
            // from 600 to 900 ms, grows until 900 ms and is back at normal size at 1200 ms.
            self->tween_->to(old->group(), {.alpha = 0, .timeMs = 300, .delayMs = 400});
            self->tween_->to(fresh->group(), {.alpha = alpha, .timeMs = 300, .delayMs = 600});
            const double pop = alpha >= 1 ? 1.4 : 1.2;
            self->tween_->to(fresh->group(), {.xScale = pop, .yScale = pop, .timeMs = 400, .delayMs = 500});
            self->tween_->to(fresh->group(), {.xScale = 1, .yScale = 1, .timeMs = 300, .delayMs = 900});
            old->group()->setName("pjp.wheel.field.was");
            // From here on update() dims or lights the new text; the old one stays in the view at
            // alpha 0.
            field.amount = fresh;
        });
    } else if (prize->wasAmountText) {
        // The text was created from the former amount. One that reads as 0 is not worth an
        // animation, so the present amount replaces it at once.
        f.amount->setText(prize->amountText);
    }
    return f;
}

// Lights the fields by the state of their prizes and moves the pointer to the last possible one.
// With fields 0 to 3 of six possible, it goes to field 3 at -180 + 3 * 72 = 36.
void Bar::update() {
    const auto* draw = PJPManager->currentDraw.get();
    std::optional<std::size_t> lastPossible;
    bool anyCurrent = false;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        auto& f = fields_[i];
        const PJPPrize* prize = draw && i < draw->drawPrizes.size() ? &draw->drawPrizes[i] : nullptr;
        // A field built without a prize has no texts to dim, and a draw that has gone or become
        // shorter leaves its fields as they look now.
        if (!prize || !f.amount) continue;
        f.active = prize->current;
        f.marked = prize->possible || prize->current;
        anyCurrent = anyCurrent || prize->current;
        if (prize->possible) lastPossible = i;
        f.background->setAlpha(f.active ? 1 : 0);
        if (f.active) {
            kit::Anim::hover(f.background);
            kit::Anim::flash(f.background);
        }
        f.amount->group()->setAlpha(f.marked ? 1 : 0.6);
        f.unit->group()->setAlpha(f.marked ? 1 : 0.6);
    }
    // Nothing in update() brings the cap back, so it stays hidden once a prize has been current.
    if (anyCurrent) startCap_->setAlpha(0);
    kit::Anim::flash(pointer_);
    pointerField_ = lastPossible;
    // With no possible prize the pointer and its back are hidden and keep their place, from which
    // they slide the next time one is possible.
    pointer_->setAlpha(lastPossible ? 1 : 0);
    pointerBack_->setAlpha(lastPossible ? 1 : 0);
    if (lastPossible) {
        const double x = fields_[*lastPossible].view->x();
        tween_->to(pointer_, {.x = x, .timeMs = 500, .easing = engine::easing::inQuad});
        tween_->to(pointerBack_, {.x = x, .timeMs = 500, .easing = engine::easing::inQuad});
    }
}

// Runs once from the timer in create(); if no event is running at that moment the usual icon
// stays.
void Bar::changeToEventIcon() {
    if (!eventRuns() || eventIcon_) return;
    // Set before the animation ends, so eventIcon() already reports true while the old icon
    // shrinks.
    eventIcon_ = true;
    auto old = icon_;
    std::weak_ptr<Bar> weak = weak_from_this();
    tween_->to(old, {.alpha = 0, .xScale = 0, .yScale = 0, .timeMs = 300, .onComplete = [weak, old](auto&&...) {
                         auto self = weak.lock();
                         if (!self) return;
                         old->removeSelf();
                         self->icon_ = kit::_newImg(self->pointer_, "personaljackpotslobby/icon_event");
                         self->icon_->setY(-30);
                         self->icon_->setScale(0.028, 0.028);
                         self->tween_->to(self->icon_, {.xScale = 0.28, .yScale = 0.28, .timeMs = 300,
                                                        .easing = engine::easing::inOutBack});
                     }});
}

}  // namespace pjpwheel
