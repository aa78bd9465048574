/*
 * Builds the whole box in its constructor: the frame, title and info line, then a scroll view
 * whose slots TicketSlots manages. The tickets are scored and sorted before that, and the two
 * lambdas handed over answer later where a slot stands and what it shows. Nothing here listens for
 * further drawings, so a new result needs a new box.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleListBox.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr std::size_t kExtraSlots = 6;

std::string mainImage(const std::string& name) { return themeImage("lotterie/lottery_main/" + name); }

}  // namespace

RaffleListBox::RaffleListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug)
    : view_(kit::_newGrp()) {
    auto host = parent.lock();
    // Without a parent, or with one that has no tween group, the box gets a group of its own, so
    // destroy needs no null check.
    tweenGroup_ = host && host->tweenGroup() ? host->tweenGroup()->createSubTweenGroup() : TweenGroup::create();
    const auto* calendar = runningCalendar();
    auto bg = kit::_newImg(view_, mainImage("bg_lottery"));
    // The view's origin is the background's middle: a height of 400 gives top -200, and -top is
    // the bottom edge.
    const double top = -bg->height() / 2, left = -bg->width() / 2;

    kit::TextOption text;
    if (calendar) text.font = calendar->getThemeFont();
    text.text = raffleText("my_tickets");
    text.size = 12;
    text.maxWidth = 200;
    kit::Utils::createTextOption(view_.get(), text)->group()->setY(top + 20);

    auto infoBox = kit::_newGrp(view_);
    auto box = kit::_newImg(infoBox, mainImage("text_box"));
    text.text = raffleText("raffle_info");
    // The same option object serves both texts, so the title's width cap must go before the box's
    // own limits are set.
    text.maxWidth.reset();
    text.maxAreaWidth = box->width() - 30;
    text.maxHeight = box->height() - 20;
    kit::Utils::createTextOption(infoBox.get(), text);
    kit::_newImg(infoBox, mainImage("ico_exclamation"))->setX(-box->width() / 2);
    infoBox->setY(top + 60);

    engine::widgets::ScrollViewOptions options;
    options.left = left + 17;
    options.top = top + 100;
    options.width = bg->width() - 20;
    options.height = bg->height() - 100;
    // Room above the first row for the check badge on its ticket's top edge.
    options.topPadding = kCheckBadgeRoom;
    options.bottomPadding = 10;
    options.horizontalLocked = true;
    options.scrollBar = false;
    list_ = engine::widgets::ScrollView::create(view_.get(), options);
    kit::_newImg(view_, mainImage("bg_lottery_bottom"))->setY(-top);

    const auto* broadcast = calendar ? calendar->getBroadcast(broadcastSlug) : nullptr;
    // Shared, because the fill lambda runs again while scrolling, long after this constructor has
    // returned.
    auto tickets = std::make_shared<const std::vector<ScoredTicket>>(scoredTickets(broadcastSlug, readDrawn(broadcast)));
    const double width = options.width;
    // Two columns, odd places left; each row overlaps the one above by 5.
    slots_ = std::make_unique<TicketSlots>(
        list_, tickets->size(), kExtraSlots,
        [width](std::size_t index, double ticketWidth, double ticketHeight) {
            // The columns' centres end up one ticket width apart: width 300 and tickets of 120
            // give push 10 and centres 90 and 210. Indexes 2 and 3 both fall in row 1, whose
            // middle is at 70 for a height of 50.
            const std::size_t i = index + 1;
            const double push = (ticketWidth - width / 3) / 2;
            const bool leftColumn = i % 2 == 1;
            const double row = std::floor(static_cast<double>(i - 1) / 2);
            return engine::Point{leftColumn ? width / 3 - push : 2 * width / 3 + push,
                                 row * (ticketHeight - 5) + ticketHeight / 2};
        },
        [tickets](RaffleTicketComponent& slot, std::size_t i) {
            slot.update((*tickets)[i].numMatches, (*tickets)[i].numbers, true);
        });
}

const std::vector<std::shared_ptr<RaffleTicketComponent>>& RaffleListBox::boxTickets() const {
    static const std::vector<std::shared_ptr<RaffleTicketComponent>> kNone;
    return slots_ ? slots_->slots_ : kNone;
}

RaffleListBox::~RaffleListBox() { destroy(); }

void RaffleListBox::destroy() {
    // The destructor calls this again after an explicit call.
    if (destroyed_) return;
    destroyed_ = true;
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc
