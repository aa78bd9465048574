/*
 * Builds a two-faced shop card and turns it over. The front is assembled once and is as a whole
 * the buy button; the info button inside it leads to turnOver, which narrows the front to nothing
 * and then widens a newly built back. A tap on the back runs reset, which plays the turn the other
 * way. Both faces hang in view_ and move on the card's own tween group, so destroy can stop them
 * together. Whether reset acts depends on back_ and turnBackLocked_ together.
 */
#include "src/view/shop/component/extraCard.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/unicode/Utf8.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/shop/component/cardBuy.h"
#include "src/view/shop/component/flag.h"
#include "src/view/shop/component/loyalityPoints.h"
#include "src/view/shop/component/price.h"
#include "src/view/shop/component/shopTombolaLotAmount.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
namespace jr = engine::json;
using engine::easing::outBack;

namespace extraCard {

// Length is counted in characters, not bytes, so a Cyrillic title is not shrunk twice as much as a
// Latin one. A title of 20 characters with 2 blanks gets 180 / 20 + 2 = 11; one of 9 characters or
// fewer reaches the cap of 20.
double titleSize(const std::string& title) {
    const auto length = engine::utf8::length(title);
    // Keeps the division below from running on a zero length.
    if (length == 0) return 20;
    const auto blanks = static_cast<double>(std::min<std::ptrdiff_t>(std::count(title.begin(), title.end(), ' '), 3));
    return std::min(20.0, 180.0 / static_cast<double>(length) + blanks);
}

// Two pictures depend on the language: "premium" has a Russian and an international form, while
// "levelturbo-x2" takes the locale as a suffix, so "de" gives "levelturbo-x2-de". Other names, the
// empty one included, pass through unchanged.
std::string pictureName(const std::string& image, const std::string& localeShort) {
    if (image == "premium") return localeShort == "ru" ? "premium-ru" : "premium-int";
    if (image == "levelturbo-x2") return "levelturbo-x2-" + localeShort;
    return image;
}

}  // namespace extraCard

namespace {
constexpr const char* kExtraCardLog = "shop extra card";
// The face that leaves takes 300 ms, and the other waits exactly that long before it opens: 650 ms
// in all to the back, 500 ms to the front.
constexpr std::int64_t kFoldMs = 300, kUnfoldBackMs = 350, kUnfoldFrontMs = 200;
}  // namespace

// Building is a separate step because the button callbacks need weak_from_this, which yields
// nothing until a shared_ptr owns the card.
std::shared_ptr<ExtraCard> ExtraCard::create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop) {
    auto card = std::make_shared<ExtraCard>(Key{}, entry, std::move(openAlternativeShop));
    card->build();
    return card;
}

// The card keeps its own copy of the entry, and anything but an object becomes an empty object, so
// later reads find no fields instead of a wrong type. slug_ and genericId_ read from entry_, which
// must therefore stay declared before them.
ExtraCard::ExtraCard(Key, const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop)
    : entry_(std::make_shared<nlohmann::json>(entry.is_object() ? entry : nlohmann::json::object())),
      openAlternativeShop_(std::move(openAlternativeShop)),
      slug_(shopcards::entryText(*entry_, "slug")),
      genericId_(shopcards::entryText(*entry_, "genericId")),
      tween_(TWEEN->createTweenGroup()) {
    view_ = _newGrp();
    view_->setName(kModule);
}

// Called for the front and again for each new back, so both faces carry the same lines at the same
// heights. The title may be 133 - 2 * (6 + 18 + 3) = 79 wide.
void ExtraCard::addTitles(engine::Group& parent) {
    const std::string title = S_("shop.title_" + genericId_);
    titleSize_ = extraCard::titleSize(title);
    TextOption o;
    o.text = title;
    o.font = UiManager::getBoldFont();
    o.size = titleSize_;
    o.y = kTitleY;
    // The info button sits in the upper right corner: a long title keeps
    // clear of it, with a small gap, on both sides.
    o.maxWidth = kWidth - 2 * (kInfoInset + 2 * kInfoHalf + 3);
    // With neither theme colour set, both ends of the gradient are white.
    o.color = Utils::gradient(themeManager->getDesignText("popup_chips_text_gradien_color_top").value_or("ffffff"),
                              themeManager->getDesignText("popup_chips_text_gradien_color_bottom").value_or("ffffff"));
    Utils::createTextOption(&parent, o)->group()->setName("extracard.title");
    TextOption sub;
    sub.text = S_("shop.sub_title_" + genericId_);
    sub.font = UiManager::getRegularFont();
    sub.size = 12;
    sub.color = "ffffff";
    sub.y = kSubTitleY;
    Utils::createTextOption(&parent, sub);
}

void ExtraCard::build() {
    const auto& entry = *entry_;
    auto content = _newGrp();
    auto frame = _newImg(content, "shop/card-extras");
    frame->setWidth(kWidth);
    frame->setHeight(kHeight);
    addTitles(*content);
    picture_ = extraCard::pictureName(jr::getString(entry, "image", "", kExtraCardLog), localizationManager->getLocaleShort());
    if (picture_.empty()) {
        // "shop/item-" alone names no picture: the card shows none.
        engine::log::once(engine::log::Level::Warn, "extracard-no-image:" + genericId_,
                          "shop extra card \"" + genericId_ + "\" has no image; it shows no picture");
    } else {
        auto picture = _newImg(content, "shop/item-" + picture_);
        picture->setWidth(115);
        picture->setHeight(93);
        picture->setY(kPictureY);
        picture->setName("extracard.picture");
    }
    auto shine = _newImg(content, "shop/card-shine");
    shine->setWidth(133);
    shine->setHeight(92);
    shine->setY(-kHeight / 2 + 46);

    const std::string storeId = shopcards::entryText(entry, "storeId");
    price_ = PriceLabel::createComponent(storeId, entry);
    price_->view()->setY(kPriceY);
    content->insert(price_->view());
    loyalityPoints::showComponent(*content, jr::getNumber(entry, "loyality_points", 0, kExtraCardLog), true)
        ->setY(kPointsY);
    const std::string kind =
        flag::kindOf(jr::getBool(entry, "bestOffer", false, kExtraCardLog), jr::getBool(entry, "mostPopular", false, kExtraCardLog));
    if (!kind.empty()) flag::showComponent(*content, kind);

    // The callbacks are held by buttons inside the card's own view; a shared pointer in them would
    // keep the card alive through itself.
    std::weak_ptr<ExtraCard> self = weak_from_this();
    auto infoImage = _newImg("shop/info-button");
    infoImage->setWidth(2 * kInfoHalf);
    infoImage->setHeight(2 * kInfoHalf);
    // The info button is put into the front's content, so it narrows and disappears together with
    // the front.
    auto info = TouchGroupButton::create(infoImage, [self] {
        if (auto card = self.lock()) card->turnOver();
    });
    info_ = info->view();
    info_->setName("extracard.info");
    info_->setPosition(kWidth / 2 - kInfoInset - kInfoHalf, -kHeight / 2 + kInfoInset + kInfoHalf);
    content->insert(info_);

    auto front = TouchGroupButton::create(content, [self] {
        if (auto card = self.lock()) card->onBuy();
    });
    front_ = front->view();
    front_->setName("extracard.front");
    view_->insert(front_);
    // An alternative shop can do without a store id, so the missing id is logged only outside it.
    if (storeId.empty() && !dataManager->isAlternativeShop()) shopcards::logMissingPriceId(entry, "storeId");

    // The tickets lie outside the buy button.
    if (auto tickets = shopTombolaLotAmount::ticketsFor(shopcards::entryText(entry, "id"))) {
        shopTombolaLotAmount::showComponent(*view_, *tickets)->setPosition(-kWidth / 2 + 22, -kHeight / 2 + 22);
    }
}

// Without a store id storeProductId stays unset, while backendProductId is then the empty text.
void ExtraCard::onBuy() {
    const std::string storeId = shopcards::entryText(*entry_, "storeId");
    shopcards::BuyRequest request;
    if (!storeId.empty()) request.storeProductId = storeId;
    request.backendProductId = storeId;
    request.itemSlug = shopcards::entryText(*entry_, "itemSlug");
    shopcards::buy(request, openAlternativeShop_);
}

// Turns to the back, which is built anew each time, with its description text looked up again.
void ExtraCard::turnOver() {
    tween_->to(front_, {.xScale = 0, .timeMs = kFoldMs, .easing = outBack});
    // A back from an earlier turn may still be held here, since reset only takes it off the
    // display. Its tweens are cancelled first so that none goes on working on a removed group.
    if (back_) {
        tween_->cancel(back_);
        back_->removeSelf();
        back_.reset();
    }
    // Runs while back_ is empty: should this reach the card's own reset, that returns at once and
    // does not undo the turn just begun.
    shopManager->resetShopCards();

    auto content = _newGrp();
    auto frame = _newImg(content, "shop/card-extras");
    frame->setWidth(kWidth);
    frame->setHeight(kHeight);
    addTitles(*content);
    TextOption o;
    o.text = S_("shop.info_text_" + genericId_);
    o.font = UiManager::getRegularFont();
    o.size = 10;
    o.color = "ffffff";
    o.width = kWidth * 0.8;
    o.height = 188;
    // The text runs from just under the subtitle, which it would cover if
    // its box stood in the middle of the card.
    o.y = kSubTitleY + kInfoGap + o.height.value() / 2;
    Utils::createTextOption(content.get(), o);
    std::weak_ptr<ExtraCard> self = weak_from_this();
    auto back = TouchGroupButton::create(content, [self] {
        if (auto card = self.lock()) card->onBackTap();
    });
    back_ = back->view();
    back_->setName("extracard.back");
    // Starts at no width and opens only after the front's fold, so the two faces are not seen side
    // by side.
    back_->setXScale(0);
    view_->insert(back_);
    tween_->to(back_, {.xScale = 1, .timeMs = kUnfoldBackMs, .delayMs = kFoldMs, .easing = outBack,
                       .onComplete = [self](engine::DisplayObject&) {
                           // The new back has fully opened, so a later reset may turn it again.
                           if (auto card = self.lock()) card->turnBackLocked_ = false;
                       }});
}

void ExtraCard::onBackTap() { reset(); }

// Does nothing without a back or while one is already turning away, so repeated taps do not
// restart the fold. The lock outlasts the fold: back_ still points to the removed group, and only
// the next back's unfolding releases it.
void ExtraCard::reset() {
    if (!back_ || turnBackLocked_) return;
    turnBackLocked_ = true;
    // The back may still be opening when this is called; its unfolding must not compete with the
    // fold.
    tween_->cancel(back_);
    tween_->to(back_, {.xScale = 0, .timeMs = kFoldMs, .easing = outBack, .onComplete = [](engine::DisplayObject& b) {
                           b.removeSelf();
                       }});
    // Likewise drops a fold of the front that is still running before the front is opened again.
    tween_->cancel(front_);
    tween_->to(front_, {.xScale = 1, .timeMs = kUnfoldFrontMs, .delayMs = kFoldMs, .easing = outBack});
}

// Stops the card's tweens and passes the call on to the price label, which has a destroy of its
// own.
void ExtraCard::destroy() {
    tween_->cancelAll();
    if (price_) price_->destroy();
}
