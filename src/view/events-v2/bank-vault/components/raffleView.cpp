/*
 * Builds the raffle page and drives its strip of days. The constructor makes the page, the day
 * panel and one card per raffle day near the opening one, then calls jumpTo, which ends in layout.
 * Dragging feeds layout small shifts; it picks the card nearest x 0, sets the others around it and
 * tells the panel which day to show. Page and strip move on the view's own tween group, the cards
 * on the parent's, so destroy has to stop both.
 */
#include "src/view/events-v2/bank-vault/components/raffleView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/bank-vault/bankVaultManager.h"
#include "src/view/events-v2/bank-vault/vaultTheme.h"
#include "src/view/events-v2/bank-vault/components/raffleDayComp.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {

// kFar keeps a card from passing the nearest-to-zero test in layout. kMaxRightMove must stay below
// kSpacing: layout walks the cards from the left, and a selected card moved 50 to the right would
// reach its right neighbour's place and lose the selection to it, the wrong way for that drag.
constexpr double kRaffleViewY = 25, kSpacing = 50, kMaxRightMove = 30, kFar = 2000;

using bankvault::theme;

// A raffle runs about a week: a month of cards is more than the strip is
// ever dragged through, and a card per day of a list of thousands would
// fill the memory.
constexpr std::size_t kMostDays = 31;

// The days nearest the one the strip opens on (the wanted, else the actual
// raffle, else the first), at most kMostDays of them.
std::vector<BankVaultManager::RaffleDay> daysNearOpening(std::vector<BankVaultManager::RaffleDay> days,
                                                         const json& wanted, const json& actual) {
    if (days.size() <= kMostDays) return days;
    const auto at = [&days](const json& id) {
        return std::find_if(days.begin(), days.end(), [&id](const auto& d) { return !id.is_null() && *d.id == id; });
    };
    auto centre = at(wanted);
    if (centre == days.end()) centre = at(actual);
    const std::size_t index = centre == days.end() ? 0 : static_cast<std::size_t>(centre - days.begin());
    // Fifteen days go on each side of the opening one, moved inward at the ends: of 100 days,
    // index 50 gives 35 to 65, and index 95 is held at 69 to give 69 to 99. The indices are
    // unsigned, hence the comparison before the subtraction.
    const std::size_t first = std::min(index > kMostDays / 2 ? index - kMostDays / 2 : 0, days.size() - kMostDays);
    engine::log::warn(fmt::format("bankVaultRaffle: {} raffle days listed, the {} around the opening one shown",
                                  days.size(), kMostDays));
    return {days.begin() + static_cast<std::ptrdiff_t>(first),
            days.begin() + static_cast<std::ptrdiff_t>(first + kMostDays)};
}

kit::TextOption raffleCardText(const std::string& value, double size, double y) {
    return {.text = value, .size = size, .font = UiManager::getBoldFont(), .color = "FFFFFF", .y = y,
            .shadowColor = "000000", .maxWidth = 60};
}

}  // namespace

RaffleView::RaffleView(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens, const json& raffleId)
    : parentTweens_(tweens ? tweens : TweenGroup::create()),
      tweens_(parentTweens_->createSubTweenGroup()),
      container_(kit::_newGrp(&parent)) {
    container_->setName("bankvault.raffleView");
    container_->setY(kRaffleViewY);
    const double h = kit::_screenHeight();
    page_ = kit::_newGrp(container_);
    page_->setY(h);
    kit::_newImg(page_, theme("/raffle/woodBG"));
    // Made before the cards, since the first jumpTo already calls showDay on it.
    panel_ = std::make_shared<RaffleDayComp>(*page_, tweens_);

    strip_ = kit::_newGrp(container_);
    strip_->setName("bankvault.raffle.strip");
    strip_->setY(-h / 2 - 100);
    // The strip's touch area: the row the cards hang in.
    auto area = engine::Rect::create(strip_.get(), 0, 40, kit::_screenWidth(), 80);
    area->setAlpha(0);
    area->setHitTestable(true);
    // alive_ goes with the view, so an expired pointer tells a late listener that its captured
    // this is gone.
    std::weak_ptr<int> alive = alive_;
    area->addTouchListener([this, alive](const engine::TouchEvent& event) {
        if (!alive.expired()) onStripTouch(event);
        return true;
    });
    videoLayer_ = kit::_newGrp(container_);
    videoLayer_->setY(h);
    panel_->setVideoLayer(*videoLayer_);
    const json wanted = raffleId.is_null() ? bankVaultManager->getActualRaffleId() : raffleId;
    const auto days = daysNearOpening(bankVaultManager->getRaffleDays(), wanted, bankVaultManager->getActualRaffleId());
    for (std::size_t i = 0; i < days.size(); ++i) {
        Card card{kit::_newGrp(strip_), *days[i].id};
        card.view->setName("bankvault.raffle.day." + (days[i].id->is_string() ? days[i].id->get<std::string>()
                                                                               : days[i].id->dump()));
        card.view->setX(kSpacing * static_cast<double>(i));
        auto tile = kit::_newImg(card.view, theme("/raffle/calenderTile"));
        tile->setY(30);
        kit::Utils::createTextOption(card.view.get(), raffleCardText(days[i].day, 20, 18));
        kit::Utils::createTextOption(card.view.get(), raffleCardText(days[i].month, 10, 34));
        const int number = static_cast<int>(i) + 1;
        card.view->addTapListener([this, alive, number](const engine::TapEvent&) {
            if (!alive.expired()) jumpTo(number);
            return true;
        });
        if (*days[i].id == wanted) {
            today_ = number;
            tile->removeSelf();
            auto mark = kit::_newImg(card.view, theme("/raffle/calenderTile_today"));
            mark->setY(30);
            mark->toBack();
        }
        cards_.push_back(std::move(card));
    }
    // An id no longer listed opens on the actual raffle.
    if (today_ == 0 && !raffleId.is_null()) {
        // For such an id daysNearOpening centred on the actual raffle too, so it is among the
        // cards if it is listed at all; otherwise today_ stays 0 and the first card opens.
        const json actual = bankVaultManager->getActualRaffleId();
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            if (cards_[i].id == actual) today_ = static_cast<int>(i) + 1;
        }
    }
    if (!cards_.empty()) jumpTo(today_ > 0 ? today_ : 1);
    tweens_->to(strip_, {.y = -h / 2 - 4, .timeMs = 900, .delayMs = 400, .easing = ease::inOutQuint});
    for (const auto& layer : {page_, videoLayer_}) tweens_->to(layer, {.y = 0, .timeMs = 1200, .easing = ease::inOutQuint});
}

RaffleView::~RaffleView() { destroy(); }

// Numbers count from 1. Zero wraps to a huge index in the cast, so at() throws for it too.
const std::shared_ptr<engine::Group>& RaffleView::card(int number) const {
    return cards_.at(static_cast<std::size_t>(number - 1)).view;
}

// Centres a card without passing over those between. The others are parked at 2000 and selected_
// is set first, so in layout only this card passes; measured against an old selection parked at
// 2000, the other cards would pass too and show their days.
void RaffleView::jumpTo(int number) {
    if (number < 1 || number > static_cast<int>(cards_.size())) return;
    selected_ = number;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i].view->setX(static_cast<int>(i) + 1 == number ? 0 : kFar);
    }
    layout(0);
}

// Moves the strip by shift and settles the selection in two passes. In the first, a card at least
// as near x 0 as the selected one takes over the selection, shows its day and takes the shift, so
// a long drag to the left can pass several cards in one call. The second places the others from
// the selected card.
void RaffleView::layout(double shift) {
    if (cards_.empty()) return;
    if (selected_ == 0) selected_ = 1;
    const int count = static_cast<int>(cards_.size());
    std::weak_ptr<int> alive = alive_;
    for (int n = 1; n <= count; ++n) {
        auto& view = cards_[static_cast<std::size_t>(n - 1)].view;
        // Later cards win ties; the selected card passes against itself.
        if (std::abs(view->x()) <= std::abs(card(selected_)->x())) {
            selected_ = n;
            parentTweens_->cancel(view);
            parentTweens_->to(view, {.y = 10, .xScale = 1, .yScale = 1, .timeMs = 200, .easing = ease::outQuad,
                                     .onComplete = [](engine::DisplayObject&) { soundManager->playSFX("click_quiet"); }});
            const json id = cards_[static_cast<std::size_t>(n - 1)].id;
            panel_->showDay(n, bankVaultManager->getDayType(id), id);
        }
        view->setAlpha(1);
        if (n == selected_) {
            const bool last = n == count, first = n == 1;
            // The last card may not go left of the centre, nor the first of several right of it.
            // Such a shift is dropped whole: a first card at -10 given 30 stays at -10, and the
            // rest stay with it.
            if (last && view->x() + shift < 0) continue;
            if (!last && first && view->x() + shift > 0) continue;
            view->setX(view->x() + shift);
        }
    }
    const double reference = card(selected_)->x();
    for (int n = 1; n <= count; ++n) {
        if (n == selected_) continue;
        auto& view = cards_[static_cast<std::size_t>(n - 1)].view;
        parentTweens_->cancel(view);
        parentTweens_->to(view, {.y = 0, .xScale = 0.7, .yScale = 0.7, .timeMs = 300, .easing = ease::outQuad});
        const int places = std::abs(n - selected_);
        view->setX(reference + kSpacing * (n - selected_));
        view->setAlpha(places <= 2 ? 1 : places == 3 ? 0.5 : 0);
    }
}

void RaffleView::onStripTouch(const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::Began:
            engine::input::setFocus(event.target, event.id);
            fingerX_ = event.x;
            break;
        case engine::TouchPhase::Moved: {
            // A move to the right counts at most 30, one to the left in full.
            const double shift = std::min(event.x - fingerX_, kMaxRightMove);
            if (shift == 0) break;
            layout(shift);
            fingerX_ = event.x;
            break;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            engine::input::setFocus(nullptr, event.id);
            // layout compares positions from before its shift, so the last move may have brought
            // another card nearer the centre. This call selects it, without centring it.
            layout(0);
            break;
    }
}

// onHidden hangs on the page, whose 1200 ms outlast the strip's 900. The objects stay until
// destroy removes them.
void RaffleView::hideView(std::function<void()> onHidden) {
    bankVaultManager->removeAllWebViewsFromList();
    const double h = kit::_screenHeight();
    tweens_->to(page_, {.y = h, .timeMs = 1200, .easing = ease::inOutQuint,
                        .onComplete = [onHidden = std::move(onHidden)](engine::DisplayObject&) {
                            if (onHidden) onHidden();
                        }});
    tweens_->to(videoLayer_, {.y = h, .timeMs = 1200, .easing = ease::inOutQuint});
    tweens_->to(strip_, {.y = -h / 2 - 80, .timeMs = 900, .easing = ease::inOutQuint});
}

void RaffleView::destroy() {
    // Once: the list may already hold the web views of the next raffle page.
    if (destroyed_) return;
    destroyed_ = true;
    bankVaultManager->removeAllWebViewsFromList();
    tweens_->cancelAll();
    // The parent's group may run tweens of others as well, so the cards' are cancelled one by one
    // and not with cancelAll.
    for (const auto& c : cards_) parentTweens_->cancel(c.view);
    if (panel_) panel_->destroy();
    container_->removeSelf();
}
