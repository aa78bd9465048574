/*
 * Draws the player's loyalty progress from the manager's current figures: the fill bar with its
 * count, the points line, the next rank or the final target, and a bubble for an open monthly
 * goal. init reads the targets first and builds the bar next, since barWidth_, taken from the
 * bar's picture, places the lines on the right. Two small helpers hold the decisions: how far the
 * bar fills and whether the bubble appears. Later changes in the manager show only after another
 * init.
 */
#include "src/view/loyalty/components/loyaltyProgress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/loyaltyText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {

constexpr double kWrapWithGoal = 170, kWrapWithout = 225;
constexpr double kLineY = 0, kBarY = 22;

TextOption line(const std::string& text, double size = 10) { return loyaltyview::boldText(text, size, "ffffff"); }

// The bar's own count stays in plain digits; the other lines read grouped.
std::string plain(double value) { return fmt::format("{:.0f}", value); }

std::string statusText(const std::string& rankName) { return Utils::toUpper(S_("loyalty.statename_" + rankName)); }

}  // namespace

double LoyaltyProgress::fillFraction(double from, double to) {
    // Written as !(to > 0) so that NaN is caught along with zero and negative targets; to <= 0
    // would let it through. A NaN or infinite from gives an empty bar.
    if (!(to > 0) || !std::isfinite(from)) return 0;
    // 250 of 1000 fills 0.25; 1200 of 1000 is held at 1 and a negative from at 0.
    return std::clamp(from / to, 0.0, 1.0);
}

bool LoyaltyProgress::showsMonthlyGoal(double monthlyTo, bool reached, const std::string& progressState) {
    return monthlyTo > 0 && !reached && progressState != LoyaltyManager::kStateEnd;
}

void LoyaltyProgress::init() { init(Params{}); }

void LoyaltyProgress::init(const Params& params) {
    view_ = _newGrp(nullptr);
    view_->setName("loyalty.progress");
    const int rank = loyaltyManager->getCurrentRank();
    // Used only while the state is not kStateEnd, so at the end its value does not matter.
    const std::string next = LoyaltyManager::getLoyaltyRankName(rank + 1);
    const auto target = loyaltyManager->getTargetPoints();
    const auto monthly = loyaltyManager->getMontlyPoints();
    const std::string state = loyaltyManager->getProgressViewState();
    const bool goal = showsMonthlyGoal(monthly.to, monthly.reached, state);

    // The bar first: the lines above are placed by its width.
    auto bar = _newGrp(view_);
    bar->setY(kBarY);
    auto background = _newImg(bar, "loyalty/bar_bg");
    background->setAnchor(0, 0.5);
    barWidth_ = background->width();
    auto left = _newImg(bar, "loyalty/bar_fill_left");
    left->setAnchor(0, 0.5);
    auto middle = _newImg(bar, "loyalty/bar_fill_middle");
    middle->setName("loyalty.progress.fill");
    middle->setAnchor(0, 0.5);
    middle->setX(left->width());
    auto right = _newImg(bar, "loyalty/bar_fill_right");
    right->setAnchor(0, 0.5);
    // Only the middle picture stretches. A bar 200 wide with ends of 5 has room for 190; at 0.25
    // the middle is 47.5 wide and the right end starts at 52.5. At 0 the two ends touch, so an
    // empty bar still shows them.
    const double room = std::max(0.0, barWidth_ - left->width() - right->width());
    middle->setWidth(room * fillFraction(target.from, target.to));
    right->setX(left->width() + middle->width());
    TextOption count = line(plain(target.from) + " / " + plain(target.to), 9);
    count.align = "right";
    count.anchorX = 1;
    // Under the bar, not on it: the bar is a few units tall and a count drawn over it crosses the fill.
    count.x = barWidth_;
    count.anchorY = 0;
    count.y = background->height() / 2 + 2;
    Utils::createTextOption(bar.get(), count)->group()->setName("loyalty.progress.count");

    TextOption description = line(S_("loyalty.progress_description"), 9);
    description.align = "left";
    description.anchorX = 0;
    // The text wraps at 170 while the monthly bubble stands at x = 210 on the same height, and may
    // run to 225 without it.
    description.maxAreaWidth = goal ? kWrapWithGoal : kWrapWithout;
    description.y = -30;
    Utils::createTextOption(view_.get(), description)->group()->setName("loyalty.progress.description");

    auto pointsIcon = _newImg(view_, "loyalty_internal/bar_ico_points");
    pointsIcon->setPosition(pointsIcon->width() / 2, kLineY);
    TextOption points = line(S_("loyalty.loyalty_points", {{"amount", Utils::formatNumber(loyaltyManager->getPoints())}}));
    points.align = "left";
    points.anchorX = 0;
    points.x = pointsIcon->width() + 4;
    points.y = kLineY;
    Utils::createTextOption(view_.get(), points)->group()->setName("loyalty.progress.points");

    TextOption targetLine = line("");
    targetLine.align = "right";
    targetLine.anchorX = 1;
    targetLine.y = kLineY;
    if (state == LoyaltyManager::kStateEnd) {
        auto icon = _newImg(view_, "loyalty/bar_ico_goal");
        targetLine.text = S_("loyalty.loyalty_target", {{"amount", Utils::formatNumber(target.from)},
                                                       {"target", Utils::formatNumber(target.to)}});
        // The text is made before the icon is placed, since its measured width decides the place:
        // bar 200, text 80 and icon 10 give 200 - 80 - 5 - 4 = 111, so the icon ends 4 short of
        // the text.
        auto text = Utils::createTextOption(view_.get(), targetLine);
        text->group()->setX(barWidth_);
        text->group()->setName("loyalty.progress.target");
        icon->setPosition(barWidth_ - text->getWidth() - icon->width() / 2 - 4, kLineY);
    } else {
        auto icon = _newImg(view_, "loyalty/ico_small_" + next);
        icon->setName("loyalty.progress.nextIcon");
        icon->setPosition(barWidth_ - icon->width() / 2, kLineY);
        // The same name fills both placeholders, so a translation may use either one.
        targetLine.text = S_("loyalty.loyalty_next_state", {{"status", statusText(next)}, {"state", statusText(next)}});
        auto text = Utils::createTextOption(view_.get(), targetLine);
        // Here the icon takes the right end and the text stops 4 before it.
        text->group()->setX(barWidth_ - icon->width() - 4);
        text->group()->setName("loyalty.progress.target");
    }

    // The bubble comes last, so returning here skips nothing else; a part meant for every state
    // belongs above this line.
    if (!goal) return;
    auto bubble = _newGrp(view_);
    bubble->setName("loyalty.progress.monthly");
    bubble->setPosition(kWrapWithGoal + 40, description.y);
    _newImg(bubble, "loyalty/bar_protect_status");
    Utils::createTextOption(bubble.get(), line(Utils::formatNumber(monthly.current) + "/" + Utils::formatNumber(monthly.to), 12));
    // All three are needed: the timer text is dereferenced below, and a drop without its threshold
    // gets no timer line.
    if (params.statusDrop && params.statusDropThreshold && params.timer) {
        TextOption timer = line(*params.timer, 8);
        timer.font = UiManager::getRegularFont();
        timer.y = 14;
        Utils::createTextOption(bubble.get(), timer)->group()->setName("loyalty.progress.timer");
    }
}

void LoyaltyProgress::destroy() {
    // view_ is null when init has not run.
    if (view_) view_->removeSelf();
}
