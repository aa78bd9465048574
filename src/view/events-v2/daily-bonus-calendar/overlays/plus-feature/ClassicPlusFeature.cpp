/*
 * Shows the Plus offer in two stages. The constructor draws the background, three glowing lines
 * and the close button, and keeps the background's size. The factory then starts the price
 * request, and addPriceButton later uses that size to place the price and the buy area near the
 * lower edge. Taps on the area go to the inherited buy, and afterPurchase sends the host back to
 * the doors.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/plus-feature/ClassicPlusFeature.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kGlowStrength = 237, kGlowSize = 12;
constexpr double kCloseShift = -10;

// Black is used when no calendar runs or when the theme's value is missing or not a string.
std::string glowOfTheme() {
    const auto* calendar = runningCalendar();
    const auto glow = calendar ? calendar->getThemeValue("glowColor") : nlohmann::json();
    return glow.is_string() ? glow.get<std::string>() : "000000";
}

kit::TextOption glowing(const std::string& text, double size, double y) {
    kit::TextOption option{.text = text, .size = size, .font = FontManager().bold()};
    option.color = kit::ColorSpec("fcfbfc");
    option.glowColor = glowOfTheme();
    option.glowStrength = kGlowStrength;
    option.glowSize = kGlowSize;
    option.y = y;
    return option;
}

}  // namespace

ClassicPlusFeature::ClassicPlusFeature(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : PlusFeatureOverlay(std::move(main), params, OwnLayout{}) {
    const auto* calendar = runningCalendar();
    auto bg = kit::_newImg(view(), themeImage("plus_feature/plus-bg"));
    // The size is kept in members because addPriceButton needs it after the constructor is done;
    // 500 by 400 stands in when there is no background picture.
    width_ = bg ? bg->width() : 500;
    height_ = bg ? bg->height() : 400;
    auto text = [calendar](const char* key) { return calendar ? calendar->getLocaText(key) : std::string(key); };
    // Measured from the centre: a height of 400 puts this line at -170, 30 below the upper edge.
    auto top = glowing(text("plus_desc"), 13, -height_ / 2 + 30);
    top.maxAreaWidth = width_ - 70;
    kit::Utils::createTextOption(view().get(), top)->group()->setName("plus_desc");
    auto middle = glowing(text("plus_desc2"), 10, -45);
    middle.maxAreaWidth = width_ - 100;
    kit::Utils::createTextOption(view().get(), middle)->group()->setName("plus_desc2");
    auto below = glowing(text("plus_desc3"), 12, -5);
    below.maxAreaWidth = width_ - 100;
    kit::Utils::createTextOption(view().get(), below)->group()->setName("plus_desc3");
    // The close button leads back to the doors, not out of the calendar.
    std::weak_ptr<CalendarHost> host = CalendarSubView::host();
    // The button holds the host weakly, so it does not keep the calendar alive, and a tap after
    // the host is gone does nothing.
    showCloseButton(
        [host] {
            if (auto owner = host.lock()) owner->showOverlay("calendar", nlohmann::json::object());
        },
        false, kCloseShift);
}

void ClassicPlusFeature::addPriceButton() {
    // buyArea_ also marks that this has run: a second call adds nothing, and neither does a call
    // that comes after the page was destroyed.
    if (destroyed() || buyArea_) return;
    const auto* calendar = runningCalendar();
    // With a height of 400 the price stands at 130 and the buy area's centre at 170.
    const double y = height_ / 2 - 70;
    if (const auto price = calendar ? calendar->getPlusPrice() : std::nullopt) {
        priceButton_ = kit::_newGrp(view());
        priceButton_->setName("priceButton");
        priceButton_->setY(y);
        kit::TextOption option{.text = *price, .size = 25, .font = FontManager().bold()};
        option.color = kit::Utils::gradient("#FFFFC7", "#FFE629");
        option.glowColor = glowOfTheme();
        option.glowStrength = kGlowStrength;
        option.glowSize = kGlowSize;
        priceLabel_ = kit::Utils::createTextOption(priceButton_.get(), option);
    }
    buyArea_ = kit::_newGrp(view());
    buyArea_->setName("dbc.plus.buy");
    buyArea_->setY(y + 40);
    // The rectangle is only a tap target: alpha 0 hides it, and setHitTestable lets it take taps
    // all the same.
    auto area = engine::Rect::create(buyArea_.get(), 0, 0, kBuyWidth, kBuyHeight);
    area->setName("dbc.plus.price");
    area->setAlpha(0);
    area->setHitTestable(true);
    kit::TextOption label{.text = calendar ? calendar->getLocaText("buy_now_plus") : "buy_now_plus", .size = 15};
    if (calendar) label.font = calendar->getThemeFont();
    label.color = kit::ColorSpec("FFFFFF");
    label.glowColor = "#EA7B2C";
    label.maxWidth = kBuyWidth;
    kit::Utils::createTextOption(buyArea_.get(), label);
    // The page owns the area and the area owns this listener, so a strong pointer here would be a
    // cycle that keeps the page alive.
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    area->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = std::static_pointer_cast<ClassicPlusFeature>(weak.lock())) self->buy();
        return true;
    });
}

void ClassicPlusFeature::afterPurchase() {
    if (auto owner = host()) owner->showOverlay("calendar", nlohmann::json::object());
}

std::shared_ptr<CalendarSubView> makeClassicPlusFeature(std::weak_ptr<CalendarHost> main,
                                                        const nlohmann::json& params) {
    auto page = CalendarSubView::make<ClassicPlusFeature>(std::move(main), params);
    // addPriceButton takes weak_from_this, which is empty until a shared_ptr owns the page, so the
    // price is asked for only once make has returned.
    page->loadPrice();
    return page;
}

}  // namespace dbc
