/*
 * Lays out the current temperature on the left and the active rewards, collected tickets and
 * countdown to the next draw on the right. init reads the manager's data afresh at each showing
 * and hands one tween group to the temperature block, the icon animations and the countdown.
 * addRewards and addTickets use that group, so it has to be created before they run. destroy
 * cancels the group before it removes the objects being animated.
 */
#include "src/view/eventsystem/thermometer/views/tabs/tabterm.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/datamanager/JsonValues.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/thermometerEventManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/components/LegacyTeaserKit.h"
#include "src/view/eventsystem/thermometer/views/overview.h"
#include "src/view/eventsystem/thermometer/views/tabs/temperatureBlock.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace jr = engine::json;
using nlohmann::json;

namespace {

constexpr double kLeftX = -115, kRightX = 90;
constexpr double kIconGap = 2, kTicketGap = 5;
// A ticket's coin, large enough to tell its value at a glance.
constexpr double kTicketIconScale = 0.45;
// The strip carries the rewards' title; their icons stand under it, large
// enough to read the value each names, above the collected tickets.
constexpr double kRewardScale = 0.5, kRewardStripY = -90, kRewardTitleY = -90, kRewardRowY = -61;
constexpr double kTicketsTitleY = -32, kTicketsY = -8;

std::shared_ptr<engine::Rect> strip(engine::Group& parent, double y) {
    auto band = engine::Rect::create(&parent, 0, y, 180, 30);
    band->setFillColor(0, 0, 0, 0.3);
    return band;
}

// Ends at scale 1, so it suits objects whose resting scale is 1, such as the ticket groups. The
// reward icons rest at 0.5 and get their own tween.
void growIn(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs) {
    object->setScale(0.01, 0.01);
    tweens.to(object, {.xScale = 1, .yScale = 1, .timeMs = 600, .delayMs = delayMs, .easing = engine::easing::outBack});
}

}  // namespace


void ThermometerTermsPage::init(const std::string& pageId, ThermometerOverview& overview, const json&) {
    id_ = pageId;
    tweens_ = TweenGroup::create();
    view_ = kit::_newGrp();
    view_->setName("thermometer.page.tabterm");

    auto left = kit::_newGrp(view_);
    left->setX(kLeftX);
    kit::_newImg(left, "thermometerevent/info_temp_circle")->setY(0);
    auto block = thermometerview::temperatureBlock(*left, *tweens_);
    block.temperature->group()->setScale(1.1, 1.1);
    tweens_->to(block.temperature->group(), {.xScale = 1, .yScale = 1, .timeMs = 600});
    // The button is offered only until the position has been changed once.
    if (!jsonvalues::isTruthy(thermometerEventManager->hasChangedPosition())) {
        ThermometerOverview* host = &overview;
        auto button = kit::Utils::getGenericButton(kit::S_("thermometerevent.term_change_position"), 110,
                                                   [host] { host->switchTab("tabchange", json()); },
                                                   themeManager->getDefaultBuyButtonHexColor(), 20, 8);
        button.view->setName("thermometer.changePosition");
        button.view->setY(85);
        left->insert(button.view);
    }

    auto right = kit::_newGrp(view_);
    right->setX(kRightX);
    addRewards(*right);
    addTickets(*right);
    // Centred on 95 and 30 high, the band runs from 80 to 110 and backs both the title at 88 and
    // the countdown at 102.
    strip(*right, 95);
    thermometerview::pageTitle(*right, "thermometerevent.term_timer", 0, 88);
    countdown_ = kit::Utils::createTextOption(right.get(), {.size = 14, .font = UiManager::getBoldFont(),
                                                            .color = "c0fff3", .y = 102});
    countdown_->group()->setName("thermometer.nextDraw");
    const json next = thermometerEventManager->getNextLotteryDate();
    // A next date that is not a number is passed on as 0.
    legacyteaser::runCountdown(tweens_, view_, countdown_, next.is_number() ? next.get<double>() : 0);

    auto coconut = kit::_newImg(view_, "thermometerevent/overlaycoconut");
    coconut->setPosition(200, 95);
    coconut->setScale(0.6, 0.6);
}

void ThermometerTermsPage::addRewards(engine::Group& parent) {
    strip(parent, kRewardStripY);
    thermometerview::pageTitle(parent, "thermometerevent.term_activerewards", 0, kRewardTitleY);
    auto row = kit::_newGrp(&parent);
    row->setY(kRewardRowY);
    std::vector<std::shared_ptr<engine::DisplayObject>> icons;
    // The items come as a list or as a record keyed by kind.
    const json given = thermometerEventManager->getActiveItems();
    // Both shapes are flattened into one array; iterating a json object yields its values, so the
    // keys are dropped. Any other type leaves the row empty.
    json items = json::array();
    if (given.is_array() || given.is_object()) {
        for (const auto& entry : given) items.push_back(entry);
    }
    for (const json& item : items) {
        if (!jr::has(item, "type") || !jr::has(item, "value")) continue;
        // Lottery items are skipped here; addTickets draws icons of that type from the manager's
        // lotteries instead.
        if (jr::getString(item, "type", {}, "thermometer") == "lottery") continue;
        auto icon = kit::_newImg(row, ThermometerEventManager::iconImage(item, true));
        icon->setScale(kRewardScale, kRewardScale);
        icons.push_back(icon);
    }
    // Widths are summed first so the row can be centred on x 0. Two icons 60 wide take 30 each at
    // half scale, plus a gap of 2 after each, so the width is 64. The row starts at -32 and the
    // centres fall at -17 and 15.
    double width = 0;
    for (const auto& icon : icons) width += icon->width() * kRewardScale + kIconGap;
    double x = -width / 2;
    for (std::size_t n = 0; n < icons.size(); ++n) {
        // Uses the resting scale, since each icon is shrunk to 0.01 in this same loop for its
        // entrance. Each one starts 50 ms after its neighbour.
        const double w = icons[n]->width() * kRewardScale;
        icons[n]->setX(x + w / 2);
        x += w + kIconGap;
        icons[n]->setScale(0.01, 0.01);
        tweens_->to(icons[n], {.xScale = kRewardScale, .yScale = kRewardScale, .timeMs = 600, .delayMs = static_cast<std::int64_t>(50 * n),
                               .easing = engine::easing::outBack});
    }
    rewards_ = icons.size();
}

void ThermometerTermsPage::addTickets(engine::Group& parent) {
    thermometerview::pageTitle(parent, "thermometerevent.term_collectedlots", 0, kTicketsTitleY);
    auto block = kit::_newGrp(&parent);
    block->setName("thermometer.tickets");
    block->setY(kTicketsY);
    // The counters are reset because the page object is reused for later showings.
    tickets_ = 0;
    ticketRows_ = 0;
    double x = 0, y = 0, widest = 0;
    const json lotteries = thermometerEventManager->getLotteries();
    for (const json& entry : lotteries.is_array() ? lotteries : json::array()) {
        if (!jr::has(entry, "temperature") || !jr::has(entry, "count") || !jr::has(entry, "value")) continue;
        auto item = kit::_newGrp(block);
        item->setName("thermometer.ticket");
        auto background = kit::_newImg(item, "thermometerevent/info_lose_bg");
        auto icon = kit::_newImg(item, ThermometerEventManager::iconImage(json{{"type", "lottery"},
                                                                                {"value", jr::field(entry, "value")}}));
        icon->setScale(kTicketIconScale, kTicketIconScale);
        // The icon and the count under it stand as one block in the ticket's
        // middle, clear of its rim.
        constexpr double kCountSize = 8, kCountGap = 4;
        const double iconHeight = icon->height() * kTicketIconScale;
        // Worked through for a scaled icon 36 high: the block is 36 + 4 + 8 = 48, so top is -24.
        // The icon is centred at -6 and reaches down to 12, and the count is centred at 20.
        const double top = -(iconHeight + kCountGap + kCountSize) / 2;
        icon->setY(top + iconHeight / 2);
        // A count that cannot be converted to a number shows as 0; the ticket itself is still
        // drawn.
        const double count = jsonvalues::toNumber(jr::field(entry, "count")).value_or(0);
        kit::Utils::createTextOption(item.get(), {.text = std::to_string(jr::wholeNumber(count, 0, jr::range::kCount, "thermometer:count")),
                                                  .size = kCountSize, .font = UiManager::getBoldFont(),
                                                  .color = "FFFFFF",
                                                  .y = top + iconHeight + kCountGap + kCountSize / 2,
                                                  .shadowColor = std::string("000000"), .shadowAlpha = 0.8});
        const double w = background->width(), h = background->height();
        // The first row is counted only once a ticket is drawn, so a list without usable entries
        // leaves ticketRows_ at 0.
        if (ticketRows_ == 0) ticketRows_ = 1;
        item->setPosition(x + w / 2, y + h / 2);
        x += w + kTicketGap;
        // Taken before the wrap resets x, so it keeps the longest row, including the gap after its
        // last ticket. Tickets 50 wide advance x by 55: two in one row give 110, and the block
        // then starts at -55.
        widest = std::max(widest, x);
        // A new row after the item that took the running x past the limit.
        if (x > kWrapX) {
            x = 0;
            y += h + kTicketGap;
            ++ticketRows_;
        }
        growIn(*tweens_, item, static_cast<std::int64_t>(20 * tickets_));
        ++tickets_;
    }
    // When the last ticket itself passed the limit, the wrap has already counted a row that stays
    // empty. A single ticket that wraps takes the count from 1 to 2, and this brings it back to 1.
    if (x == 0 && ticketRows_ > 1) --ticketRows_;
    block->setX(-widest / 2);
}

// The tweens go first so none keeps running on removed objects. The group object itself stays
// until the next init replaces it, as do the reward and ticket counts.
void ThermometerTermsPage::destroy() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
    view_.reset();
    countdown_.reset();
}
