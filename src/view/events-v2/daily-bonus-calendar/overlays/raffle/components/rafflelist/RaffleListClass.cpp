/*
 * Builds the box of the player's tickets for one broadcast: an optional buy row, the tickets, then
 * empty slots, all in one scroll view. TicketListLook holds what differs by theme and is read by
 * the box, the buy row and each ticket. The box measures one ticket, derives all row positions
 * from it and lets a RowWindow make and drop rows through two callbacks as they near or leave the
 * frame. The order matters: slots are placed and the content measured before the window receives
 * its row spans.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc::classic {

namespace {

// The first value counts only when there is neither a buy row nor a ticket: with a slot step of 60
// the first empty slot then stands at -26.5 + 60 = 33.5.
constexpr double kFirstRowCentre = -26.5, kFirstTopOffset = 3;
constexpr double kSymbolStep = 37, kDigitStep = 20, kNumberStep = 23.4;
// A decided xmas18 ticket stacks a small mark over each number inside its
// 36 high plate: the mark in the upper half, clear of the plate's top rim,
// the number moved into the lower.
constexpr double kMarkY = -6.5, kMarkScale = 0.5, kMarkedNumberY = 7;
constexpr const char* kDecidedColour = "775072";
// Ticket rows made beyond the frame's edges, besides two frames' heights.
constexpr double kRowsAround = 10;

std::string mainImage(const std::string& name) { return themeImage("lotterie/lottery_main/" + name); }

// Values are compared as JSON, so 7 equals 7.0 but not the text "7". Anything other than an array
// matches nothing.
bool inMatches(const nlohmann::json& value, const nlohmann::json& matches) {
    if (!matches.is_array()) return false;
    for (const auto& match : matches) {
        if (match == value) return true;
    }
    return false;
}

}  // namespace

// A theme not named here keeps the struct's default values and only has its name filled in.
TicketListLook TicketListLook::of(const std::string& theme) {
    TicketListLook look;
    look.theme = theme;
    if (theme == "summer19") {
        look.values = 5;
        look.row = Row::Digits;
        look.title = TitleStyle::Plain;
        look.scrollLess = 58;
        look.padding = -2;
        look.buyRowLower = 0;
        look.buyLabelSize = 16;
        look.buyLabelShadow = false;
        look.slotStepWithPadding = false;
    } else if (theme == "xmas18") {
        look.values = 6;
        look.row = Row::Numbers;
        look.title = TitleStyle::Outlined;
        look.scrollTop = 43;
        look.scrollLess = 58;
        look.faderLift = 10;
        look.padding = -2;
        look.buyWhileRunning = true;
        look.buyRowLower = 0;
        look.wonIsDecided = false;
        look.slotStepWithPadding = false;
    }
    return look;
}

std::optional<long long> ticketValue(const nlohmann::json& value) {
    // A ticket's number has at most 15 digits and no sign; anything else is no number.
    if (value.is_number_integer()) {
        const auto n = engine::json::inRange(value.get<std::int64_t>(), -1, engine::json::range::kAmount);
        return n < 0 ? std::nullopt : std::optional<long long>(n);
    }
    if (value.is_number_unsigned()) return std::nullopt;
    // Only floats without a fraction count: 7.0 is read as 7, while 7.5 falls through to no value.
    if (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>()) {
        const auto n = engine::json::wholeNumber(value.get<double>(), -1, engine::json::range::kAmount);
        return n < 0 ? std::nullopt : std::optional<long long>(n);
    }
    // At most nine digits and nothing but digits, so stoll can neither overflow nor throw. "007"
    // gives 7; an empty text, "-3" and "1234567890" give no value.
    if (value.is_string() && !value.get<std::string>().empty() && value.get<std::string>().size() < 10 &&
        value.get<std::string>().find_first_not_of("0123456789") == std::string::npos) {
        return std::stoll(value.get<std::string>());
    }
    return std::nullopt;
}

BuyTicket::BuyTicket(const TicketListLook& look, const BroadcastConfig& broadcast, std::function<void()> onTap) {
    const auto* calendar = runningCalendar();
    auto content = kit::_newGrp();
    auto art = kit::_newImg(content, mainImage("btn_buyticket_" + kit::_locale()));
    // Read once, when the row is built; a later change of the cost does not reach this label.
    // Without a calendar it shows 0.
    cost_ = std::to_string(static_cast<long long>(calendar ? calendar->getNewTicketCost(broadcast.slug) : 0));
    kit::TextOption label{.text = cost_, .size = look.buyLabelSize, .color = "FFFFFF"};
    if (calendar) label.font = calendar->getThemeFont();
    // The cost is centred in the right half of the picture: art 160 wide puts it at x 40 with 70
    // to fill, which leaves 5 free on either side.
    label.x = art->width() / 4;
    label.maxWidth = art->width() / 2 - 10;
    if (look.buyLabelShadow) label.shadowColor = "#F3540B";
    kit::Utils::createTextOption(content.get(), label);
    auto button = kit::Interface::createTouchButton(nullptr, content, std::move(onTap));
    view_ = button.view;
    touch_ = button.button;
    view_->setName("raffle.buy");
}

BuyTicket::~BuyTicket() {
    if (touch_) touch_->destroy();
}

// The ticket's config must be set. Its matches are read only when the ticket is decided, so an
// open ticket is never drawn as winning.
RaffleListTicket::RaffleListTicket(const TicketListLook& look, const Raffle& ticket, bool decided)
    : view_(kit::_newGrp()), decided_(decided) {
    const auto& values = *ticket.config;
    // Surplus values are cut off. Missing ones leave their places on the right empty, because the
    // spacing below follows look.values and not count.
    const std::size_t count = values.is_array() ? std::min(values.size(), look.values) : 0;
    for (std::size_t i = 0; i < count && decided; ++i) {
        // A single match makes the whole ticket a winning one.
        if (inMatches(values[i], *ticket.matches)) winning_ = true;
    }
    // Halloween draws symbols, the others numbers; a decided xmas18 ticket
    // is always the old one, its marks tell each number.
    if (look.row == TicketListLook::Row::Numbers) {
        background_ = decided ? "ticket_old" : "ticket_active";
    } else {
        background_ = !decided ? "ticket_active" : winning_ ? "ticket_active_win" : "ticket_old";
    }
    auto bg = kit::_newImg(view_, mainImage(background_));
    const double step = look.row == TicketListLook::Row::Symbols  ? kSymbolStep
                        : look.row == TicketListLook::Row::Digits ? kDigitStep
                                                                  : kNumberStep;
    // Centres the row on the plate: five digits 20 apart start at -40 and end at 40, six numbers
    // 23.4 apart run from -58.5 to 58.5.
    const double first = -step * (static_cast<double>(look.values) - 1) / 2;
    numberColour_ = decided ? kDecidedColour : "000000";
    for (std::size_t i = 0; i < count; ++i) {
        const double x = first + step * static_cast<double>(i);
        const auto value = ticketValue(values[i]);
        if (look.row == TicketListLook::Row::Symbols) {
            // Values count from 0 and pictures from 1, so 0 shows symbol_1 and 8 shows symbol_9. A
            // value left out leaves a gap, since x comes from the index.
            if (!value || *value < 0 || *value > 8) {
                engine::log::info("dbc: a ticket symbol outside 0 to 8 is left out");
                continue;
            }
            picture("raffle_ticket_symbols/symbol_" + std::to_string(*value + 1) + (winning_ ? "_active" : ""), x);
            continue;
        }
        // An unreadable value is written as an empty text, so numbers_ keeps one entry for each
        // place.
        const std::string text = value ? std::to_string(*value) : std::string();
        const bool marked = look.row == TicketListLook::Row::Numbers && decided;
        write(text, x, look.row == TicketListLook::Row::Digits ? 20 : 15, marked ? kMarkedNumberY : 0);
        if (marked) {
            picture(inMatches(values[i], *ticket.matches) ? "lottery_main/ico_check" : "lottery_main/ico_x", x, kMarkY)
                ->setScale(kMarkScale, kMarkScale);
        }
    }
    if (look.row == TicketListLook::Row::Digits) {
        const std::string mark = !decided ? "ico_pending" : winning_ ? "ico_check" : "ico_x";
        auto shown = picture("lottery_main/" + mark, 0);
        // Placed only now because the picture's width is needed: on a plate 200 wide a mark 20
        // wide goes to 86 and ends 4 short of the right edge.
        shown->setX(bg->width() / 2 - shown->width() / 2 - 4);
    }
}

std::shared_ptr<engine::DisplayObject> RaffleListTicket::picture(const std::string& name, double x, double y) {
    pictures_.push_back(name);
    auto shown = kit::_newImg(view_, themeImage("lotterie/" + name));
    shown->setPosition(x, y);
    return shown;
}

void RaffleListTicket::write(const std::string& text, double x, double size, double y) {
    numbers_.push_back(text);
    kit::TextOption option{.text = text, .size = size, .font = FontManager().bold(), .color = numberColour_, .x = x, .y = y};
    if (!decided_) option.shadowColor = "FFFFFF";
    kit::Utils::createTextOption(view_.get(), option);
}

RaffleListBox::RaffleListBox(std::weak_ptr<SubViewOpener> parent, const std::string& broadcastSlug)
    : view_(kit::_newGrp()) {
    auto host = parent.lock();
    // A group of its own lets destroy cancel this box's tweens without touching the page's others.
    tweenGroup_ = host && host->tweenGroup() ? host->tweenGroup()->createSubTweenGroup() : TweenGroup::create();
    const auto* calendar = runningCalendar();
    look_ = TicketListLook::of(calendar ? calendar->getTheme() : std::string());
    auto bg = kit::_newImg(view_, mainImage("bg_lottery"));
    // Positions count from the box's centre. For a box 300 high top is -150, and the xmas18 frame
    // runs from -107 to 135, 15 above the lower edge.
    const double top = -bg->height() / 2, left = -bg->width() / 2;
    auto title = raffleTitle(raffleText("my_tickets"), look_.title, bg->width());
    view_->insert(title->group());
    title->group()->setY(top + 20);

    engine::widgets::ScrollViewOptions options;
    options.left = left + 10;
    options.top = top + look_.scrollTop;
    options.width = bg->width() - 20;
    options.height = bg->height() - look_.scrollLess;
    options.bottomPadding = 10;
    options.horizontalLocked = true;
    options.scrollBar = false;
    scrollView_ = engine::widgets::ScrollView::create(view_.get(), options);
    auto fader = kit::_newImg(view_, mainImage("bg_lottery_bottom"));
    fader->setY(-top - look_.faderLift - fader->height() / 2);

    const auto* broadcast = calendar ? calendar->getBroadcast(broadcastSlug) : nullptr;
    // The box then stays with its title and an empty scroll view. Past this point calendar cannot
    // be null, because a broadcast comes only from it.
    if (!broadcast) {
        engine::log::warn("dbc: the ticket list names no broadcast \"" + broadcastSlug + "\"");
        return;
    }
    const double centreX = options.width / 2;
    double lastCentre = kFirstRowCentre, topOffset = kFirstTopOffset;
    // An ended broadcast sells nothing; a running one sells only where the look has
    // buyWhileRunning.
    const bool onSale = !calendar->isBroadcastEnded(broadcastSlug) &&
                        (look_.buyWhileRunning || !calendar->isBroadcastRunning(broadcastSlug));
    if (onSale) {
        std::weak_ptr<SubViewOpener> owner = parent;
        buyRow_ = std::make_unique<BuyTicket>(look_, *broadcast, [owner, broadcastSlug] {
            if (auto h = owner.lock()) h->showOverlay("buyraffleticket", {{"broadcast", broadcastSlug}});
        });
        scrollView_->content()->insert(buyRow_->view());
        const double height = buyRow_->view()->height();
        buyRow_->view()->setPosition(centreX, height / 2 + look_.buyRowLower);
        // The tickets start below the buy row: a row 50 high moves the offset from 3 to 53.
        // Without tickets the empty slots follow the buy row's centre instead.
        topOffset += height;
        lastCentre = height / 2;
    }
    // The server's order, whatever the status.
    tickets_ = calendar->getRaffleTicketsByBroadcastSlug(broadcastSlug);
    // rows_ runs parallel to tickets_; a null entry is a ticket whose row is not made at the
    // moment.
    rows_.resize(tickets_.size());
    if (!tickets_.empty()) {
        // Every ticket's art has the first one's height; the rows are placed
        // by it and made only near the frame.
        rows_[0] = makeTicket(0);
        rowHeight_ = rows_[0]->view()->height();
        const double step = rowHeight_ + look_.padding;
        // With rows 60 high, a padding of -2 and no buy row, the first centre is 33, the step 58
        // and the third centre 149.
        firstCentre_ = rowHeight_ / 2 + topOffset;
        lastCentre = static_cast<double>(tickets_.size() - 1) * step + firstCentre_;
        // This row served only for measuring; the window makes it again through show.
        rows_[0].reset();
        // The callbacks use this and window_, so no row may be shown before window_ is assigned;
        // the spans follow at the end of the constructor. A frame 200 high with a step of 58 gives
        // a margin of 400 + 580 = 980.
        window_ = engine::widgets::RowWindow::create(
            scrollView_, {.around = 2 * std::max(0.0, options.height) + kRowsAround * std::max(step, 1.0),
                          .show = [this, centreX, step](std::size_t i) {
                              rows_[i] = makeTicket(i);
                              rows_[i]->view()->setPosition(centreX, static_cast<double>(i) * step + firstCentre_);
                              // Rows can overlap when the padding is negative, so a new one has to
                              // take its place by index among those present. The lookup answers
                              // null for rows that are not made.
                              window_->insertInOrder(i, rows_[i]->view(), [this](std::size_t k) -> const engine::DisplayObject* {
                                  return rows_[k] ? rows_[k]->view().get() : nullptr;
                              });
                          },
                          .hide = [this](std::size_t i) {
                              // The view leaves the content before the row is dropped, and the
                              // null left in rows_ tells the lookup above to pass it over.
                              if (rows_[i]) rows_[i]->view()->removeSelf();
                              rows_[i].reset();
                          }});
    }
    for (std::size_t i = 1; i <= kEmptySlots; ++i) {
        auto slot = kit::_newImg(scrollView_->content(), mainImage("ticket_slot_main"));
        const double step = slot->height() + (look_.slotStepWithPadding ? look_.padding : 0);
        // Counting starts at 1 because lastCentre belongs to the last ticket or the buy row: 149
        // with a slot step of 50 gives 199, then 249.
        slot->setPosition(centreX, lastCentre + static_cast<double>(i) * step);
        // The step may be shorter than a row: the first slot tucks under the
        // last ticket or the buy row, whose rims stay whole.
        slot->toBack();
        slots_.push_back(std::move(slot));
    }
    // The empty slots end the list, so the content measures as with every row made.
    scrollView_->measureContent();
    if (window_) {
        std::vector<engine::widgets::RowSpan> spans;
        spans.reserve(tickets_.size());
        const double step = rowHeight_ + look_.padding;
        for (std::size_t i = 0; i < tickets_.size(); ++i) {
            // Must stay the same formula as in show, or the window would make rows for the wrong
            // part of the list. Rows 60 high at a step of 58 give spans of 3 to 63 and 61 to 121.
            const double centre = static_cast<double>(i) * step + firstCentre_;
            spans.push_back({centre - rowHeight_ / 2, centre + rowHeight_ / 2});
        }
        window_->setRows(std::move(spans));
    }
}

std::unique_ptr<RaffleListTicket> RaffleListBox::makeTicket(std::size_t index) const {
    const auto& ticket = tickets_[index];
    // An expired ticket is decided in every theme, a won one only where wonIsDecided is set;
    // xmas18 switches that off and draws its won tickets as still active, without marks.
    const bool decided = ticket.status == RaffleTicketStatus::EXPIRED ||
                         (look_.wonIsDecided && ticket.status == RaffleTicketStatus::WON);
    return std::make_unique<RaffleListTicket>(look_, ticket, decided);
}

RaffleListBox::~RaffleListBox() { destroy(); }

void RaffleListBox::destroy() {
    // The destructor calls this again after an explicit destroy, and the flag makes the second
    // call do nothing.
    if (destroyed_) return;
    destroyed_ = true;
    // The window goes first, while the rows and the scroll content its hide callback works on
    // still exist.
    if (window_) window_->clear();
    window_.reset();
    buyRow_.reset();
    tweenGroup_->cancelAll();
    view_->removeSelf();
}

}  // namespace dbc::classic
