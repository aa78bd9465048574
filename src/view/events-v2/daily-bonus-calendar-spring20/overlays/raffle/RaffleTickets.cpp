/*
 * Turns a broadcast's drawing and the player's ticket configs into scored, sorted tickets and
 * shows them as slots in a scroll view. Parsing comes first, then the comparison by position, and
 * only a complete drawing yields counts. TicketSlots makes and drops the slot components as its
 * row window asks, and SmallRaffleList rebuilds the whole set on each live update. The date badge
 * is independent of the tickets. A running calendar may be absent, in which case texts, font and
 * tickets fall back to plain defaults.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

namespace {

// Adding and removing the live update listener must use the same tag.
constexpr const char* kListenerTag = "smallRaffleList";
constexpr std::size_t kExtraSlotsOneColumn = 5;
// Slots made beyond the frame's edges, besides two frames' heights.
constexpr double kSlotsAround = 10;
constexpr double kDayY = 22;         // the day's middle below the badge's top edge
// Kept free across a label, so a long month stays off the badge's rim.
constexpr double kLabelMargin = 14;
// Kept free between the ticket list and the panel's bottom edge.
constexpr double kListFoot = 10;

// Symbol 3 gives "symbol_3", or "symbol_3_active" when highlighted.
std::string symbolImage(int id, bool active) {
    return themeImage("lotterie/raffle_ticket_symbols/symbol_" + std::to_string(id) + (active ? "_active" : ""));
}

std::string fontOf() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getThemeFont() : kit::TextOption().font;
}


}  // namespace

std::vector<int> ticketSymbols(const nlohmann::json& config) {
    // Dropped values leave no gap, so later symbols move up: 3, -1, 5 becomes 3, 5. getNumMatches
    // compares by these final positions.
    std::vector<int> numbers;
    if (!config.is_array()) return numbers;
    for (const auto& value : config) {
        // A symbol is a small index: a negative one or one past any list names no picture.
        const auto n = jsonvalues::toNumber(value);
        const auto id = n ? engine::json::wholeNumber(*n, -1, engine::json::range::kIndex, "raffle ticket:symbol") : -1;
        if (id >= 0) numbers.push_back(static_cast<int>(id));
    }
    return numbers;
}

std::string raffleText(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

// Both "3142" and the number 3142 give 3, 1, 4, 2. Text keeps a leading zero, so "0142" still
// counts as four symbols. Callers judge completeness by the size of the result alone.
std::vector<int> readDrawn(const BroadcastConfig* broadcast) {
    std::vector<int> drawn;
    if (!broadcast) return drawn;
    const auto& list = broadcast->drawn();
    // The empty check must come before the first entry is read.
    if (!list.is_array() || list.empty() || list[0].is_null()) return drawn;
    // A drawing sent as a number has its digits as symbols; a fraction or a
    // number below zero has none.
    if (list[0].is_number_float() || (list[0].is_number_integer() && list[0].get<std::int64_t>() < 0)) {
        // Refused as a whole before the digit loop, which would otherwise skip the sign or point
        // and keep the rest: -142 would pass as 1, 4, 2.
        engine::log::once(engine::log::Level::Warn, "dbc:drawn:" + broadcast->slug,
                          "dbc: the drawing of " + broadcast->slug + " is a number without digits only; nothing is drawn");
        return drawn;
    }
    // Other JSON values go through as their dumped text; true, for instance, has four letters,
    // passes the length check and yields no symbol.
    const std::string text = list[0].is_string() ? list[0].get<std::string>() : list[0].dump();
    // The plate has a place for each of the drawing's symbols: a longer value
    // is a broken drawing, refused with one line rather than drawn as
    // thousands of pictures.
    if (text.size() > kDrawnSymbols) {
        engine::log::once(engine::log::Level::Warn, "dbc:drawn:" + broadcast->slug,
                          "dbc: the drawing of " + broadcast->slug + " has " + std::to_string(text.size()) +
                              " characters, more than its " + std::to_string(kDrawnSymbols) + " places; nothing is drawn");
        return drawn;
    }
    for (const char c : text) {
        // A skipped character shortens the result, so "31x2" gives three symbols and the drawing
        // counts as incomplete.
        if (c < '0' || c > '9') {
            engine::log::once(engine::log::Level::Warn, "dbc:drawn symbol:" + broadcast->slug,
                              "dbc: a drawn symbol of " + broadcast->slug + " is no digit and was left out");
            continue;
        }
        drawn.push_back(c - '0');
    }
    return drawn;
}

int getNumMatches(const std::vector<int>& drawn, const std::vector<int>& ticket) {
    int count = 0;
    for (std::size_t i = 0; i < kDrawnSymbols; ++i) {
        // The first difference ends the count: 3, 1, 4, 2 against 3, 1, 5, 2 gives 2, although the
        // last symbols agree. The size checks come first, so short lists are never read past their
        // end.
        if (i >= drawn.size() || i >= ticket.size() || drawn[i] != ticket[i]) break;
        ++count;
    }
    return count;
}

std::vector<ScoredTicket>& sortTicketsByWinNumbers(std::vector<ScoredTicket>& tickets) {
    // The comparison has to stay strict; with >= equal tickets would break the ordering that
    // std::stable_sort requires.
    std::stable_sort(tickets.begin(), tickets.end(),
                     [](const ScoredTicket& a, const ScoredTicket& b) { return a.numMatches > b.numMatches; });
    return tickets;
}

std::vector<ScoredTicket> scoredTickets(const std::string& slug, const std::vector<int>& drawn) {
    std::vector<ScoredTicket> tickets;
    const auto* calendar = runningCalendar();
    if (!calendar) return tickets;
    // While symbols are still missing every count stays 0, so the stable sort leaves the
    // calendar's order untouched.
    const bool complete = drawn.size() == kDrawnSymbols;
    for (const auto& raffle : calendar->getRaffleTicketsByBroadcastSlug(slug)) {
        ScoredTicket ticket{ticketSymbols(*raffle.config), 0};
        if (complete) ticket.numMatches = getNumMatches(drawn, ticket.numbers);
        tickets.push_back(std::move(ticket));
    }
    return sortTicketsByWinNumbers(tickets);
}

std::shared_ptr<engine::Group> makeSymbolRow(int numMatches, const std::vector<int>& symbolIds) {
    auto row = kit::_newGrp();
    for (std::size_t i = 1; i <= symbolIds.size(); ++i) {
        // i counts from 1 to compare directly with the number of matches: with 2 matches the first
        // two symbols are active. For symbols 20 wide the step is 14, so they stand at 0, 14, 28
        // and 42.
        auto symbol = kit::_newImg(row, symbolImage(symbolIds[i - 1], static_cast<int>(i) <= numMatches));
        symbol->setX(static_cast<double>(i - 1) * (symbol->width() / 2 + 4));
    }
    return row;
}

// Starting as an empty slot means a background exists from the beginning, which code that measures
// a fresh component relies on.
RaffleTicketComponent::RaffleTicketComponent() : view_(kit::_newGrp()) { update(-1); }

void RaffleTicketComponent::update(int numMatches, const std::vector<int>& symbolIds, bool showCheckMark) {
    // The old pictures must leave the view before their pointers are dropped, or they would stay
    // visible beneath the new ones. Clearing everything also keeps row() and mark() null for an
    // empty slot.
    if (bg_) bg_->removeSelf();
    if (row_) row_->removeSelf();
    if (mark_) mark_->removeSelf();
    bg_.reset();
    row_.reset();
    mark_.reset();
    markName_.clear();
    const bool ticket = numMatches >= 0;
    // Two matches are the threshold for a win: -1 is an empty slot, 0 and 1 take the old art, 2
    // and more the active art. The mark below uses the same limit.
    bgName_ = numMatches >= 2 ? "ticket_active" : ticket ? "ticket_old" : "ticket_slot_main";
    bg_ = kit::_newImg(view_, themeImage("lotterie/lottery_main/" + bgName_));
    if (ticket) {
        bg_->setX(-4);
        bg_->setY(-3);
    }
    if (ticket && !symbolIds.empty()) {
        row_ = makeSymbolRow(numMatches, symbolIds);
        view_->insert(row_);
        row_->setX(-(bg_->width() - row_->width()) / 2 - 16);
    }
    if (ticket && showCheckMark) {
        markName_ = numMatches >= 2 ? "ico_check" : "ico_x";
        mark_ = kit::_newImg(view_, themeImage("lotterie/lottery_main/" + markName_));
        // On the corner, but within the ticket's width: a right-column
        // ticket ends at its list's clipped edge.
        mark_->setX(bg_->x() + bg_->width() / 2 - mark_->width() / 2);
        mark_->setY(bg_->y() - bg_->height() / 2);
    }
}

// Uses the default Look, so the past art is off.
BroadcastDate::BroadcastDate(const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time,
                             std::function<void()> onTap)
    : BroadcastDate(tweenGroup, time, std::move(onTap), Look{}) {}

BroadcastDate::BroadcastDate(const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time,
                             std::function<void()> onTap, const Look& look)
    : tweenGroup_(tweenGroup), view_(kit::_newGrp()) {
    auto content = kit::_newGrp();
    // A time equal to the server's counts as coming.
    past_ = look.pastArt && time < dataManager->getServerTime();
    // past_ tells which art is shown, not just the time: without look.pastArt it stays false even
    // for an earlier date.
    const std::string art = past_ ? "lotterie/lottery_main/navi_old_" : "lotterie/lottery_main/navi_new_";
    bg_ = kit::_newImg(content, themeImage(art + "default"));
    // Both backgrounds exist from the start, the active one transparent, so setState only has to
    // swap their alphas.
    bgActive_ = kit::_newImg(content, themeImage(art + "active"));
    bgActive_->setAlpha(0);
    const bool ahead = time >= dataManager->getServerTime();
    // Anchored at the top edge: the top stands at 0.
    bgActive_->setY(bgActive_->height() / 2);
    // Only the normal background is lowered for a coming date: a height of 60 puts its middle at
    // 32 with the default lift, while an active one of that height stays at 30.
    bg_->setY(bg_->height() / 2 + (ahead && !past_ ? look.comingLift : 0));
    const auto date = kit::Utils::timeToDateReadable(time);
    kit::TextOption text;
    text.font = fontOf();
    text.maxWidth = look.labelWidth.value_or(bg_->width()) - kLabelMargin;
    // "FFFFFF:CCCCCC" becomes a gradient from the first colour to the second; a text without a
    // colon is used as one colour.
    const auto colourOf = [](const std::string& colour) -> kit::ColorSpec {
        const auto split = colour.find(':');
        if (split == std::string::npos) return colour;
        return kit::Utils::gradient(colour.substr(0, split), colour.substr(split + 1));
    };
    if (look.showDay) {
        // The returned handle is kept for the badge's lifetime, so whatever the maker built lives
        // as long as the badge.
        day_ = look.showDay(*content, date.day);
    } else {
        text.text = date.day;
        text.size = look.daySize;
        text.color = colourOf(look.dayColour);
        auto shown = kit::Utils::createDropShadowText(text, look.shadow);
        content->insert(shown->group());
        shown->group()->setY(kDayY);
    }
    text.text = date.month;
    text.size = look.monthSize;
    text.color = colourOf(look.monthColour);
    // The default sizes 20 and 13 put the month at 22 + 0.6 * 33 = 41.8; sizes 14 and 10 would
    // give 36.4, so the lower limit of 40 applies.
    auto month = kit::Utils::createDropShadowText(text, look.shadow);
    content->insert(month->group());
    // Below the day however big the theme writes it.
    month->group()->setY(std::max(40.0, kDayY + 0.6 * (look.daySize + look.monthSize)));
    // Without a handler touch_ stays null, which is what tappable() reports, and the content goes
    // straight into the view.
    if (onTap) {
        auto button = kit::Interface::createTouchButton(view_.get(), content, std::move(onTap));
        touch_ = button.button;
    } else {
        view_->insert(content);
    }
}

std::unique_ptr<BroadcastDate> makeBroadcastDate(const std::shared_ptr<TweenGroup>& tweenGroup, std::int64_t time,
                                                 std::function<void()> onTap, const std::string& module) {
    // A registered maker takes precedence. The handler is moved on just one of the two paths, so
    // the fallback still receives it whole.
    if (const auto make = calendarModules().find<modules::BroadcastDateMake>(module)) {
        return make(tweenGroup, time, std::move(onTap));
    }
    return std::make_unique<BroadcastDate>(tweenGroup, time, std::move(onTap));
}

BroadcastDate::~BroadcastDate() {
    // touch_ is null for a badge without a handler.
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

void BroadcastDate::setState(bool active) {
    bgActive_->setAlpha(active ? 1 : 0);
    bg_->setAlpha(active ? 0 : 1);
}

// Measures one slot, works out every slot's vertical span and hands the spans to a row window,
// which then calls show and hide. The slot vector has its full size from the start, with null for
// each slot not made at present. With no slots or no list it stops early and window_ stays null.
TicketSlots::TicketSlots(const std::shared_ptr<engine::widgets::ScrollView>& list, std::size_t tickets,
                         std::size_t empty, Place place, Fill fill)
    : list_(list), tickets_(tickets), place_(std::move(place)), fill_(std::move(fill)) {
    const std::size_t count = tickets + empty;
    slots_.resize(count);
    if (count == 0 || !list_) return;
    {
        // An empty slot built just to be measured and dropped again. Its size must be known before
        // place_ is first called, and it also holds for slots that later show a ticket.
        const RaffleTicketComponent probe;
        width_ = probe.background()->width();
        height_ = probe.background()->height();
    }
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(count);
    double end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double y = place_(i, width_, height_).y;
        // place_ gives the slot's middle, so y 25 with height 50 covers 0 to 50. The end is a
        // maximum because place_ is free to put slots side by side or out of order.
        spans.push_back({y - height_ / 2, y + height_ / 2});
        end = std::max(end, y + height_ / 2);
    }
    // Set by hand, since the slots not yet made cannot stretch the content.
    list_->setScrollHeight(end);
    // A frame of 200 and slots of 50 give a margin of 400 + 500 = 900. The lower limit of 1 keeps
    // some margin even if the picture has no height. Both callbacks hold this, so the object must
    // stay at its address.
    window_ = engine::widgets::RowWindow::create(
        list_, {.around = 2 * std::max(0.0, list_->height()) + kSlotsAround * std::max(height_, 1.0),
                .show = [this](std::size_t i) {
                    auto slot = std::make_shared<RaffleTicketComponent>();
                    // Indexes from tickets_ on keep the empty look a new component starts with.
                    if (i < tickets_ && fill_) fill_(*slot, i);
                    const auto at = place_(i, width_, height_);
                    slot->view()->setPosition(at.x, at.y);
                    list_->insert(slot->view());
                    slots_[i] = std::move(slot);
                },
                .hide = [this](std::size_t i) {
                    // The view must leave the list before the component is dropped.
                    if (slots_[i]) slots_[i]->view()->removeSelf();
                    slots_[i].reset();
                }});
    // Comes last, because show needs the sizes, the places and the slot vector ready.
    window_->setRows(std::move(spans));
}

TicketSlots::~TicketSlots() {
    // The callbacks use slots_ and list_, so the window is cleared while those members still
    // exist.
    if (window_) window_->clear();
}

std::unique_ptr<TicketSlots> fillOneColumn(const std::shared_ptr<engine::widgets::ScrollView>& list,
                                           const std::string& slug, double listWidth) {
    const auto* calendar = runningCalendar();
    const auto drawn = readDrawn(calendar ? calendar->getBroadcast(slug) : nullptr);
    const bool complete = drawn.size() == kDrawnSymbols;
    // Empties the list from its last child backwards. The slots of an earlier fill should be
    // released before this call, as SmallRaffleList::fill does.
    auto& content = *list->content();
    while (content.numChildren() > 0) content.child(content.numChildren() - 1)->removeSelf();
    auto tickets = std::make_shared<const std::vector<ScoredTicket>>(scoredTickets(slug, drawn));
    return std::make_unique<TicketSlots>(
        list, tickets->size(), kExtraSlotsOneColumn,
        [listWidth](std::size_t i, double, double height) {
            // Rows follow without overlap: index 2 with height 50 has its middle at 125.
            return engine::Point{listWidth / 2, static_cast<double>(i) * height + height / 2};
        },
        [tickets, complete](RaffleTicketComponent& slot, std::size_t i) {
            const auto& ticket = (*tickets)[i];
            if (complete) {
                slot.update(ticket.numMatches, ticket.numbers, true);
            } else {
                // Passing the full count of 4 lights up every symbol and picks the active
                // background. The ticket's own count is 0 at this point and would make it look
                // lost.
                slot.update(static_cast<int>(kDrawnSymbols), ticket.numbers);
            }
        });
}

SmallRaffleList::SmallRaffleList(std::weak_ptr<SubViewOpener> parent, std::string broadcastSlug)
    : slug_(std::move(broadcastSlug)), view_(kit::_newGrp()) {
    auto host = parent.lock();
    tweenGroup_ = host && host->tweenGroup() ? host->tweenGroup()->createSubTweenGroup() : TweenGroup::create();
    auto* calendar = runningCalendar();
    auto bg = kit::_newImg(view_, themeImage("lotterie/lottery_main/bg_winner"));
    const double top = -bg->height() / 2;
    // Tickets can be bought only before the broadcast starts. Without the button the title moves
    // down by 4 and the list starts at top + 34 instead of top + 90.
    const bool noBuy = calendar && (calendar->isBroadcastEnded(slug_) || calendar->isBroadcastRunning(slug_));
    const double grow = noBuy ? 30 : 0;

    kit::TextOption text;
    text.font = fontOf();
    text.text = raffleText("my_tickets");
    text.size = 12;
    text.maxWidth = bg->width() - 60;
    const std::string glow = calendar ? calendar->edition().theme.glow() : "#ac21bc";
    auto title = kit::Utils::createGlowTextOption(text, "#ffffff", glow);
    view_->insert(title->group());
    title->group()->setY(top + 20 + (noBuy ? 4 : 0));

    if (!noBuy) {
        text.text = raffleText("buy_ticket");
        text.size = 16;
        // The option object is reused from text to text, so the title's width limit has to be
        // lifted here.
        text.maxWidth.reset();
        auto label = kit::Utils::createTextOption(view_.get(), text);
        label->group()->setY(top + 40);
        auto content = kit::_newGrp();
        kit::_newImg(content, themeImage("lotterie/lottery_main/btn_buy_raffle"));
        // The cast drops any fraction of the price; without a calendar it shows 0.
        text.text = std::to_string(static_cast<long long>(calendar ? calendar->getNewTicketCost(slug_) : 0));
        text.size = 14;
        text.maxWidth = 60;
        text.color = "ffd344";
        // The price ends left of the middle and the currency icon starts right
        // of it, so neither hides the other.
        text.anchorX = 1;
        text.x = -2;
        kit::Utils::createTextOption(content.get(), text);
        auto icon = kit::_newImg(content, themeImage("ico_currency"));
        icon->setScale(0.8, 0.8);
        icon->setX(2 + icon->width() * 0.8 / 2);
        // Holds the parent weakly and a copy of the slug, so a tap after the parent is gone does
        // nothing.
        auto button = kit::Interface::createTouchButton(view_.get(), content, [parent, slug = slug_] {
            if (auto h = parent.lock()) h->showOverlay("buyraffleticket", {{"broadcast", slug}});
        });
        buyButton_ = button.view;
        buyButton_->setName("raffle.buy");
        buyTouch_ = button.button;
        buyButton_->setY(top + 65);
    }

    engine::widgets::ScrollViewOptions options;
    listWidth_ = bg->width() - 30;
    options.width = listWidth_;
    options.left = -bg->width() / 2 + 8;
    // Without the buy button the list starts right under the title.
    options.top = top + 90 - grow - (noBuy ? 26 : 0);
    // As many whole rows as fit above the frame's foot: a row cut in half
    // by the list's edge reads as a broken ticket, not as more below.
    const double rowHeight = RaffleTicketComponent().background()->height();
    // With the button, a frame 400 high has the list top at -110, which leaves 286. Rows of 50 fit
    // five times, so the list becomes 14 + 250 = 264 high. At least one row is kept, and a picture
    // without height falls back to the frame's own size.
    const double room = bg->height() / 2 - kListFoot - *options.top - kCheckBadgeRoom;
    const double rows = rowHeight > 0 ? std::max(1.0, std::floor(room / rowHeight)) : 0;
    options.height = rowHeight > 0 ? kCheckBadgeRoom + rows * rowHeight : bg->height() - 100 + grow;
    // More than the margin of 10 the rows need, so a decided first ticket's
    // mark is not cut flat by the list's top edge.
    options.topPadding = kCheckBadgeRoom;
    options.bottomPadding = 10;
    options.horizontalLocked = true;
    options.scrollBar = false;
    list_ = engine::widgets::ScrollView::create(view_.get(), options);
    // The list must exist before the first fill, and the listener then repeats it on each update.
    // The callback holds this, so destroy has to remove it.
    fill();
    if (calendar) calendar->addLiveRaffleUpdateListener(kListenerTag, [this] { fill(); });
}

SmallRaffleList::~SmallRaffleList() { destroy(); }

void SmallRaffleList::fill() {
    // Releases the old slots first; a plain assignment would build the new ones while the old
    // window is still attached to the same list.
    slots_.reset();
    slots_ = fillOneColumn(list_, slug_, listWidth_);
}

const std::vector<std::shared_ptr<RaffleTicketComponent>>& SmallRaffleList::smallListTickets() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::shared_ptr<RaffleTicketComponent>> kNone;
    return slots_ ? slots_->slots_ : kNone;
}

void SmallRaffleList::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // The listener goes before the view is taken down, so no later update can refill a destroyed
    // list.
    if (auto* calendar = runningCalendar()) calendar->removeLiveRaffleUpdateListener(kListenerTag);
    if (buyTouch_) buyTouch_->destroy();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc
