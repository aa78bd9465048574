#include "src/view/events-v2/personal-jackpots-leaderboard/components/GoalRows.h"

#include <algorithm>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "src/manager/PJPLeaderBoardManager.h"
#include "src/manager/localizationManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace pjpleaderboard {

namespace {

// Within the panel's 110, the rows standing 13 right of its centre line;
// the badge inside the plate's left end.
constexpr double kBadgeX = -46, kBarX = 6, kBarY = 6, kPlateX = -13;
// The title low enough that its letters clear the plate's upper rim.
constexpr double kTitleY = -6;
// The fill's width when its picture is missing, so the bar still moves.
constexpr double kFallbackFillWidth = 110;
// The share of the reward coin's width a short amount may take: a wide,
// low line such as "100.000" still clears the round rim there.
constexpr double kCoinFace = 0.82;

// The reward badge; with a chips reward its short amount in two lines.
std::shared_ptr<engine::Group> badge(engine::Group* row, const PJPLeaderboardGoal& goal, bool withAmount) {
    auto group = kit::_newGrp(row);
    group->setName("pjpleaderboard.goal.badge");
    group->setX(kBadgeX);
    group->setScale(0.8, 0.8);
    auto coin = kit::_newImg(group, "pjpleague/reward");
    if (withAmount && goal.hasChipsReward()) {
        const auto [number, unit] = kit::Utils::formatNumber2Split(goal.rewards.front().amount, 2);
        auto shown = pjpscreen::text(group.get(), number, 10, -5);
        shown->group()->setName("pjpleaderboard.goal.badge.number");
        // A long number ("100.000") shrinks to the coin's face, inside its rim,
        // rather than run over the rim or off the panel.
        if (coin->width() > 8) kit::Utils::scaleText(*shown, coin->width() * kCoinFace);
        pjpscreen::text(group.get(), unit, 8, 6)->group()->setName("pjpleaderboard.goal.badge.unit");
    }
    return group;
}

}  // namespace

double fillOffset(double progress, double fillWidth) {
    return std::min(0.0, -fillWidth + fillWidth * progress / 100 + 5);
}

std::shared_ptr<GoalRow> GoalRow::create(const PJPLeaderboardGoal& goal, bool sticky) {
    std::shared_ptr<GoalRow> row(new GoalRow());
    row->level_ = goal.level;
    row->sticky_ = sticky;
    row->view_ = kit::_newGrp();
    kit::_newImg(row->view_, sticky ? "pjpleague/indicator_bonus_sticky" : "pjpleague/indicator_bonus_integrated")
        ->setX(kPlateX);
    if (goal.hasChipsReward()) badge(row->view_.get(), goal, true);
    pjpscreen::text(row->view_.get(), kit::S_("pjpleaderboard.goalbonus"), 9, kTitleY)->group()->setX(kBarX);
    auto bar = kit::_newGrp(row->view_);
    bar->setPosition(kBarX, kBarY);
    kit::_newImg(bar, "pjpleague/bar");
    auto probe = kit::_newImg("pjpleague/bar_fill");
    row->fillWidth_ = probe->width() > 0 ? probe->width() : kFallbackFillWidth;
    // The bar's window: the fill slides in it from the left.
    auto clip = engine::Container::create(bar.get(), row->fillWidth_, std::max(probe->height(), 8.0));
    clip->setName("pjpleaderboard.goal.bar");
    row->fill_ = kit::_newImg(clip, "pjpleague/bar_fill");
    row->fill_->setName("pjpleaderboard.goal.fill");
    row->fill_->setX(fillOffset(0, row->fillWidth_));
    row->label_ = pjpscreen::text(bar.get(), "0%", 8, 0);
    row->label_->group()->setName("pjpleaderboard.goal.label");
    std::weak_ptr<GoalRow> weak = row;
    row->listener_ = PJPLeaderBoardManager->dispatcher.addEventListener(
        PJPLeaderBoardManagerClass::EVENT::PROGRESS, [weak](const engine::NamedEvent&) {
            if (auto self = weak.lock()) self->showProgress();
        });
    row->showProgress();
    return row;
}

GoalRow::~GoalRow() {
    if (PJPLeaderBoardManager.exists()) PJPLeaderBoardManager->dispatcher.removeEventListener(listener_);
}

std::string GoalRow::goalRowLabelText() const { return label_ ? label_->text() : std::string(); }
double GoalRow::goalRowFillX() const { return fill_ ? fill_->x() : 0; }

void GoalRow::showProgress() {
    const PJPLeaderboardGoal* goal = PJPLeaderBoardManager->getGoalByLevel(level_);
    if (!goal) return;
    kit::Anim::flash(fill_);
    label_->setText(sticky_ ? pjpscreen::priced(goal->amountText) : goal->amountText);
    fill_->setX(fillOffset(goal->progress, fillWidth_));
}

std::shared_ptr<engine::Group> finishedGoalRow(const PJPLeaderboardGoal& goal) {
    auto row = kit::_newGrp();
    row->setName("pjpleaderboard.goal.finished." + std::to_string(goal.level));
    kit::_newImg(row, "pjpleague/line")->setPosition(kPlateX, kFinishedGoalHeight / 2);
    auto mark = badge(row.get(), goal, false);
    kit::_newImg(mark, "pjpleague/checkmark")->setName("pjpleaderboard.goal.check");
    if (goal.hasChipsReward()) {
        pjpscreen::text(row.get(), kit::S_("rewards.reward_full_chips", {{"amount", goal.rewards.front().amountText}}), 10, -6)
            ->group()
            ->setName("pjpleaderboard.goal.won");
        pjpscreen::text(row.get(), kit::S_("pjpleaderboard.won"), 9, 7);
    }
    return row;
}

}  // namespace pjpleaderboard
