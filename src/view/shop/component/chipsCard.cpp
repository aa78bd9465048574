/*
 * Builds a package card in layers around its centre and moves it between a folded and an unfolded
 * state. create() constructs the card and then runs build(), which reads the stored entry and
 * leaves behind the display parts that unfold() and fold() later animate. A tap on the strip or
 * its toggle goes through onToggle(), which lets one movement finish before the next begins; a tap
 * on the price goes through onBuy() to the shared buy path. The Style given at creation decides
 * the pictures, the price field and the special forms, so chipsCard::create() only fills in a
 * Style.
 */
#include "src/view/shop/component/chipsCard.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/shop/component/cardBuy.h"
#include "src/view/shop/component/cardExtras.h"
#include "src/view/shop/component/flag.h"
#include "src/view/shop/component/price.h"
#include "src/view/shop/component/shopTombolaLotAmount.h"
#include "src/view/ui/components/twoStatesButton.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
namespace jr = engine::json;
using engine::easing::inOutBack;

namespace {
constexpr const char* kEntry = "shop card";
// Places in the card, whose origin is its centre.
constexpr double kAmountY = -5, kOldAmountY = 13, kStripY = 40, kFoldedIconsY = 60, kPriceY = 86;
// The places of the unfolded state; fold() must bring each part back to the folded ones above.
constexpr double kOpenAmountY = -107, kOpenStripY = -82, kAreaHeight = 40, kOpenAreaHeight = 150;
constexpr double kSmallScale = 0.8, kSmallSpacing = 0.85;
// The smaller list begins at six extras, which is also the most a card with chips forms takes, so
// only a full list is shrunk.
constexpr std::size_t kChipsDividers = 6, kOtherDividers = 5, kSmallFrom = 6;

// An invisible area of the card's width less 20 that acts like a button.
std::shared_ptr<engine::DisplayObject> tapArea(engine::Group& parent, double cardWidth, double y, const char* name,
                                               std::function<void()> onTap) {
    auto area = engine::Rect::create(&parent, 0, y, cardWidth - 20, kAreaHeight);
    // Hidden, it takes taps and shows nothing over the button it widens.
    area->setFillColor(0, 0, 0, 0);
    area->setVisible(false);
    area->setHitTestable(true);
    area->setName(name);
    area->addTapListener([onTap = std::move(onTap)](const engine::TapEvent&) {
        onTap();
        // Marks the tap as handled, so that it does not go on to what lies beneath the area.
        return true;
    });
    return area;
}
}  // namespace

std::shared_ptr<PackageCard> PackageCard::create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop,
                                                 Style style) {
    auto card = std::make_shared<PackageCard>(Key{}, entry, std::move(openAlternativeShop), std::move(style));
    // Building is a step of its own because the tap handlers take weak_from_this(), which is still
    // empty while the constructor runs.
    card->build();
    return card;
}

// The card keeps its own copy of the entry, since onBuy() reads it long after the caller's JSON
// may be gone. Anything but an object becomes an empty object, so the card is then built from
// default values.
PackageCard::PackageCard(Key, const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop, Style style)
    : entry_(std::make_shared<nlohmann::json>(entry.is_object() ? entry : nlohmann::json::object())),
      openAlternativeShop_(std::move(openAlternativeShop)),
      style_(std::move(style)),
      tween_(TWEEN->createTweenGroup()) {
    view_ = _newGrp();
    view_->setName("shopcard." + style_.cardType);
}

const nlohmann::json& PackageCard::entry() const { return *entry_; }

// Centres text and icon as one unit. If the gap were 14 and the half icon 8, a text 60 wide would
// move to -11 and reach from -41 to 19, and the icon, centred at 33, would end at 41. The gap
// therefore counts from the text's edge to the icon's centre, not to its rim.
void PackageCard::centreWithIcon(TextObject& amount, engine::DisplayObject& icon) {
    const double shift = -(kAmountIconGap + kAmountIconHalf) / 2;
    amount.group()->setX(shift);
    icon.setWidth(2 * kAmountIconHalf);
    icon.setHeight(2 * kAmountIconHalf);
    icon.setX(amount.getWidth() / 2 + kAmountIconGap + shift);
}

bool PackageCard::smallList() const { return style_.chipsForms && extras_.size() >= kSmallFrom; }

// The order matters: parts made later lie above earlier ones, so the frame comes first. The extras
// come after the strip.
void PackageCard::build() {
    auto frame = _newImg(view_, style_.frame);
    frame->setWidth(style_.width);
    frame->setHeight(kHeight);
    if (style_.picture) picture_ = style_.picture(*this);
    buildAmount();
    const double bonus = jr::getNumber(entry(), "itemBonus", 0, kEntry);
    // A missing bonus reads as 0 and gives no badge, and badge_ then stays null.
    if (bonus != 0) {
        auto badge = _newGrp(view_);
        badge->setName("card.badge");
        badge->setPosition(style_.width / 2 - 20, -kHeight / 2 + 20);
        _newImg(badge, "shop/badge");
        TextOption o;
        o.text = "+ " + Utils::formatNumber(bonus) + "%";
        o.font = UiManager::getBoldFont();
        o.size = 11;
        o.color = "ffffff";
        Utils::createTextOption(badge.get(), o);
        badge_ = badge;
    }
    buildBuyButton();
    buildStrip();
    buildExtras();
    if (style_.tombola) {
        if (auto tickets = shopTombolaLotAmount::ticketsFor(shopcards::entryText(entry(), "id"))) {
            shopTombolaLotAmount::showComponent(*view_, *tickets)->setPosition(-style_.width / 2 + 22,
                                                                               -kHeight / 2 + 22);
        }
    }
}

void PackageCard::buildAmount() {
    amount_ = _newGrp(view_);
    amount_->setY(kAmountY);
    TextOption o;
    const auto shown = jr::getInt(entry(), "amount", 0, kEntry, jr::range::kAmount);
    o.text = Utils::formatNumber(static_cast<double>(shown));
    o.font = UiManager::getBoldFont();
    o.size = 18;
    // The amount and its chip keep 10 units clear of the card's rims, so
    // that neither runs into the frame.
    o.maxWidth = style_.width - 20 - (kAmountIconGap + kAmountIconHalf);
    auto amount = Utils::createTextOption(amount_.get(), o);
    amount->field()->setFill(FNT->shopChipAmount());
    amount->group()->setName("card.amount");
    // The text has to exist by now, because its measured width decides where the icon goes.
    centreWithIcon(*amount, *_newImg(amount_, style_.amountIcon));

    const auto was = jr::getInt(entry(), "wasAmount", 0, kEntry, jr::range::kAmount);
    // An old amount shows only when there is one and it differs from the current amount; 500
    // against 500 shows nothing.
    if (was != 0 && was != shown) {
        auto old = _newGrp(view_);
        old->setName("card.oldAmount");
        old->setY(kOldAmountY);
        TextOption w;
        w.text = Utils::formatNumber(static_cast<double>(was));
        w.font = UiManager::getRegularFont();
        w.size = 11;
        w.color = "d0c0e0";
        auto text = Utils::createTextOption(old.get(), w);
        // The line sticks out 2 units at both ends: over a text 40 wide it runs from -22 to 22.
        auto line = engine::Line::create(old.get(), -text->getWidth() / 2 - 2, 0, text->getWidth() / 2 + 2, 0);
        line->setStrokeColor(1, 0.2, 0.2);
        line->setStrokeWidth(1.5);
        oldAmount_ = old;
    }
}

void PackageCard::buildBuyButton() {
    const std::string priceId = shopcards::entryText(entry(), style_.priceField);
    // Without a product id storeProductId_ stays empty. The label and the button are still made,
    // and onBuy() then asks the store for nothing.
    if (auto id = shopcards::storeProductIdOf(priceId)) {
        storeProductId_ = *id;
    } else {
        shopcards::logMissingPriceId(entry(), style_.priceField);
    }
    price_ = PriceLabel::createComponent(storeProductId_, entry());
    // The handlers live in display objects that the card itself owns. A shared pointer in them
    // would form a cycle and keep the card alive forever; with a weak one, a tap after the card's
    // end does nothing.
    std::weak_ptr<PackageCard> self = weak_from_this();
    auto onTap = [self] {
        if (auto card = self.lock()) card->onBuy();
    };
    // The area lies beneath the button: a tap on the button stops there.
    buyArea_ = tapArea(*view_, style_.width, kPriceY, "card.buyArea", onTap);
    auto button = TouchGroupButton::create(price_->view(), onTap);
    buyButton_ = button->view();
    buyButton_->setName("card.buy");
    buyButton_->setY(kPriceY);
    view_->insert(buyButton_);
    const std::string kind = flag::kindOf(jr::getBool(entry(), "bestOffer", false, kEntry),
                                          jr::getBool(entry(), "mostPopular", false, kEntry));
    // The flag hangs on the button's group and not on the card, so it follows the button's place.
    if (!kind.empty()) flag::showComponent(*buyButton_, kind);
}

void PackageCard::buildStrip() {
    strip_ = _newGrp(view_);
    strip_->setY(kStripY);
    auto header = _newImg(strip_, style_.strip);
    header->setWidth(style_.width - 8);
    TextOption o;
    o.text = S_("shop.includes_upper");
    o.font = UiManager::getBoldFont();
    o.size = 9;
    o.color = "ffffff";
    o.x = -12;
    o.maxWidth = style_.width - 50;
    Utils::createTextOption(strip_.get(), o);
    auto divider = _newImg(strip_, "shop/extras_div");
    divider->setY(12);
    divider->setXScale(style_.dividerScale);
    std::weak_ptr<PackageCard> self = weak_from_this();
    auto onTap = [self] {
        if (auto card = self.lock()) card->onToggle();
    };
    // Area and toggle share one handler, and the state changes only in onToggle(), so both ways of
    // tapping have the same effect.
    stripArea_ = tapArea(*view_, style_.width, kStripY, "card.stripArea", onTap);
    toggle_ = twoStatesButton::create(
        twoStatesButton::createComponentVo(1, "shop/extras_btn_info", "shop/extras_btn_close", 0, onTap));
    toggle_->view()->setX(style_.width / 2 - 16);
    strip_->insert(toggle_->view());
    // The toggle stays above the wider area, so a finger on it reaches it.
    strip_->toFront();
}

// Spreads n icons over the width with n + 1 equal gaps, for k from 1 to n. On a card 120 wide with
// three extras they stand at -30, 0 and 30. It reads the size of extras_, so the list must be
// complete before the first call.
double PackageCard::foldedIconX(std::size_t k) const {
    return -style_.width / 2 + static_cast<double>(k) / static_cast<double>(extras_.size() + 1) * style_.width;
}

void PackageCard::buildExtras() {
    const auto& list = jr::getArray(entry(), "extras", kEntry);
    // The unfolded list has one row per divider; a longer list from the
    // server shows its first ones rather than thousands of rows off the card.
    const std::size_t rows = style_.chipsForms ? kChipsDividers : kOtherDividers;
    for (const auto& extra : list) {
        // Counts the extras taken so far, not those read, so an unknown one that was skipped uses
        // up no row.
        if (extras_.size() == rows) {
            engine::log::warn("shop card: shows the first " + std::to_string(rows) + " of " +
                              std::to_string(list.size()) + " extras");
            break;
        }
        const auto look = cardExtras::lookOf(extra, style_.chipsForms);
        if (!look.known) continue;
        Extra e{_newImg(view_, look.icon), _newGrp(view_), look.icon, look.amount, look.title};
        e.icon->setName("card.extraIcon");
        e.row->setName("card.extraRow");
        // Hidden and fully transparent, because unfold() makes the row visible first and then
        // fades it in from 0.
        e.row->setVisible(false);
        e.row->setAlpha(0);
        TextOption a;
        a.text = look.amount;
        a.font = UiManager::getBoldFont();
        a.size = 10;
        a.color = "ffffff";
        a.align = "left";
        a.anchorX = 0;
        a.y = -5;
        Utils::createTextOption(e.row.get(), a);
        // The title starts as a copy of the amount's options, so colour, alignment and left anchor
        // stay the same for both lines; a change to those above applies here too.
        TextOption t = a;
        t.text = look.title;
        t.font = UiManager::getRegularFont();
        t.size = 8;
        t.y = 5;
        t.maxWidth = style_.width - 50;
        Utils::createTextOption(e.row.get(), t);
        extras_.push_back(std::move(e));
    }
    // A second pass, since the spacing depends on how many extras were kept in the first.
    for (std::size_t k = 0; k < extras_.size(); ++k) {
        extras_[k].icon->setPosition(foldedIconX(k + 1), kFoldedIconsY);
        extras_[k].icon->setScale(0.5, 0.5);
    }
    const std::size_t dividers = style_.chipsForms ? kChipsDividers : kOtherDividers;
    // The full number of dividers is made whatever the number of extras; unfold() shows only one
    // per row and the others stay hidden.
    for (std::size_t k = 0; k < dividers; ++k) {
        auto d = _newImg(view_, "shop/extras_div");
        d->setName("card.extraDivider");
        d->setXScale(style_.dividerScale);
        d->setVisible(false);
        dividers_.push_back(d);
    }
}

void PackageCard::onBuy() {
    shopcards::BuyRequest request;
    // An empty id must become no id at all, since buy() would take an empty string for a product
    // and start a purchase.
    if (!storeProductId_.empty()) request.storeProductId = storeProductId_;
    request.itemSlug = shopcards::entryText(entry(), "itemSlug");
    // An offer is identified by its shopping cart and other packages by their backend product id;
    // a request carries one of the two.
    if (style_.offerPurchase) {
        request.shoppingCartId = shopcards::entryText(entry(), "shoppingCartId");
    } else {
        request.backendProductId = shopcards::entryText(entry(), "storeId");
    }
    shopcards::buy(request, openAlternativeShop_);
}

void PackageCard::onToggle() {
    // Taps during a movement are dropped before switchState(), so the toggle's picture cannot fall
    // out of step with the list.
    if (moving_) return;
    moving_ = true;
    toggle_->switchState();
    if (toggle_->getState() == 1) {
        unfold();
    } else {
        fold();
    }
}

void PackageCard::unfold() {
    std::weak_ptr<PackageCard> self = weak_from_this();
    // The end of the strip's tween alone unlocks onToggle(), so a change to its time or its
    // callback also changes how long taps are ignored.
    tween_->to(strip_, {.y = kOpenStripY, .timeMs = kStripMs, .easing = inOutBack,
                        .onComplete = [self](engine::DisplayObject&) {
                            if (auto card = self.lock()) card->moving_ = false;
                        }});
    tween_->to(amount_, {.y = kOpenAmountY, .timeMs = kStripMs, .easing = inOutBack});
    for (const auto& faded : {picture_, oldAmount_, badge_}) tween_->to(faded, {.alpha = 0, .timeMs = kFadeMs});
    const double scale = smallList() ? kSmallScale : 1;
    const double spacing = kRowSpacing * (smallList() ? kSmallSpacing : 1);
    const double listTop = kOpenStripY + 20;
    for (std::size_t k = 0; k < extras_.size(); ++k) {
        // With a row spacing of 20 three extras stand at -42, -22 and -2. Six of them use 20 *
        // 0.85 = 17 and run from -45 to 40.
        const double y = listTop + spacing * static_cast<double>(k + 1);
        tween_->to(extras_[k].icon, {.x = -style_.width / 2 + 16, .y = y, .xScale = 0.5 * scale,
                                     .yScale = 0.5 * scale, .timeMs = kFadeMs});
        auto& row = extras_[k].row;
        // The row jumps to its place while still transparent and fades in after kFadeMs, when its
        // icon has arrived beside it.
        row->setPosition(-style_.width / 2 + 30, y);
        row->setScale(scale, scale);
        row->setVisible(true);
        tween_->to(row, {.alpha = 1, .timeMs = kFadeMs / 2, .delayMs = kFadeMs});
        if (k < dividers_.size()) {
            auto& d = dividers_[k];
            // Halfway to the next row, so the line separates the two.
            d->setPosition(0, y + spacing / 2);
            d->setScale(style_.dividerScale * scale, scale);
            d->setAlpha(0);
            d->setVisible(true);
            tween_->to(d, {.alpha = 1, .timeMs = kFadeMs / 2, .delayMs = kFadeMs});
        }
    }
    stripArea_->setHeight(kOpenAreaHeight);
    // Keeps the area's top edge where it would be around the strip alone: the centre is -82 + 75 -
    // 20 = -27, so the area reaches from -102 to 48 and ends above the buy area, which starts at
    // 66.
    stripArea_->setY(kOpenStripY + kOpenAreaHeight / 2 - kAreaHeight / 2);
}

// Reverses unfold() and, like it, frees the toggle when the strip arrives. The picture and the old
// amount wait for half a fade, so that they return once the icons and rows have gone from their
// place.
void PackageCard::fold() {
    std::weak_ptr<PackageCard> self = weak_from_this();
    tween_->to(strip_, {.y = kStripY, .timeMs = kStripMs, .easing = inOutBack,
                        .onComplete = [self](engine::DisplayObject&) {
                            if (auto card = self.lock()) card->moving_ = false;
                        }});
    tween_->to(amount_, {.y = kAmountY, .timeMs = kStripMs, .easing = inOutBack});
    for (const auto& faded : {picture_, oldAmount_}) {
        tween_->to(faded, {.alpha = 1, .timeMs = kFadeMs, .delayMs = kFadeMs / 2});
    }
    tween_->to(badge_, {.alpha = 1, .timeMs = kFadeMs});
    for (std::size_t k = 0; k < extras_.size(); ++k) {
        tween_->to(extras_[k].icon, {.x = foldedIconX(k + 1), .y = kFoldedIconsY, .xScale = 0.5, .yScale = 0.5,
                                     .timeMs = kFadeMs / 2});
        // The rows are only faded out and not hidden again; the next unfold() places them anew.
        tween_->to(extras_[k].row, {.alpha = 0, .timeMs = kFadeMs / 2});
    }
    // Dividers vanish at once instead of fading; unfold() sets their alpha back to 0 before it
    // shows them.
    for (const auto& d : dividers_) d->setVisible(false);
    stripArea_->setHeight(kAreaHeight);
    stripArea_->setY(kStripY);
}

void PackageCard::destroy() {
    // Stops the movements first, so that no tween of this card goes on working on its parts after
    // the teardown.
    tween_->cancelAll();
    if (price_) price_->destroy();
}

namespace chipsCard {
std::shared_ptr<PackageCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop) {
    PackageCard::Style style;
    style.cardType = "chips";
    style.frame = "shop/card-chips";
    style.priceField = "usdPrice";
    style.chipsForms = true;
    // Runs inside build(), right after the frame, so it can use the card's view and entry but none
    // of the parts made later.
    style.picture = [](PackageCard& card) {
        auto picture = _newImg(card.view(), "shop/items/" + shopcards::entryText(card.entry(), "id"));
        // The entry may shift its picture; without an offset it stands 70 units above the centre.
        picture->setY(jr::getNumber(card.entry(), "itemOffsetY", -70, kEntry));
        return picture;
    };
    return PackageCard::create(entry, std::move(openAlternativeShop), std::move(style));
}
}  // namespace chipsCard
