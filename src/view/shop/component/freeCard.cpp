/*
 * Draws the free bonus card and lets the player collect the bonus. The shop data are the only
 * source of its state: refreshStatus reads them afresh on each timer tick and after each accepted
 * tap, and switches picture, button and amount to match. A collect locks the button, sends the
 * request and starts the coins at once; the reply, good or bad, unlocks it. The refresh timer
 * belongs to the card's own tween group, while the coins run on the shared one and outlive the
 * card.
 */
#include "src/view/shop/component/freeCard.h"

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "src/manager/connectionManager.h"
#include "src/manager/firebaseManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/shopmanager/ShopRecords.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/shop/component/chipsCard.h"
#include "src/view/shop/component/price.h"
#include "src/view/ui/components/dynamicBorderTextField.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
// Taken from the package cards, so this card stays the same size as theirs.
constexpr double kWidth = PackageCard::kWidth, kHeight = PackageCard::kHeight;
constexpr std::int64_t kCoinGapMs = 100, kFlightMs = 500, kFlightEndMs = 3000;

std::shared_ptr<TextObject> gradientText(engine::Group& parent, const std::string& text, double size, double y) {
    TextOption o;
    o.text = text;
    o.font = UiManager::getBoldFont();
    o.size = size;
    o.y = y;
    auto t = Utils::createTextOption(&parent, o);
    t->field()->setFill(FNT->shopChipAmount());
    return t;
}
}  // namespace

// build must come first, as refreshStatus writes to the texts and pictures it creates. The first
// refresh is made by hand so that the card need not wait a second for the timer.
std::shared_ptr<FreeCard> FreeCard::create(CoinIconPosition walletCoin) {
    auto card = std::make_shared<FreeCard>(Key{}, std::move(walletCoin));
    card->build();
    card->refreshStatus();
    card->startUpdater();
    return card;
}

FreeCard::FreeCard(Key, CoinIconPosition walletCoin)
    : walletCoin_(std::move(walletCoin)), tween_(TWEEN->createTweenGroup()) {
    view_ = _newGrp();
    view_->setName(kModule);
}

void FreeCard::build() {
    auto frame = _newImg(view_, "shop/card-chips");
    frame->setWidth(kWidth);
    frame->setHeight(kHeight);
    for (double y : {20.0, 62.0}) _newImg(view_, "shop/extras_div")->setY(y);
    active_ = _newImg(view_, "shop/items/bonus_chips_active");
    disabled_ = _newImg(view_, "shop/items/bonus_chips_disabled");
    for (const auto& picture : {active_, disabled_}) {
        picture->setY(-70);
        // Both pictures start hidden; refreshStatus shows one of them once bonus data exist.
        picture->setVisible(false);
    }
    auto badge = _newGrp(view_);
    badge->setPosition(-kWidth / 2 + 32, -kHeight / 2 + 16);
    _newImg(badge, "shop/free-badge");
    gradientText(*badge, S_("shop.free"), 11, 0);
    amount_ = gradientText(*view_, "", 18, 0);
    amount_->group()->setName("freecard.amount");
    // The chip beside the amount, as on the chips cards, says what it counts.
    amountChip_ = _newImg(view_, "common-v2/chip");

    TextOption o;
    o.font = UiManager::getBoldFont();
    o.size = 10;
    o.color = "ffffff";
    o.y = 36;
    o.text = S_("shop.free_store_bonus");
    Utils::createTextOption(view_.get(), o);
    // The same options are reused for the second line, so it keeps the white colour and changes
    // only what is set here.
    o.font = UiManager::getRegularFont();
    o.size = 8;
    o.y = 48;
    o.text = S_("shop.free_chips_everyday");
    o.maxAreaWidth = kWidth - 20;
    Utils::createTextOption(view_.get(), o);

    auto content = _newGrp();
    buttonImage_ = _newImg(content, PriceLabel::kButtonImage);
    buttonText_ = createButtonText(*content, buttonImage_->width() - 16);
    buttonText_->text("");
    std::weak_ptr<FreeCard> self = weak_from_this();
    auto button = TouchGroupButton::create(content, [self] {
        if (auto card = self.lock()) card->collect();
    });
    button_ = button->view();
    button_->setName("freecard.button");
    button_->setY(100);
    view_->insert(button_);
}

const std::string& FreeCard::freeCardButtonText() const { return buttonText_->getText(); }
const std::string& FreeCard::freeCardAmountText() const { return amount_->text(); }

// Without bonus data the card stays as last drawn. A nextBook of zero or less means the bonus can
// be collected; a positive one is shown on the button as a clock.
void FreeCard::refreshStatus() {
    const ShopBonus* bonus = shopManager->getShopBonusData();
    if (!bonus) return;
    const bool collectable = bonus->nextBook <= 0;
    active_->setVisible(collectable);
    disabled_->setVisible(!collectable);
    if (collectable) {
        buttonText_->text(S_("shop.bottombar_btn"));
        // Removes the effect left from the countdown, or the button would stay looking disabled.
        engine::clearFillEffect(*buttonImage_);
    } else {
        buttonText_->text(Utils::timeToClock(bonus->nextBook));
        const auto effect = themeManager->getDesignText("shop_free_icon_filter_disable");
        if (effect && !effect->empty()) engine::setFillEffect(*buttonImage_, *effect);
    }
    amount_->setText(Utils::formatNumber(static_cast<double>(bonus->amount)));
    // Must follow setText: the pair is centred by the amount's width, which changes with the
    // number.
    PackageCard::centreWithIcon(*amount_, *amountChip_);
}

// The timer holds the card weakly, so the refresh does not keep a closed card alive.
void FreeCard::startUpdater() {
    std::weak_ptr<FreeCard> self = weak_from_this();
    tween_->timerId("refresh", kRefreshMs, [self] {
        if (auto card = self.lock()) card->refreshStatus();
    }, 0);
}

// Taps are ignored without bonus data or while a request is under way. During the countdown a tap
// only redraws the card.
void FreeCard::collect() {
    const ShopBonus* bonus = shopManager->getShopBonusData();
    if (!bonus || !clickable_) return;
    if (bonus->nextBook <= 0) {
        // Locked before the request goes out, so a quick second tap cannot send another.
        clickable_ = false;
        firebaseManager->trackEvent("shop_bonus_collect", nlohmann::json::object(), "shop");
        std::weak_ptr<FreeCard> self = weak_from_this();
        connectionManager->doShopBonus(
            [self](const nlohmann::json&) {
                // Runs even if the card is gone, since the shop data must be renewed either way.
                shopManager->refreshShopData();
                if (auto card = self.lock()) card->clickable_ = true;
            },
            [self](const nlohmann::json&) {
                // The Part leaves the card locked for good after a refusal;
                // the player may try again instead, and is told why nothing came.
                if (auto card = self.lock()) card->clickable_ = true;
                uiManager->showMessageLayer({.type = "message",
                                             .title = S_("shop.free_bonus_failed_title"),
                                             .desc = S_("shop.free_bonus_failed"),
                                             .button = S_("button.ok")});
            });
        // Coins and sound answer the tap directly and do not wait for the reply.
        flyCoins();
        soundManager->playSFX("magic_bonus_coll");
    }
    refreshStatus();
}

// The coins run on the global tween functions: a flight that has begun
// ends on its own, also when the shop closes meanwhile.
void FreeCard::flyCoins() {
    auto effects = std::make_shared<CoinEffects>();
    engine::stage().topLayer()->insert(effects->view());
    const auto start = button_->localToContent({0, 0});
    // Without a wallet position the coins end where they began, at the button.
    const auto target = walletCoin_ ? walletCoin_() : std::pair<double, double>{start.x, start.y};
    std::vector<std::shared_ptr<engine::DisplayObject>> coins;
    for (int i = 0; i < kCoins; ++i) {
        auto coin = effects->createCoin();
        coin->setName("freecard.coin");
        coin->setPosition(start.x, start.y);
        coin->setAlpha(0);
        engine::setFillEffect(*coin, "brightness");
        engine::setEffectParam(*coin, "intensity", 0.5);
        // Coins leave 100 ms apart. The last of the 20 starts at 1900 ms, flies until 2400 and has
        // faded by 2900, just before the effect's view goes at 3000; more coins or a longer flight
        // need a later kFlightEndMs.
        const std::int64_t begin = i * kCoinGapMs;
        TWEEN->to(coin, {.effect = {{"intensity", 0.01}}, .timeMs = 300, .delayMs = begin,
                         .easing = engine::easing::inExpo});
        TWEEN->curve(coin, kFlightMs, start.x, static_cast<double>(_random(-20, 60)), target.first, start.y,
                     static_cast<double>(_random(-30, 30)), target.second, begin);
        TWEEN->to(coin, {.alpha = 1, .timeMs = 100, .delayMs = begin, .easing = engine::easing::inQuad});
        TWEEN->to(coin, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = kFlightMs, .delayMs = begin + kFlightMs,
                         .easing = engine::easing::inQuad});
        coins.push_back(coin);
    }
    TWEEN->timer(kCoinGapMs, [coins] {
        for (const auto& coin : coins) coin->toFront();
    });
    // The effect's view goes once the last coin has faded.
    TWEEN->timer(kFlightEndMs, [effects] { effects->destroy(); });
}

// Ends the refresh timer; coins already in flight are not touched.
void FreeCard::destroy() { tween_->cancelAll(); }
