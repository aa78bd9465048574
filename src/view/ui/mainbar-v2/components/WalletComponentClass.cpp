/*
 * Shows a chip balance and keeps it current, and supplies the amount text and the change listener
 * that the other wallets reuse. The chip wallet registers its own listener, which passes each new
 * balance to redraw. That either writes the number directly or, when a rain was asked for and the
 * balance rose, hands over to rainOnto for falling coins and a stepped count. Listener and tweens
 * refer back to the wallet, so both are cut off when it goes.
 */
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"

#include "engine/display/Group.h"
#include "src/data/vo/changedInfo.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
constexpr double kCoinX = -60, kAmountX = 8;
constexpr int kRainCoins = 8;
constexpr std::int64_t kRainMs = 900, kCountSteps = 15;
}  // namespace

std::shared_ptr<TextObject> createWalletAmount(engine::Group* parent, double x, double size) {
    TextOption o;
    o.size = size;
    o.font = UiManager::getBoldFont();
    // A theme without these colours gets white at both ends of the gradient.
    o.color = Utils::gradient(themeManager->getDesignText("v2_wallet_color_1").value_or("ffffff"),
                              themeManager->getDesignText("v2_wallet_color_2").value_or("ffffff"));
    o.x = x;
    o.maxWidth = 100;
    o.shadowColor = "000000";
    o.shadowAlpha = 0.5;
    return Utils::createTextOption(parent, o);
}

void showOnEveryChange(const std::string& tag, const std::shared_ptr<TextObject>& amount,
                       const std::shared_ptr<engine::Group>& view, std::function<std::string()> value) {
    amount->setText(value());
    std::weak_ptr<TextObject> weakAmount = amount;
    std::weak_ptr<engine::Group> weakView = view;
    connectionManager->addUpdateListener(tag, [weakAmount, weakView, value = std::move(value)](const changedInfo&) {
        auto text = weakAmount.lock();
        auto group = weakView.lock();
        // A view taken off the screen can still be held by its owner, so a live pointer alone is
        // not enough; isRemoved is asked too.
        if (text && group && !group->isRemoved()) text->setText(value());
    });
}

WalletComponentClass::WalletComponentClass(std::string tag)
    : tag_(std::move(tag)), content_(_newGrp()), tween_(TWEEN->createTweenGroup()) {
    content_->setName(kModule);
    _newImg(content_, kPlate);
    coin_ = _newImg(content_, kCoin);
    coin_->setX(kCoinX);
    amount_ = createWalletAmount(content_.get(), kAmountX, 14);
    amount_->group()->setName("wallet.amount");
    shown_ = dataManager->getWallet();
    amount_->setText(Utils::formatNumber(static_cast<double>(shown_)));
    std::weak_ptr<int> alive = alive_;
    connectionManager->addUpdateListener(tag_, [this, alive](const changedInfo& info) {
        // alive expires in destroy and in the destructor, so a notice arriving later never touches
        // this.
        if (!alive.expired()) redraw(info.chips);
    });
}

WalletComponentClass::~WalletComponentClass() {
    // The listener may still be registered here; dropping the token turns it into a no-op.
    alive_.reset();
    tween_->cancelAll();
}

std::pair<double, double> WalletComponentClass::getCoinIconPosition() const {
    const auto p = coin_->localToContent({0, 0});
    return {p.x, p.y};
}

void WalletComponentClass::redraw(std::int64_t chips) {
    const auto before = shown_;
    shown_ = chips;
    // Only a rise uses up the request: an equal or lower balance is written plainly and leaves the
    // flag set for later.
    if (forceChipRain_ && chips > before) {
        forceChipRain_ = false;
        rainOnto(before, chips);
        return;
    }
    // A count still running would write its older target over this amount on its next tick.
    tween_->stopIdTimer("count");
    amount_->setText(Utils::formatNumber(static_cast<double>(chips)));
}

// Chips drop onto the icon while the amount counts up to the new balance.
void WalletComponentClass::rainOnto(std::int64_t from, std::int64_t to) {
    for (int i = 0; i < kRainCoins; ++i) {
        auto coin = _newImg(content_, kCoin);
        coin->setPosition(kCoinX + _random(-12, 12), -40);
        coin->setAlpha(0);
        // Starts are spread over half of kRainMs: coin 1 waits 900 / 16 = 56 ms, coin 7 waits 393
        // ms. Each falls for 450 ms, so the last lands at 843 ms, before the count ends.
        tween_->to(coin, {.y = 0, .alpha = 1, .timeMs = kRainMs / 2, .delayMs = i * kRainMs / (2 * kRainCoins),
                          .easing = engine::easing::inQuad,
                          .onComplete = [](engine::DisplayObject& c) { c.removeSelf(); }});
    }
    auto step = std::make_shared<std::int64_t>(0);
    // Fifteen ticks of 60 ms. From 1000 to 2500 the first shows 1100, the second 1200; the last
    // writes the target itself, so no rounding is left in the final number.
    tween_->timerId(
        "count", kRainMs / kCountSteps,
        [this, step, from, to] {
            ++*step;
            const double shown = static_cast<double>(from) + static_cast<double>(to - from) *
                                                                 static_cast<double>(*step) / kCountSteps;
            amount_->setText(Utils::formatNumber(*step >= kCountSteps ? static_cast<double>(to) : shown));
        },
        static_cast<int>(kCountSteps));
}

void WalletComponentClass::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    alive_.reset();
    if (connectionManager.exists()) connectionManager->removeUpdateListener(tag_);
    tween_->cancelAll();
    content_->removeSelf();
}
