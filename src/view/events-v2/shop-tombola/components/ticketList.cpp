/*
 * Shows raffle tickets in a scrolling grid that grows page by page, with groups made just for the
 * slots near the frame. addPage() sets the number of slots and hands their spans to the window,
 * whose callbacks fill and empty made_; limitReached() adds the next page while tickets remain.
 * Slots in made_, shown_ and the spans count from 0, while tickets count from 1.
 */
#include "src/view/events-v2/shop-tombola/components/ticketList.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/shop-tombola/components/tombolaStyles.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace shoptombola {

// Gives the number of the page's last slot, counted from 1. A list shorter than kMinSlots is still
// filled up to that many. If kPageSlots were 20, 50 tickets would give pages ending at 21, 42 and
// 50.
int TicketList::pageEnd(int first, int count) {
    if (count < kMinSlots) return kMinSlots;
    if (first + kPageSlots < count) return first + kPageSlots;
    return count;
}

TicketList::TicketList(engine::Group& parent, Look look, TweenGroup& tween) : look_(look), tween_(tween) {
    scroll_ = engine::widgets::ScrollView::create(
        &parent, {.width = kWidth, .height = kHeight, .horizontalLocked = true, .topPadding = kMargin,
                  .bottomPadding = kMargin, .scrollBar = false,
                  .listener = [this](const engine::widgets::ScrollEvent& e) {
                      if (e.phase == engine::widgets::ScrollPhase::LimitReached) {
                          limitReached(e.direction == engine::widgets::ScrollDirection::Up);
                      }
                  }});
    scroll_->setName(kName);
    grid_ = kit::_newGrp(nullptr);
    // Every slot has the first one's size: the grid is laid out by it, and
    // only the slots near the frame are made.
    const auto probe = makeSlot(1, false);
    slotWidth_ = probe->width();
    slotHeight_ = probe->height();
    // Adds a column while one more slot still fits: a width of 300 with slots of 80 and gaps of 10
    // gives 3, as 3 * 90 + 80 is too wide. It starts at 1, so the divisions by perRow_ hold even
    // for a very wide slot.
    perRow_ = 1;
    while (static_cast<double>(perRow_) * (slotWidth_ + kGap) + slotWidth_ <= kWidth) ++perRow_;
    // The window's callbacks index made_ without a bounds check, so it must be sized before the
    // window is given rows.
    made_.assign(1, nullptr);
    scroll_->insert(grid_);
    window_ = engine::widgets::RowWindow::create(scroll_, {.around = 2 * kHeight,
                                                           .show = [this](std::size_t i) { showSlot(i); },
                                                           .hide = [this](std::size_t i) {
                                                               if (made_[i]) made_[i]->removeSelf();
                                                               made_[i].reset();
                                                           }});
    addPage(1, true);
}

TicketList::~TicketList() = default;

void TicketList::destroy() {
    if (window_) window_->clear();
    window_.reset();
    if (scroll_) scroll_->removeSelf();
    scroll_.reset();
}

void TicketList::limitReached(bool movingUp) {
    if (!movingUp || !scroll_) return;
    // A short list has listNumber_ at kMinSlots, above the ticket count, so it stops here too.
    if (listNumber_ >= shopTombolaManager->getLotAmount()) return;
    addPage(listNumber_ + 1, false);
}

std::shared_ptr<engine::Group> TicketList::makeSlot(int index, bool flashes) {
    auto slot = kit::_newGrp(nullptr);
    kit::_newImg(slot, shopTombolaManager->getAssetTheme() + "mytickets/ticket_slot");
    const auto ticket = shopTombolaManager->getLotByIndex(index);
    // An index without a ticket keeps the bare slot picture, which is how a short list shows its
    // spare places.
    if (!ticket) return slot;
    const bool active = look_ == Look::Active;
    kit::_newImg(slot, shopTombolaManager->getAssetTheme() + (active ? "mytickets/ticket_active" : "mytickets/ticket_inaktiv"));
    const auto gloss = active ? addGloss(*slot, "mytickets/ticket_active", "mytickets/ticket_active_mask") : nullptr;
    kit::TextOption o;
    o.text = kit::Utils::toUpper(ticket->lot);
    o.font = FNT->bold();
    o.size = 17;
    o.color = active ? kit::Utils::gradient("F7EFEA", "F4C964") : kit::Utils::gradient("cb74ca", "c01fba");
    o.glowColor = active ? "45050B" : "41004B";
    o.glowSize = 3;
    o.maxWidth = 80;  // well inside the ticket's rim, so a long number never widens its slot or touches the rim
    auto number = kit::Utils::createTextOption(slot.get(), o);
    // The first nine active tickets flash once, one after the other.
    if (flashes && active && index <= 9) {
        // The first ticket starts at 250 ms and the ninth at 2250 ms.
        flash(tween_, number->field(), 0.5, index * 250, 500);
        if (gloss) flash(tween_, gloss, 4, index * 250, 500);
    }
    return slot;
}

// Slot i (0-based) of the grid; a ticket's first showing flashes it.
void TicketList::showSlot(std::size_t i) {
    const int index = static_cast<int>(i) + 1;
    // shown_ covers at most nine slots. Later ones count as first each time, which changes
    // nothing, since makeSlot() flashes no index above 9.
    const bool first = i >= shown_.size() || !shown_[i];
    if (i < shown_.size()) shown_[i] = true;
    auto slot = makeSlot(index, first);
    // With three columns, slot 4 lands in row 1, column 1. Half a slot is added below because
    // groups are placed by their centre.
    const auto row = i / perRow_, column = i % perRow_;
    slot->setPosition(static_cast<double>(column) * (slotWidth_ + kGap) + slotWidth_ / 2,
                      static_cast<double>(row) * (slotHeight_ + kGap) + slotHeight_ / 2);
    grid_->insert(slot);
    made_[i] = slot;
}

void TicketList::addPage(int first, bool firstPage) {
    const int last = pageEnd(first, shopTombolaManager->getLotAmount());
    // The grid does not shrink, even when the ticket count falls, so the resize below keeps the
    // groups already made.
    slots_ = std::max(slots_, last);
    listNumber_ = last;
    const auto count = static_cast<std::size_t>(slots_);
    made_.resize(count);
    shown_.resize(std::min<std::size_t>(count, 9), false);
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double top = static_cast<double>(i / perRow_) * (slotHeight_ + kGap);
        spans.push_back({top, top + slotHeight_});
    }
    // Rounds up: 7 slots in rows of 3 need 3 rows. The height leaves out the gap after the last
    // row.
    const std::size_t rows = (count + perRow_ - 1) / perRow_;
    scroll_->setScrollHeight(rows == 0 ? 0 : static_cast<double>(rows - 1) * (slotHeight_ + kGap) + slotHeight_);
    if (!firstPage || look_ != Look::Active) {
        window_->moveRows(std::move(spans));
        return;
    }
    // The first active page rises into place.
    grid_->setAlpha(0);
    grid_->setY(600);
    tween_.to(grid_, {.y = 0, .alpha = 1, .timeMs = 1200, .delayMs = 400, .easing = engine::easing::outBack});
    // Sounds while the grid is still rising, which lasts from 400 to 1600 ms.
    tween_.timer(800, [] { shopTombolaManager->playSound("bling"); });
    window_->moveRows(std::move(spans));
}

}  // namespace shoptombola
