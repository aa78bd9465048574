/*
 * Fills a wallet counter's label with the running calendar's cookie count and keeps it current by
 * polling. The constructor writes the label once and then sets a repeating timer on the caller's
 * tween group; without a group that first value stays.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/CookieWalletClass.h"

#include <cmath>
#include <string>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/WalletCounter.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/premiumshop/manager.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

namespace {

// Rounds down, so 12.9 cookies count as 12. With no running calendar or no known amount it returns
// before touching the label.
void showCookies(kit::TextObject& label) {
    const auto* calendar = runningCalendar();
    const auto amount = calendar ? calendar->getCookieCount() : std::nullopt;
    if (!amount) return;
    const auto cookies = engine::json::wholeNumber(std::floor(*amount), 0, engine::json::range::kAmount);
    label.setText(kit::Utils::formatNumber(static_cast<double>(cookies)));
}

}  // namespace

CookieWallet::CookieWallet(const std::shared_ptr<TweenGroup>& tweenGroup) {
    auto counter = makeWalletCounter("bg_cookie_counter", "cookiefactory/cookie", 0.9, 50, [] {
        if (premiumShopManager.exists()) premiumShopManager->show();
    });
    view_ = counter.view;
    label_ = counter.label;
    touch_ = counter.touch;
    showCookies(*label_);
    if (!tweenGroup) return;
    // Weak references keep the repeating timer from holding the label and view alive after the
    // wallet has gone.
    std::weak_ptr<kit::TextObject> weak = label_;
    std::weak_ptr<engine::Group> shown = view_;
    tweenGroup_ = tweenGroup;
    poll_ = tweenGroup->timer(1000, [weak, shown] {
        auto label = weak.lock();
        auto view = shown.lock();
        if (label && view && !view->isRemoved()) showCookies(*label);
    }, 0);
}

CookieWallet::~CookieWallet() {
    // The wallet does not own the tween group, which may already be gone; then there is no timer
    // left to stop.
    if (auto group = tweenGroup_.lock()) group->stopTimer(poll_);
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

}  // namespace dbc
