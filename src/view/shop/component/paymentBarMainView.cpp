/*
 * Draws the goals of a payment record as points on a bar and works out from their progress how far
 * two masked fills reach. The constructor builds everything from the record once, while the
 * countdown reads the record again at each tick. The blinking, the countdown and the tooltip's
 * timers all run in one tween group. Their callbacks, like the shop listener, hold a weak copy of
 * alive_, which destroy() replaces so that late calls do nothing. The side panels are placed from
 * the bar's position, so the bar has to be positioned before they are made.
 */
#include "src/view/shop/component/paymentBarMainView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/shopManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/shop/component/paymentBarPointView.h"
#include "src/view/ui/infoBubble/infoBubble.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
namespace ease = engine::easing;

namespace {

constexpr const char* kContext = "paymentBarDataVo";
constexpr double kLeftGap = 5, kRightGap = 10, kTooltipAbove = 5;

// Halves upwards.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// The goals the bar has places for: its four points and its start, where a
// fifth goal stands. Later goals would only pile up on that one, so a longer
// list from the server shows its first ones.
json thresholdsOf(const json& record) {
    const auto& list = engine::json::getArray(record, "thresholds", kContext);
    if (!list.is_array()) return json::array();
    // The size of kPoints counts the start too, so five goals pass. A list of seven gives its
    // first five.
    constexpr std::size_t kGoals = std::size(PaymentBarMainView::kPoints);
    if (list.size() <= kGoals) return list;
    engine::log::once(engine::log::Level::Info, "paymentbar.goals",
                      "payment bar: shows the first " + std::to_string(kGoals) + " of " +
                          std::to_string(list.size()) + " goals");
    // This constructor copies the elements between the two iterators. The end lies inside the
    // list, since shorter lists have returned above.
    return json(list.begin(), list.begin() + kGoals);
}

double progressOf(const json& threshold) { return engine::json::getNumber(threshold, "progress", 0, kContext); }

// True for an empty list as well, as std::all_of is. A goal without a progress reads as 0 and so
// counts as open.
bool allReached(const json& thresholds) {
    return std::all_of(thresholds.begin(), thresholds.end(), [](const json& t) { return progressOf(t) == 100; });
}

// The panels' two lines stand a little above the bar's middle: the shop's
// bottom bar holds the bar low, and a second line centred lower would touch
// the screen's bottom edge.
constexpr double kTitleY = -10, kLineStep = 12;

// A text of the bar's panels in the edition's colours.
std::shared_ptr<kit::TextObject> panelText(engine::Group& parent, std::string text, double size, bool bold,
                                           const char* colourId, const char* shadowId, double anchorX, double y) {
    // A theme that lacks a colour gets white text with a black shadow. The font is set only for
    // bold text; otherwise the option keeps its own default. With anchorX 0 the text starts at the
    // panel's x, with 1 it ends there.
    kit::TextOption o;
    o.text = std::move(text);
    o.size = size;
    if (bold) o.font = FNT->bold();
    o.color = themeManager->getDesignText(colourId).value_or("FFFFFF");
    o.shadowColor = themeManager->getDesignText(shadowId).value_or("000000");
    o.anchorX = anchorX;
    o.align = anchorX < 0.5 ? "left" : "right";
    o.y = y;
    return kit::Utils::createTextOption(&parent, o);
}

}  // namespace

json PaymentBarMainView::createDataVo(const json& paymentBarDataVo) { return {{"paymentBarDataVo", paymentBarDataVo}}; }

// The callers count n up once per goal without a limit of their own, so this test keeps a fifth
// goal from reading past the table.
double PaymentBarMainView::pointX(std::size_t n) { return n < std::size(kPoints) ? kPoints[n] : 0; }

// Walks the goals and keeps the end of the last one that has any progress. For progress 100, 50, 0
// and a border of 4, the first goal gives 28. The second runs from 28 + 4 = 32 to 63 - 4 = 59, and
// half of that stretch ends at 45.5, rounded to 46. The third changes nothing, so the result is
// 46.
double PaymentBarMainView::progressX(const json& thresholds, double iconBorder) {
    std::size_t n = 1;
    bool border = false;
    double reach = 0;
    for (const auto& threshold : thresholds) {
        const double progress = progressOf(threshold);
        // Once set, the flag stays set for the goals after this one. Goals reached before it are
        // measured from point to point, without the icon border.
        if (kit::Utils::checkBetweenNumbers(1, progress, 99)) border = true;
        // A goal not begun moves neither reach nor n, so n counts the goals with progress and not
        // the places in the list.
        if (progress <= 0) continue;
        double start = pointX(n - 1), end = pointX(n);
        if (border) {
            start = roundHalfUp(start + iconBorder);
            end = roundHalfUp(end - iconBorder);
        }
        reach = roundHalfUp(start + (end - start) * progress / 100);
        ++n;
    }
    return reach;
}

// Ends the fill at the near edge of the first open goal's icon: for progress 100, 50 and a border
// of 4 that is 63 - 4 = 59. Only the point is rounded, not the border. The 0 for no open goal is
// not seen, because the constructor hides the fill then.
double PaymentBarMainView::nextGoalX(const json& thresholds, double iconBorder) {
    std::size_t n = 1;
    for (const auto& threshold : thresholds) {
        if (progressOf(threshold) != 100) return roundHalfUp(pointX(n)) - iconBorder;
        ++n;
    }
    return 0;
}

std::string PaymentBarMainView::countdownText(std::int64_t endTime, std::int64_t serverTime) {
    const std::int64_t t = endTime - serverTime;
    if (endTime <= 0 || t <= 0) return "00:00:00";
    // hours is the total and not the hour within a day, while minutes and seconds are remainders.
    // For 183600 seconds, days is 2 and hours is 51, so the text shows 51 - 48 = 3 hours beside
    // the days.
    const std::int64_t days = t / 86400, hours = t / 3600, minutes = t / 60 - hours * 60, seconds = t % 60;
    std::string left;
    if (days > 1) {
        left = std::to_string(days) + " " + kit::S_("div.label_days") + " " + std::to_string(hours - days * 24) + " " +
               kit::S_("div.label_hoursshort");
    } else if (days == 1) {
        // Within the second-last day the total stands alone: 100000 seconds show as 27 hours.
        left = std::to_string(hours) + " " + kit::S_("div.label_hours");
    } else {
        char clock[32];
        // Less than a day is left here, so two digits hold the hours: 3725 seconds give 01:02:05.
        // The casts match %lld on platforms where std::int64_t is a plain long.
        std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(seconds));
        left = clock;
    }
    return kit::S_("bonusrewards.bar_time_still") + " " + left;
}

// The random suffix tells the listeners of several bars apart, and destroy() needs the same key to
// take this one off again.
PaymentBarMainView::PaymentBarMainView(const json& dataVo)
    : record_(engine::json::getObject(dataVo, "paymentBarDataVo", kContext)),
      key_(kListenerPrefix + std::to_string(kit::_random(0, 9999999))) {
    tween_ = TWEEN->createTweenGroup();
    view_ = kit::_newGrp();
    view_->setName("paymentbar");

    background_ = kit::_newImg(view_, "shop/paymentbar/paymentbar_backgroundform");
    background_->setAnchorX(0);
    background_->setName("paymentbar.background");
    background_->setHitTestable(true);
    // The callbacks below capture this, which may be gone when they run. They test this token
    // first, and it expires as soon as destroy() replaces alive_.
    std::weak_ptr<int> alive = alive_;
    background_->addTapListener([this, alive](const engine::TapEvent&) {
        if (!alive.expired()) showTooltip();
        return true;
    });

    // A fill picture at x = p, its left edge there, inside a group shifted
    // left by its width and masked to the bar, fills the bar up to p.
    fills_ = kit::_newGrp(view_);
    nextFill_ = kit::_newImg(fills_, "shop/paymentbar/fillbar_pink");
    nextFill_->setName("paymentbar.nextGoal");
    fill_ = kit::_newImg(fills_, "shop/paymentbar/fillbar");
    fill_->setName("paymentbar.fill");
    const double fillWidth = fill_->width();
    fill_->setAnchorX(0);
    nextFill_->setAnchorX(0);
    fills_->setX(-fillWidth);
    // Without a mask, or when it can't be applied, the bar is still built, with its fills uncut.
    // The 1.5 widths make up for the group's shift to the left: for a fill 140 wide the group
    // stands at -140 and the mask at 212 in it, which is 72 on the bar.
    if (auto mask = assetManager->getAssetMask("shop/paymentbar/paymentbar_mask"); mask && mask->applyTo(*fills_)) {
        engine::setMaskX(*fills_, fillWidth * 1.5 + 2);
    }

    const auto& thresholds = thresholdsOf(*record_);
    const std::string format = engine::json::getString(*record_, "priceFormat", "", kContext);
    std::size_t n = 0;
    for (const auto& threshold : thresholds) {
        auto point = std::make_unique<PaymentBarPointView>(PaymentBarPointView::createDataVo(threshold, format));
        // The count goes up before it is used, because entry 0 of the table is the bar's start;
        // the first goal stands at 28.
        point->getView()->setX(pointX(++n));
        view_->insert(point->getView());
        // Each point overwrites the value, so the last goal's icon decides it. Without goals it
        // stays 0.
        iconBorder_ = point->getIconWidth() / 4;
        points_.push_back(std::move(point));
    }
    // The fills can be placed only after the loop, since both ends depend on the icon border
    // measured there.
    fill_->setX(progressX(thresholds, iconBorder_));
    nextFill_->setX(nextGoalX(thresholds, iconBorder_));
    if (thresholds.empty() || allReached(thresholds)) {
        nextFill_->setVisible(false);
    } else {
        blinking_ = true;
        blink();
    }

    // Updates for other reasons are ignored. The points and fills keep what the constructor gave
    // them, but a running countdown picks up a new end time at its next tick.
    shopManager->addPaymentBarListener(key_, [this, alive](const std::string& reason, const json& record) {
        if (!alive.expired() && reason == ShopManager::kUpdateData) record_ = record;
    });
}

PaymentBarMainView::~PaymentBarMainView() { destroy(); }

// Out in 1000 ms, a pause of 1000 ms, in again in 1000 ms, for as long as the view stands.
void PaymentBarMainView::blink() {
    std::weak_ptr<int> alive = alive_;
    // Each leg starts the other from its end callback, so the two never pull at the alpha
    // together. The token is tested before tween_ is touched, as that is a member too.
    tween_->to(nextFill_, {.alpha = 0.0, .timeMs = kBlinkMs, .easing = ease::inSine,
                           .onComplete = [this, alive](engine::DisplayObject&) {
                               if (alive.expired()) return;
                               tween_->to(nextFill_, {.alpha = 1.0, .timeMs = kBlinkMs, .delayMs = kBlinkMs,
                                                      .easing = ease::outSine,
                                                      .onComplete = [this, alive](engine::DisplayObject&) {
                                                          if (!alive.expired()) blink();
                                                      }});
                           }});
}

double PaymentBarMainView::getBarWidth() const { return background_ ? background_->width() : 0; }

double PaymentBarMainView::getBarHeight() const { return background_ ? background_->height() : 0; }

// Takes the goals in the record's order and relies on the server sending them that way. The point
// still belongs to points_, so the pointer must not be kept beyond destroy().
PaymentBarPointView* PaymentBarMainView::getNextUnlockPoint() const {
    for (const auto& point : points_) {
        if (point->getProgress() < 100) return point.get();
    }
    return nullptr;
}

std::string PaymentBarMainView::getNextUnlockPayAmount() const {
    auto* point = getNextUnlockPoint();
    return point ? point->getDiffAmount() : "";
}

// Does nothing when all goals are reached, while a bubble is still up or after destroy(), so
// repeated taps on the bar don't stack bubbles.
void PaymentBarMainView::showTooltip() {
    auto* point = getNextUnlockPoint();
    if (!point || tooltip_ || !view_) return;
    tooltip_ = InfoBubble::create(kit::S_("bonusrewards.bar_tool_tip", {{"currencyAmount", point->getDiffAmount()}}));
    tooltip_->view()->setName("paymentbar.tooltip");
    tooltip_->view()->setPosition(point->getView()->x(), -kTooltipAbove);
    view_->insert(tooltip_->view());
    tooltip_->show();
    kit::Anim::bounce(tooltip_->view(), 0.5);
    std::weak_ptr<int> alive = alive_;
    auto remove = [this, alive] {
        if (!alive.expired()) removeTooltip();
    };
    tooltip_->view()->setHitTestable(true);
    tooltip_->view()->addTapListener([remove](const engine::TapEvent&) {
        remove();
        return true;
    });
    // Hiding starts at 3000 ms and removal follows at 4000 ms, which leaves a second for the
    // bubble to go. The timers hold it weakly, so a bubble tapped away earlier isn't kept alive by
    // them.
    std::weak_ptr<InfoBubble> shown = tooltip_;
    tween_->timer(kTooltipShowMs, [shown] {
        if (auto bubble = shown.lock()) bubble->hide();
    });
    tween_->timer(kTooltipMs, [this, alive, shown] {
        // Another bubble may stand here by now. If the first is tapped away after 2 seconds and a
        // second one opened, the first one's timer still fires, and without this comparison it
        // would remove the newer bubble too early.
        if (!alive.expired() && tooltip_ == shown.lock()) removeTooltip();
    });
}

void PaymentBarMainView::removeTooltip() {
    if (tooltip_) tooltip_->destroy();
    tooltip_.reset();
}

std::shared_ptr<engine::Group> PaymentBarMainView::createLeftPanel(bool) {
    auto panel = kit::_newGrp();
    panel->setName("paymentbar.left");
    if (view_) panel->setPosition(view_->x() - kLeftGap, view_->y());
    panelText(*panel, kit::S_("bonusrewards.bar_bonus_title"), 9, true, "paymentbar_title_color",
              "paymentbar_title_shadow", 1, kTitleY);
    // The text starts empty and tickCountdown() fills it at once. countdowns_ holds it strongly,
    // while the ticking has only a weak pointer.
    auto countdown = panelText(*panel, "", 9, false, "paymentbar_month_bonus_color", "paymentbar_month_bonus_shadow", 1,
                               kTitleY + kLineStep);
    countdown->group()->setName("paymentbar.countdown");
    countdowns_.push_back(countdown);
    tickCountdown(countdown);
    return panel;
}

// Every second from now on, until the time is up or the text has gone.
void PaymentBarMainView::tickCountdown(const std::weak_ptr<kit::TextObject>& text) {
    auto shown = text.lock();
    if (!shown || shown->group()->isRemoved()) return;
    // Read from the record at each tick and not captured once, so that a record replaced by the
    // listener counts.
    const auto endTime = engine::json::getInt(*record_, "endTime", 0, kContext, engine::json::range::kTimeSeconds);
    const auto now = dataManager->getServerTime();
    // The text is set before the test for the end, so the last tick still writes 00:00:00 and only
    // then does the chain stop.
    shown->setText(countdownText(endTime, now));
    if (endTime <= 0 || endTime - now <= 0) return;
    std::weak_ptr<int> alive = alive_;
    tween_->timer(kCountdownMs, [this, alive, text] {
        if (!alive.expired()) tickCountdown(text);
    });
}

std::shared_ptr<engine::Group> PaymentBarMainView::createRightPanel() {
    auto panel = kit::_newGrp();
    panel->setName("paymentbar.right");
    if (view_) panel->setPosition(view_->x() + getBarWidth() + kRightGap, view_->y());
    panelText(*panel, kit::S_("bonusrewards.bar_next_reward"), 9, true, "paymentbar_next_achievment_title_color",
              "paymentbar_next_achievment_title_shadow", 0, kTitleY);
    // The dash stays when no goal is open.
    std::string next = "-";
    if (auto* point = getNextUnlockPoint()) {
        next = kit::Utils::toUpper(point->getRewardDescText());
    }
    auto reward = panelText(*panel, next, 10, true, "paymentbar_next_achievment_text_color",
                            "paymentbar_next_achievment_text_shadow", 0, kTitleY + kLineStep + 1);
    reward->group()->setName("paymentbar.nextReward");
    return panel;
}

// The view serves as the mark for work still to do, so an explicit call followed by the
// destructor's is harmless.
void PaymentBarMainView::destroy() {
    if (!view_) return;
    // Comes before the rest so that a callback set off during the teardown already finds its token
    // expired.
    alive_ = std::make_shared<int>(0);
    // The manager may be gone before the view, at shutdown for instance, hence the test.
    if (shopManager.exists()) shopManager->removePaymentBarListener(key_);
    removeTooltip();
    if (tween_) tween_->cancelAll();
    for (auto& point : points_) point->destroy();
    points_.clear();
    countdowns_.clear();
    view_->removeSelf();
    view_.reset();
    fills_.reset();
    background_.reset();
    fill_.reset();
    nextFill_.reset();
}
