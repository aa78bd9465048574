#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/CookieWalletClass.h"

#include <cmath>
#include <string>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/premiumshop/manager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

void showCookies(kit::TextObject& label) {
    if (!premiumShopManager.exists()) return;
    const auto& amount = premiumShopManager->walletAmount();
    if (amount) label.setText(std::to_string(static_cast<long long>(std::floor(*amount))));
}

}  // namespace

CookieWallet::CookieWallet(const std::shared_ptr<TweenGroup>& tweenGroup) {
    auto content = kit::_newGrp();
    kit::_newImg(content, themeImage("bg_cookie_counter"));
    auto icon = kit::_newImg(content, themeImage("cookiefactory/cookie"));
    icon->setScale(0.9, 0.9);
    kit::TextOption text;
    text.text = "000";
    const auto* calendar = runningCalendar();
    text.font = calendar ? calendar->getThemeFont() : text.font;
    text.size = 15;
    text.maxWidth = 50;
    label_ = kit::Utils::createTextOption(content.get(), text);
    auto button = kit::Interface::createTouchButton(nullptr, content, [] {
        if (premiumShopManager.exists()) premiumShopManager->show();
    });
    view_ = button.view;
    touch_ = button.button;
    showCookies(*label_);
    if (!tweenGroup) return;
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
    if (auto group = tweenGroup_.lock()) group->stopTimer(poll_);
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

}  // namespace dbc
