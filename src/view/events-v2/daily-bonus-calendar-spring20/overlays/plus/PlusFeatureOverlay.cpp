#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/plus/PlusFeatureOverlay.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/spineManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/CalendarText.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

namespace jr = engine::json;

constexpr double kPanelBounce = 0.2;
constexpr double kTouchWidth = 130, kTouchHeight = 70;
// The price button's share of the lower panel (the button is 120 wide), and
// how far left of the panel's middle its title and text stand for it.
constexpr double kPriceRoom = 124, kTextShift = -12;
// The margin the texts keep from the lower panel's right rim.
constexpr double kRimRoom = 24;

// A type or sub-type as text: numbers as whole numbers, anything else empty.
std::string kindPart(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return std::to_string(engine::json::wholeNumber(std::round(value.get<double>()), 0, engine::json::range::kAmount));
    return {};
}

double tallied(const std::map<std::string, double>& tally, const std::string& kind) {
    const auto found = tally.find(kind);
    return found == tally.end() ? 0 : found->second;
}

std::string count(double value) { return "x" + std::to_string(engine::json::wholeNumber(std::round(value), 0, engine::json::range::kAmount)); }

}  // namespace

std::map<std::string, double> plusRewardTally(const std::vector<FieldConfig>& fields) {
    std::map<std::string, double> tally;
    for (const auto& field : fields) {
        if (!field.plusReward) continue;
        const nlohmann::json& reward = *field.plusReward->reward;
        std::string kind = kindPart(jr::field(reward, "type"));
        if (kind == "dbcmysterybox") kind += kindPart(jr::field(reward, "subType"));
        const double value = kind == "chips" ? jsonvalues::toNumber(jr::field(reward, "amount")).value_or(0) : 1;
        tally[kind] += value;
    }
    return tally;
}

PlusFigures plusFigures(const std::map<std::string, double>& tally) {
    double boosters = 0;
    for (const char* kind : {"xpbooster", "personaljackpotbooster", "matchthree", "jackpotjoker", "paymentbonus50"}) {
        boosters += tallied(tally, kind);
    }
    const double chips = tallied(tally, "chips"), boxes = tallied(tally, "dbcmysterybox3"),
                 tickets = tallied(tally, "raffle");
    // Chips that sum below nothing are broken records: they count as none.
    return {kit::Utils::formatNumber2(chips > 0 ? chips : 0), count(boxes), count(tickets), count(boosters),
            chips > 0, boxes > 0, tickets > 0, boosters > 0};
}

std::optional<std::string> plusCookieText(const nlohmann::json& extraCookieAmount) {
    const auto amount = jsonvalues::toNumber(extraCookieAmount);
    if (!amount) return std::nullopt;
    const auto cookies = engine::json::wholeNumber(*amount, 0, engine::json::range::kAmount, "xmas2019:extraCookieAmount");
    if (cookies <= 0) return std::nullopt;
    return calendarText("plus_cookiebox_desc", {{"amount", cookies}});
}

PlusFeatureOverlay::PlusFeatureOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : CalendarSubView(std::move(main), params) {
    auto* calendar = runningCalendar();
    if (calendar && soundManager.exists()) {
        soundManager->playSFX(themeFolder() + "/sounds/xmas_reveal_choir_short", {}, 0, calendar->getTheme());
        soundManager->playSFX("betlayer_wush3", {}, 0, calendar->getTheme());
    }
    const bool owned = calendar && calendar->hasPlus();
    kit::TextOption head{.text = calendarText(owned ? "plus_headline_purchased" : "plus_headline_ask"), .size = 22};
    if (calendar) head.font = calendar->getThemeFont();
    // In the band above the upper panel, drawn after the panels so nothing covers it.
    head.y = -kit::_screenCenterY() + 19;
    buildUpperPanel();
    buildLowerPanel(!owned);
    headline_ = kit::Utils::createTextOption(view().get(), head);
    // The close button leads back to the doors, not out of the calendar.
    std::weak_ptr<CalendarHost> host = CalendarSubView::host();
    showCloseButton(
        [host] {
            if (auto owner = host.lock()) owner->showOverlay("calendar", nlohmann::json::object());
        },
        false, -10);
}

PlusFeatureOverlay::PlusFeatureOverlay(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, OwnLayout)
    : CalendarSubView(std::move(main), params) {}

void PlusFeatureOverlay::loadPrice() {
    auto* calendar = runningCalendar();
    if (!calendar || calendar->hasPlus()) return;
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    // The price may come after the page closed: then it draws nothing.
    calendar->loadPlusProduct([weak] {
        auto self = std::static_pointer_cast<PlusFeatureOverlay>(weak.lock());
        if (self && !self->destroyed_) self->addPriceButton();
    });
}

void PlusFeatureOverlay::tweenIn() {
    CalendarSubView::tweenIn();
    kit::Anim::bounce(upper_, kPanelBounce);
    kit::Anim::bounce(lower_, kPanelBounce);
}

void PlusFeatureOverlay::buildUpperPanel() {
    upper_ = kit::_newGrp(view());
    upper_->setName("upperPanel");
    upper_->setY(-38);
    auto frame = kit::_newImg(upper_, themeImage("layer_plus_buy/bg_first_reward"));
    const std::string folder = themeImage("layer_plus_buy/animation/");
    animation_ = kit::Anim::newSpine(upper_.get(), SpineParams{.atlasFile = "skeleton.atlas",
                                                               .jsonFile = "skeleton.json",
                                                               .path = folder,
                                                               .scale = 0.25,
                                                               .animation = "animation",
                                                               .loops = false});
    const auto* calendar = runningCalendar();
    figures_ = plusFigures(plusRewardTally(calendar ? calendar->getFields() : std::vector<FieldConfig>{}));
    const double w = frame ? frame->width() : 400, h = frame ? frame->height() : 160;
    struct Figure {
        const char* name;
        std::string value;
        double x;
    };
    // Each figure stands under its picture in the frame, "x0" (or "0"
    // chips) when no door holds its kind: a picture without a figure reads
    // as a caption gone missing.
    const Figure figures[] = {{"chips", figures_.chips, -0.375 * w},
                              {"mysteryBoxes", figures_.mysteryBoxes, -0.125 * w},
                              {"raffleTickets", figures_.raffleTickets, 0.125 * w},
                              {"boosters", figures_.boosters, 0.375 * w}};
    for (const auto& figure : figures) {
        kit::TextOption option{.text = figure.value, .size = 16, .font = FontManager().bold()};
        option.x = figure.x;
        option.y = h / 2 - 30;
        option.maxWidth = w / 4 - 10;
        kit::Utils::createTextOption(upper_.get(), option)->group()->setName(figure.name);
    }
    // Bold as the frame's captions under the other figures.
    kit::TextOption chipsLabel{.text = kit::S_("rewards.reward_chips"), .size = 10, .font = FontManager().bold()};
    chipsLabel.x = -0.375 * w;
    chipsLabel.y = h / 2 - 16;
    kit::Utils::createTextOption(upper_.get(), chipsLabel);
    auto star = kit::_newImg(upper_, themeImage("plus_feature/plus_star"));
    star->setPosition(-w / 2, -h / 2);
    star->setRotation(-10);
}

void PlusFeatureOverlay::buildLowerPanel(bool priceComes) {
    lower_ = kit::_newGrp(view());
    lower_->setName("lowerPanel");
    lower_->setY(105);
    kit::_newImg(lower_, themeImage("layer_plus_buy/img_plus_stream"));
    auto frame = kit::_newImg(lower_, themeImage("layer_plus_buy/bg_second_reward"));
    const double w = frame ? frame->width() : 400;
    kit::_newImg(lower_, themeImage("layer_plus_buy/img_cookiebox"))->setX(-w / 2 + 50);
    // The Plus badge on the box's upper right corner, so the box shows whole.
    kit::_newImg(lower_, themeImage("layer_plus_buy/icon_plus"))->setPosition(-w / 2 + 92, -14);
    lowerWidth_ = w;
    // Between the box on the left and the price button at the right end; an
    // owner gets no button, so the texts take the panel up to its right rim.
    const double room = priceComes ? w - 2 * kPriceRoom : w - kPriceRoom - kRimRoom;
    const double textX = priceComes ? kTextShift : (kPriceRoom - kRimRoom) / 2;
    kit::TextOption title{.text = calendarText("plus_cookiebox_title"), .size = 16, .font = FontManager().bold()};
    title.x = textX;
    title.y = -15;
    title.maxWidth = room;
    kit::Utils::createTextOption(lower_.get(), title);
    const auto described = plusCookieText(FeatureConfigManager::getValue("xmas2019", "extraCookieAmount"));
    if (!described) return;
    kit::TextOption desc{.text = *described, .size = 12};
    desc.x = textX;
    desc.y = 10;
    desc.maxAreaWidth = room;
    cookieText_ = kit::Utils::createTextOption(lower_.get(), desc);
}

void PlusFeatureOverlay::addPriceButton() {
    const auto* calendar = runningCalendar();
    const auto price = calendar ? calendar->getPlusPrice() : std::nullopt;
    if (!price || priceButton_) return;
    priceButton_ = kit::_newGrp(view());
    priceButton_->setName("priceButton");
    // At the lower panel's right end, inside its rim.
    priceButton_->setPosition(lowerWidth_ / 2 - kPriceRoom / 2 - 4, 105);
    kit::_newImg(priceButton_, themeImage("plus_feature/plus_btn"));
    priceLabel_ = kit::Utils::createTextOption(
        priceButton_.get(), kit::TextOption{.text = *price, .size = 16, .font = FontManager().bold(), .maxWidth = 110});
    auto area = engine::Rect::create(priceButton_.get(), 0, 0, kTouchWidth, kTouchHeight);
    area->setName("dbc.plus.price");
    area->setAlpha(0);
    area->setHitTestable(true);
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    area->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = std::static_pointer_cast<PlusFeatureOverlay>(weak.lock())) self->buy();
        return true;
    });
}

void PlusFeatureOverlay::buy() {
    auto* calendar = runningCalendar();
    // One store flow at a time.
    if (destroyed_ || buying_ || !calendar) return;
    buying_ = true;
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    calendar->buyPlusFeature([weak] {
        auto self = std::static_pointer_cast<PlusFeatureOverlay>(weak.lock());
        if (!self || self->destroyed_) return;
        self->buying_ = false;
        self->afterPurchase();
    });
}

void PlusFeatureOverlay::afterPurchase() {
    // Built anew from the fetched state: the purchased headline, or the
    // price button again after a cancel.
    if (auto owner = host()) owner->showOverlay("buyplusfeature", nlohmann::json::object());
}

void PlusFeatureOverlay::destroy() {
    destroyed_ = true;
    if (animation_) animation_->destroy();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makePlusFeature(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    auto page = CalendarSubView::make<PlusFeatureOverlay>(std::move(main), params);
    page->loadPrice();
    return page;
}

}  // namespace dbc
