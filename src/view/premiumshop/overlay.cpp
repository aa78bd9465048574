#include "src/view/premiumshop/overlay.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/premiumshop/components/ShopItem.h"
#include "src/view/premiumshop/components/shopKit.h"
#include "src/view/premiumshop/manager.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using namespace kit;
using nlohmann::json;
using shopKit::text;
using shopKit::themeColor;

namespace {

constexpr double kWalletWidth = 100, kWalletGap = 8;
// Between the grid's lower row and the panel's bottom rim: the two rows end
// some 14 units above the screen's bottom, so the line is small and low.
constexpr double kRefreshFromBottom = 9, kRefreshSize = 12;
constexpr double kListWidth = 800, kListHeight = 500, kListBelowCentre = 30, kListLeftPadding = 1, kListTopPadding = 135;

}  // namespace

void PremiumShopOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    auto* group = content().get();
    auto& shop = *premiumShopManager;
    const std::string folder = shop.themeFolder();
    _newImg(group, folder + "sc_shop_bg");
    const bool perLocale = shop.getThemeConfigValue("MULTILANGUAGE_LOGO") == true;
    auto logo = _newImg(group, folder + "sc_shop_logo" + (perLocale ? "_" + _locale() : std::string()));
    logo->setY(-_screenHeight() / 2 + 50);
    Anim::flash(logo, 0.7);
    if (shop.getThemeConfigValue("TITLE") == true) text(group, S_("premiumshop.shop_title"), 16, "ffffff", 0, logo->y() + 40);
    auto closeButton = Interface::createCloseButton(group, [] { uiManager->hideOverlay(); }, "common-v2/buttons/btn_close");
    closeButton.view->setPosition(_screenWidth() / 2 - 25, -_screenHeight() / 2 + 25);
    closeButton.view->setName("premiumshop.close");

    // In the logo's row, left of it, clear of the grid below: a wallet of many
    // digits shrinks to the space left of the cup.
    auto cup = _newImg(group, folder + "sc_shop_ico_cup");
    cup->setPosition(-logo->width() / 2 - kWalletGap - cup->width() / 2, logo->y());
    walletRight_ = cup->x() - cup->width() / 2 - kWalletGap;
    wallet_ = text(group, Utils::formatNumber(static_cast<double>(shop.getWallet())), 18, themeColor("COLOR1"),
                   walletRight_ - kWalletWidth / 2, logo->y(), kWalletWidth);
    wallet_->group()->setName(kWalletText);
    // Beside its icon whatever its length, not in the middle of its room.
    wallet_->group()->setX(walletRight_ - wallet_->getWidth() / 2);

    const auto end = shop.getCompositionEnd();
    if (end && *end > 0) {
        refresh_ = text(group, "", kRefreshSize, themeColor("COLOR2"), 0, _screenHeight() / 2 - kRefreshFromBottom);
        refresh_->group()->setName(kRefreshText);
        setRefreshText();
        tweenGroup()->timer(1000, [this] { setRefreshText(); }, -1);
    }

    scroll_ = engine::widgets::ScrollView::create(
        group, {.x = 0, .y = kListBelowCentre, .width = kListWidth, .height = kListHeight, .verticalLocked = true,
                .leftPadding = kListLeftPadding, .rightPadding = 1, .topPadding = kListTopPadding, .bottomPadding = 5, .scrollBar = false});
    const json& items = shop.getItems();
    *items_ = items.is_array() ? items : json::array();
    cards_.assign(items_->size(), nullptr);
    // The grid's columns are made only near the list's frame, so a long
    // selection costs what its shown cards cost; the cards made at opening
    // fly in, later ones stand at their place at once.
    const double w = ShopItem::cellWidth();
    const std::size_t columns = (items_->size() + 1) / 2;
    if (columns > 0) {
        scrollWidth_ = (static_cast<double>(columns) + 2) * w;
        scroll_->setScrollWidth(scrollWidth_);
    }
    window_ = engine::widgets::RowWindow::create(
        scroll_, {.horizontal = true, .around = kListWidth,
                  .show = [this](std::size_t column) { makeColumn(column); },
                  .hide = [this](std::size_t column) { dropColumn(column); }});
    opening_ = true;
    window_->setRows(engine::widgets::evenRows(columns, w, w, w));
    opening_ = false;
    // The list's touch area reaches up into the corner: the close button stays above it, or no finger reaches it.
    closeButton.view->toFront();
    connectionManager->addUpdateListener(kListener, [this](const changedInfo&) { updateData(); });
}

void PremiumShopOverlay::makeColumn(std::size_t column) {
    for (std::size_t index = 2 * column; index < 2 * column + 2 && index < items_->size(); ++index) {
        if ((*items_)[index].is_null()) continue;
        auto card = makeCard((*items_)[index]);
        place(*card, index);
        cards_[index] = card;
        if (!opening_) continue;
        ++arriving_;
        card->plopIn(arrivalX(), arrivalY(), [this] { onArrived(); });
    }
}

void PremiumShopOverlay::dropColumn(std::size_t column) {
    for (std::size_t index = 2 * column; index < 2 * column + 2 && index < cards_.size(); ++index) {
        auto card = std::move(cards_[index]);
        if (!card) continue;
        // A card gone before it arrived counts as arrived, or the list would
        // never glide back.
        const bool wasArriving = card->isArriving();
        card->destroy();
        if (wasArriving) onArrived();
    }
}

std::shared_ptr<ShopItem> PremiumShopOverlay::makeCard(const json& item) {
    auto card = std::make_shared<ShopItem>(item, [this](const std::string& slug) { renew(slug); });
    scroll_->insert(card->getView());
    return card;
}

// Two rows filled column by column, each card centred in its cell, counted
// from the content's top-left corner; one empty cell stays left of the first
// column.
void PremiumShopOverlay::place(ShopItem& card, std::size_t index) {
    const double w = card.getWidth(), h = card.getHeight();
    const double column = static_cast<double>(index / 2 + 1);
    const double x = column * w + w / 2;
    const double y = (index % 2 == 0 ? h / 2 : h * 1.5);
    card.setTarget(x, y);
    scrollWidth_ = std::max(scrollWidth_, x + 1.5 * w);
    scroll_->setScrollWidth(scrollWidth_);
}

// The cards fly in from right of and above the list's centre.
double PremiumShopOverlay::arrivalX() { return kListWidth / 2 - kListLeftPadding + 150; }
double PremiumShopOverlay::arrivalY() { return kListHeight / 2 - kListTopPadding - 50; }

// Once the last card has arrived the list glides back to its left end and
// the cards shine one after another.
void PremiumShopOverlay::onArrived() {
    if (arriving_ == 0 || --arriving_ > 0) return;
    tweenGroup()->timer(25, [this] {
        if (scroll_) scroll_->scrollToPosition({.x = kListLeftPadding, .timeMs = 150});
    });
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i]) cards_[i]->shine(100 * static_cast<std::int64_t>(i + 1));
}

void PremiumShopOverlay::renew(const std::string& slug) {
    const auto slugOf = [](const json& item) {
        const json& value = engine::json::field(item, "slug");
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    json& items = *items_;
    const auto it = std::find_if(items.begin(), items.end(), [&](const json& item) { return !item.is_null() && slugOf(item) == slug; });
    if (it == items.end()) return;
    const auto index = static_cast<std::size_t>(it - items.begin());
    if (auto old = std::move(cards_[index])) {
        // A card booked before it had arrived still counts as arrived, or the
        // list would never glide back.
        const bool wasArriving = old->isArriving();
        old->destroy();
        if (wasArriving) onArrived();
    }
    // An item the selection no longer holds leaves its cell empty.
    *it = premiumShopManager->getItem(slug);
    if (!it->is_null() && window_ && window_->isMade(index / 2)) {
        auto card = makeCard(*it);
        card->getView()->toBack();
        place(*card, index);
        std::weak_ptr<ShopItem> weak = card;
        card->plopIn(arrivalX(), arrivalY(), [weak] {
            if (auto c = weak.lock()) c->shine(50);
        });
        cards_[index] = card;
    }
    // The booking reply brought the new wallet: the screen's figure and the
    // other cards' reach follow it now rather than keep the spent trophies
    // until some later notification.
    updateData();
}

void PremiumShopOverlay::setRefreshText() {
    if (!refresh_) return;
    // Once the time has run out the line shows zero, never a negative clock.
    const double left = std::max(0.0, premiumShopManager->getCompositionEnd().value_or(0));
    const std::string clock = Utils::timeToClockAndDay(
        engine::json::wholeNumber(left, 0, engine::json::range::kSeconds, "premium shop:compositionEnd"));
    refresh_->setText(S_("premiumshop.shop_refresh", {TextParam("timeleft", clock)}));
}

void PremiumShopOverlay::updateData() {
    if (wallet_) {
        wallet_->setText(Utils::formatNumber(static_cast<double>(premiumShopManager->getWallet())));
        wallet_->group()->setX(walletRight_ - wallet_->getWidth() / 2);
    }
    for (const auto& card : cards_)
        if (card) card->updateData();
}

void PremiumShopOverlay::destroy() {
    if (connectionManager.exists()) connectionManager->removeUpdateListener(kListener);
    if (window_) window_->clear();
    window_.reset();
    for (const auto& card : cards_)
        if (card) card->destroy();
    cards_.clear();
    *items_ = json::array();
    scroll_.reset();
    wallet_.reset();
    refresh_.reset();
    scrollWidth_ = 0;
    arriving_ = 0;
    BaseOverlay::destroy();
}

void registerPremiumShopOverlay(OverlayRegistry& registry) {
    registry.add(PremiumShopManager::kOverlay, [] { return std::make_shared<PremiumShopOverlay>(); });
}
