#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class TweenGroup;
namespace kit {
class TextObject;
}
struct PJPLeaderboardGoal;

namespace pjpleaderboard {

inline constexpr double kGoalListHeight = 29, kGoalStickyHeight = 30, kFinishedGoalHeight = 30;

// Where the bar's fill stands for a progress in percent: a sliver of 5 px
// shows at 0 % and the bar is full just before 100 %.
double fillOffset(double progress, double fillWidth);

// A goal's row with its progress bar, in the list or pinned at the top of
// it; it follows the progress of its level until it is dropped.
class GoalRow {
public:
    static std::shared_ptr<GoalRow> create(const PJPLeaderboardGoal& goal, bool sticky);
    ~GoalRow();
    GoalRow(const GoalRow&) = delete;
    GoalRow& operator=(const GoalRow&) = delete;
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    std::string goalRowLabelText() const;
    double goalRowFillX() const;

private:
    GoalRow() = default;
    void showProgress();

    std::shared_ptr<engine::Group> view_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TextObject> label_;
    double fillWidth_ = 0;
    int level_ = 0;
    bool sticky_ = false;
    engine::Handle listener_;
};

// A reached goal: its badge with a check, and for a chips reward its amount.
std::shared_ptr<engine::Group> finishedGoalRow(const PJPLeaderboardGoal& goal);

}  // namespace pjpleaderboard
