#include "src/view/events-v2/shop-tombola/components/ticketList.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/shop-tombola/components/tombolaStyles.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace shoptombola {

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
    addPage(1, true);
    scroll_->insert(grid_);
}

TicketList::~TicketList() = default;

void TicketList::destroy() {
    if (scroll_) scroll_->removeSelf();
    scroll_.reset();
}

void TicketList::limitReached(bool movingUp) {
    if (!movingUp || !scroll_) return;
    if (listNumber_ >= shopTombolaManager->getLotAmount()) return;
    addPage(listNumber_ + 1, false);
    scroll_->measureContent();
}

std::shared_ptr<engine::Group> TicketList::makeSlot(int index) {
    auto slot = kit::_newGrp(nullptr);
    kit::_newImg(slot, shopTombolaManager->getAssetTheme() + "mytickets/ticket_slot");
    const auto ticket = shopTombolaManager->getLotByIndex(index);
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
    o.maxWidth = 48;  // inside the ticket's rim, so a long number never widens its slot or touches the rim
    auto number = kit::Utils::createTextOption(slot.get(), o);
    // The first nine active tickets flash once, one after the other.
    if (active && index <= 9) {
        flash(tween_, number->field(), 0.5, index * 250, 500);
        if (gloss) flash(tween_, gloss, 4, index * 250, 500);
    }
    return slot;
}

void TicketList::addPage(int first, bool firstPage) {
    const int last = pageEnd(first, shopTombolaManager->getLotAmount());
    auto page = kit::_newGrp(grid_);
    for (int index = first; index <= last; ++index) {
        auto slot = makeSlot(index);
        const double w = slot->width(), h = slot->height();
        if (x_ > 0 && x_ + w > kWidth) {
            x_ = 0;
            y_ += rowHeight_ + kGap;
            rowHeight_ = 0;
        }
        slot->setPosition(x_ + w / 2, y_ + h / 2);
        page->insert(slot);
        x_ += w + kGap;
        rowHeight_ = std::max(rowHeight_, h);
        ++slots_;
    }
    listNumber_ = last;
    if (!firstPage || look_ != Look::Active) return;
    // The first active page rises into place.
    page->setAlpha(0);
    page->setY(600);
    tween_.to(page, {.y = 0, .alpha = 1, .timeMs = 1200, .delayMs = 400, .easing = engine::easing::outBack});
    tween_.timer(800, [] { shopTombolaManager->playSound("bling"); });
}

}  // namespace shoptombola
