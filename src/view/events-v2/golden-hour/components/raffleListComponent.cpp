/*
 * Lays the raffle cards out in a row that scrolls sideways and draws the one in the middle
 * largest. On each frame scaleByDistance() sizes the cards by their distance from the middle and
 * notes the middle one in target_; when scrolling comes to rest, snap() brings that card exactly
 * to the middle.
 */
#include "src/view/events-v2/golden-hour/components/raffleListComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/view/events-v2/golden-hour/components/raffleComponent.h"
#include "src/view/events-v2/golden-hour/goldenHourManager.h"
#include "utils/kit/Globals.h"

using engine::widgets::ScrollPhase;

std::shared_ptr<RaffleList> RaffleList::create(std::size_t activeRaffleIndex, const std::string& folder,
                                               TweenGroup& tweens) {
    auto list = std::make_shared<RaffleList>();
    const double width = kit::_screenWidth(), height = kit::_screenHeight();
    list->width_ = width;
    // The buttons and the frame below the view still take what no card takes.
    list->scroll_ = engine::widgets::ScrollView::create(
        nullptr, {.left = -width / 2, .top = -height / 2, .width = width, .height = height, .verticalLocked = true,
                  .leftPadding = width / 2, .rightPadding = kMarginAfter, .scrollBar = false,
                  .touches = engine::widgets::TouchPolicy::PassThrough});
    list->scroll_->setName("goldenhour.carousel");
    const std::size_t count = goldenHourManager->getRaffleAmount();
    // Positions count from 1, as the manager's index does, so the first card lies at x = 0.
    for (std::size_t position = 1; position <= count; ++position) {
        const auto raffle = goldenHourManager->getRaffleVOByIndex(position);
        auto card = RaffleCard::create(raffle, folder, tweens);
        card->setPosIndex(position);
        const auto& view = card->view();
        view->setName("goldenhour.card." + std::to_string(position));
        view->setPosition(kCardSpacing * static_cast<double>(position - 1), height / 2 + kCardsBelowMiddle);
        if (raffle.state != GoldenHourManager::STATES::NEXT) view->setScale(kSmallScale, kSmallScale);
        list->scroll_->insert(view);
        list->cards_.push_back(std::move(card));
    }
    // An index of 0 or beyond the last card leaves the list at its start.
    if (activeRaffleIndex > 0 && activeRaffleIndex <= count) {
        list->scroll_->scrollToPosition(
            {.x = width / 2 - kCardSpacing * static_cast<double>(activeRaffleIndex - 1), .timeMs = 1});
    }
    // The list owns the scroll view that stores this handler, so a strong pointer would keep both
    // alive for good.
    std::weak_ptr<RaffleList> weak = list;
    list->scroll_->setListener([weak](const engine::widgets::ScrollEvent& event) {
        auto self = weak.lock();
        if (!self) return;
        // A finger lifted while the content still glides does not snap yet; the Stopped phase that
        // follows does.
        if (event.phase == ScrollPhase::Stopped || (event.phase == ScrollPhase::Ended && !event.moving)) self->snap();
    });
    list->frameListener_ = engine::runtime().addFrameListener(*list->scroll_, [weak](const engine::FrameEvent&) {
        if (auto self = weak.lock()) self->scaleByDistance();
    });
    return list;
}

RaffleList::~RaffleList() { destroy(); }

// Can run twice, by hand and from the destructor: the emptied handle skips the second removal.
void RaffleList::destroy() {
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
    if (scroll_) scroll_->setListener({});
}

void RaffleList::scaleByDistance() {
    const double contentX = scroll_->contentPosition().x;
    for (const auto& card : cards_) {
        const auto& view = card->view();
        // The distance from the screen's middle: with the content at -40, a card at 200 on a
        // screen 320 wide has d = 0.
        const double d = contentX + view->x() - width_ / 2;
        double scale = kSmallScale;
        if (d > -kWindow && d < kWindow) {
            // Full size up to kFullWithin, then 0.01 less per unit, never under kSmallScale; 10
            // units beyond it gives 0.9 if kSmallScale allows.
            scale = 1 - std::clamp(0.01 * (std::abs(d) - kFullWithin), 0.0, 1 - kSmallScale);
            // With no card inside the window the last target stays, so snap() still has somewhere
            // to go.
            target_ = card;
        }
        view->setScale(scale, scale);
    }
}

void RaffleList::snap() {
    // No card has been near the middle yet, for example in an empty list.
    if (!target_) return;
    scroll_->scrollToPosition({.x = width_ / 2 - target_->view()->x(), .timeMs = kSnapMs});
}
