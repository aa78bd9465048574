#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/BuyTicketOverlayClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/MessageLayer.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using nlohmann::json;

namespace dbc {

namespace {

// How far the star's middle stands in from the popup's right edge, and how
// far below the popup's middle: wholly inside the frame, right of the ticket
// and its texts and above the confirm button. For a star inside the upper
// corner, its gap to the edges.
constexpr double kDecoSideInset = 30, kDecoBelowMiddle = 20, kDecoMargin = 4;
// The headline's band at the popup's top, which a star beside the ticket keeps below.
constexpr double kDecoUnderHeadline = 45;

// The headline's middle and the date badge's top below the popup's top
// edge, and the badge's gap to the popup's left edge.
constexpr double kHeadlineY = 19, kBadgeTop = 33, kBadgeInset = 6;

}  // namespace

namespace {

void play(const std::string& sound) {
    if (auto* calendar = runningCalendar()) calendar->playSound(sound);
}

std::string priceText(double price) {
    return std::to_string(engine::json::wholeNumber(price, 0, engine::json::range::kAmount, "dbc:ticket price"));
}

}  // namespace

namespace {

BuyTicketOverlay::Look withGround(std::string costGround) {
    BuyTicketOverlay::Look look;
    look.costGround = std::move(costGround);
    return look;
}

}  // namespace

BuyTicketOverlay::BuyTicketOverlay(std::weak_ptr<CalendarHost> main, const json& params, std::string costGround)
    : BuyTicketOverlay(std::move(main), params, withGround(std::move(costGround))) {}

BuyTicketOverlay::BuyTicketOverlay(std::weak_ptr<CalendarHost> main, const json& params, Look look)
    : CalendarSubView(std::move(main), params),
      look_(std::move(look)),
      slug_(engine::json::getString(this->params(), "broadcast", {}, "buy-ticket view")) {
    bg_ = kit::_newImg(view(), themeImage(look_.background));
    // Its bottom clears the wallets' row below it even while it pops in.
    view()->setY(-look_.lift);
    if (look_.decorate) {
        look_.decorate(*this, *bg_);
    } else if (auto make = calendarModules().find<modules::LayerDecoMake>("components.theme.LayerDeco")) {
        if (auto deco = make(tweenGroup(), 0.9)) {
            view()->insert(deco);
            // Beside the buttons rather than behind them; the page swallows
            // touches over all it draws.
            if (look_.decoBesideTicket) {
                deco->setPosition(bg_->width() / 2 - deco->width() / 2 - kDecoMargin,
                                  -bg_->height() / 2 + kDecoUnderHeadline + deco->height() / 2);
            } else {
                deco->setPosition(bg_->width() / 2 - kDecoSideInset, kDecoBelowMiddle);
            }
        }
    }
    showBuyUI();
}

BuyTicketOverlay::~BuyTicketOverlay() { destroy(); }

void BuyTicketOverlay::showBuyUI() {
    const auto* calendar = runningCalendar();
    if (!calendar) return engine::log::warn("dbc: the buy-ticket view opened without a running calendar");
    const auto* broadcast = calendar->getBroadcast(slug_);
    if (!broadcast) engine::log::warn("dbc: the buy-ticket view names no known broadcast \"" + slug_ + "\"");
    play(look_.openSound);
    const double top = -bg_->height() / 2;
    const double price = calendar->getNewTicketCost(slug_);
    const auto start = broadcast ? engine::json::wholeNumber(broadcast->start) : 0;

    auto ticket = kit::_newImg(view(), themeImage(look_.ticketIcon));
    ticket->setY(top + bg_->height() / 4);

    auto priceGroup = kit::_newGrp(view());
    if (!look_.costGround.empty()) costPlate_ = kit::_newImg(priceGroup, themeImage(look_.costGround));
    kit::_newImg(priceGroup, themeImage(look_.currencyIcon))->setX(-18);
    kit::TextOption text;
    text.font = calendar->getThemeFont();
    text.text = priceText(price);
    text.size = 20;
    text.color = "ffffff";
    text.align = "left";
    text.anchorX = 0;
    kit::Utils::createTextOption(priceGroup.get(), text);
    priceGroup->setY(top + bg_->height() / 2 - 15);

    text = {};
    text.font = FontManager().bold();
    text.size = 11;
    text.maxAreaWidth = 170;
    text.shadowColor = "562146";
    const std::string fill = look_.amountInText
                                 ? calendar->getLocaText("fill_another_ticket", {{"amount", priceText(price)}})
                                 : calendar->getLocaText("fill_another_ticket");
    text.text = fill + "\n" + calendar->getLocaText("valid_on") + " " + kit::Utils::timeToDateReadable(start).readable;
    text.color = "fcfbfc";
    auto explanation = look_.glowingText
                           ? kit::Utils::createGlowTextOption(text, "#fcfbfc", calendar->edition().theme.glow())
                           : kit::Utils::createTextOption(nullptr, text);
    view()->insert(explanation->group());
    explanation->group()->setY(top + bg_->height() / 2 + 20);

    date_ = makeBroadcastDate(tweenGroup(), start, {}, look_.badgeModule);
    view()->insert(date_->view());
    // Inside the popup's upper left corner, below the headline and left of
    // the ticket: nothing of it hangs over the side panel the popup lies on.
    const double badgeWidth = date_->bg() ? date_->bg()->width() : 0;
    date_->view()->setPosition(-bg_->width() / 2 + badgeWidth / 2 + kBadgeInset, top + kBadgeTop);
    // Without a star beside it, the ticket and its price stand in the middle
    // of the room the badge leaves on their right, so that room is not empty.
    if (!look_.decoBesideTicket) {
        const double room = (badgeWidth + kBadgeInset) / 2;
        ticket->setX(room);
        priceGroup->setX(room);
    }
    kit::Anim::rotaShake(date_->view());

    text = {};
    text.font = calendar->getThemeFont();
    text.text = calendar->getLocaText("want_to_buy_ticket");
    text.size = look_.headlineSize;
    // Above the ticket and the date badge.
    text.maxWidth = bg_->width() - 30;
    text.color = "FFFFFF";
    std::shared_ptr<engine::Group> headline;
    std::shared_ptr<kit::TextObject> title;
    switch (look_.headline) {
        case Look::Headline::Bordered:
            title = kit::Utils::createBorderTextOption(text, "FFFFFF", "F329C2", 1, 0.75);
            break;
        case Look::Headline::Glowing:
            title = kit::Utils::createGlowTextOption(text, "#FFFFFF", calendar->edition().theme.glow());
            break;
        case Look::Headline::Plain:
            title = kit::Utils::createTextOption(nullptr, text);
            break;
        case Look::Headline::Banner: {
            // On the banner, in the theme's headline colours.
            headline = kit::_newGrp();
            auto banner = kit::_newImg(headline, themeImage("headline_banner_layer"));
            // The banner stands above the panel and the date badge: the
            // headline has the banner's width.
            if (banner && banner->width() > 0) text.maxWidth = banner->width() - 30;
            const auto colour = calendar->getThemeValue("headlineColor");
            if (colour.is_string()) text.color = colour.get<std::string>();
            const auto shadow = calendar->getThemeValue("headlineShadowColor");
            if (shadow.is_string()) text.shadowColor = shadow.get<std::string>();
            title = kit::Utils::createTextOption(headline.get(), text);
            break;
        }
    }
    if (!headline) headline = title->group();
    view()->insert(headline);
    headline->setY(look_.headline == Look::Headline::Banner ? top : top + kHeadlineY);
    kit::Anim::bounce(headline, 1.5);

    auto& registry = calendarModules();
    auto makeNo = registry.find<modules::ThemedButtonMake>("components.theme.AlternativeButtonClass");
    auto makeYes = registry.find<modules::ThemedButtonMake>("components.theme.ConfirmButtonClass");
    if (makeNo) no_ = makeNo(tweenGroup(), view().get(), calendar->getLocaText("no_message"), [this] { onNo(); }, {}, {});
    if (makeYes) {
        yes_ = makeYes(tweenGroup(), view().get(), calendar->getLocaText("yes_message"), [this] { onYes(); }, {}, {});
    }
    if (no_) no_->view()->setName("raffle.buy.no");
    if (yes_) yes_->view()->setName("raffle.buy.yes");
    for (const auto& [button, x] : {std::pair{no_, -70.0}, std::pair{yes_, 70.0}}) {
        if (!button) continue;
        button->view()->setPosition(x, -top - 35);
        kit::Anim::bounce(button->view(), 1.5);
    }
}

void BuyTicketOverlay::backToRaffle() {
    if (auto main = host()) main->showOverlay("raffle", {{"broadcast", slug_}});
}

void BuyTicketOverlay::onNo() {
    if (!destroyed_) backToRaffle();
}

void BuyTicketOverlay::showLayer(std::optional<std::string> title, const std::string& text,
                                 std::function<void()> onUnderstood) {
    auto make = calendarModules().find<modules::LayerMake>(look_.layerModule);
    if (!make) return engine::log::warn("dbc: no info layer is registered for the buy-ticket view");
    if (layer_) layer_->destroy();
    LayerContent content;
    content.title = std::move(title);
    content.subTitle = text;
    content.confirmText = raffleText("understood");
    content.onConfirm = std::move(onUnderstood);
    content.darkener = true;
    layer_ = make(tweenGroup(), std::move(content));
    if (!layer_) return;
    layer_->coverPage(*view());
    if (layer_->confirmButton()) layer_->confirmButton()->view()->setName("raffle.buy.understood");
}

void BuyTicketOverlay::onYes() {
    auto* calendar = runningCalendar();
    if (destroyed_ || booking_ || !calendar) return;
    // A balance equal to the price is not enough for a ticket.
    if (calendar->getNewTicketCost(slug_) >= calendar->getStarCount()) {
        play(look_.notEnoughSound);
        // The layer is this view's own and never outlives it.
        showLayer(raffleText(look_.notEnoughTitle), raffleText("play_slots_and_win"), [this] { backToRaffle(); });
        return;
    }
    if (!look_.sheetOption.empty()) {
        // The numbers are chosen on the sheet, which books.
        play(look_.sheetSound);
        if (auto main = host()) main->showOverlay(look_.sheetOption, {{"broadcast", slug_}});
        return;
    }
    booking_ = true;
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    calendar->bookNewRaffle(
        "broadcast", std::nullopt, slug_, json::array(), [weak](const json& result, const std::string& message) {
            auto self = std::static_pointer_cast<BuyTicketOverlay>(weak.lock());
            if (!self || self->destroyed_) return;
            self->booking_ = false;
            const bool ok = result.is_object() || (result.is_boolean() && result.get<bool>());
            if (ok) {
                play("jingle_zum_start_der_karte");
                return self->backToRaffle();
            }
            // A failure without a message leaves the page as it is.
            if (message.empty()) return;
            play("announcement");
            self->showLayer(std::nullopt, message, {});
        });
}

void BuyTicketOverlay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (layer_) layer_->destroy();
    if (yes_) yes_->destroy();
    if (no_) no_->destroy();
    date_.reset();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makeBuyTicketOverlay(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<BuyTicketOverlay>(std::move(main), params);
}

std::shared_ptr<CalendarSubView> makeBuyTicketOverlayWith(std::weak_ptr<CalendarHost> main, const json& params,
                                                          std::string costGround) {
    return CalendarSubView::make<BuyTicketOverlay>(std::move(main), params, std::move(costGround));
}

std::shared_ptr<CalendarSubView> makeBuyTicketOverlayWith(std::weak_ptr<CalendarHost> main, const json& params,
                                                          BuyTicketOverlay::Look look) {
    return CalendarSubView::make<BuyTicketOverlay>(std::move(main), params, std::move(look));
}

}  // namespace dbc
