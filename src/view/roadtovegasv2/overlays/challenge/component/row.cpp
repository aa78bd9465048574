/*
 * Lays out one task as a table row with its stars, goal, reward and status. init reads the goal
 * and reward from the manager once and then calls updateData, which redraws the changing part: the
 * status text and the mark at the right edge. Positions are measured from the row's centre, so the
 * left half has negative x.
 */
#include "src/view/roadtovegasv2/overlays/challenge/component/row.h"

#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/ScreenKinds.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/roadToVegasManager.h"
#include "src/view/roadtovegasv2/assets.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace {

constexpr double kStarGap = 8;
constexpr double kRowAlpha = 0.5, kDimmed = 0.5;
constexpr double kLift = 5, kRewardTextGap = 9, kRewardEndGap = 7;
constexpr const char* kGreen = "86d638";

// The anchor follows the alignment, so x is the text's left edge, right edge or middle for "left",
// "right" or anything else. Without a width the text is given no limit.
std::shared_ptr<kit::TextObject> label(engine::Group& parent, double size, double x, const std::string& align,
                                       const char* colour = "ffffff", std::optional<double> width = {}) {
    kit::TextOption o;
    o.maxWidth = width;
    o.font = FNT->regular();
    o.size = size;
    o.color = colour;
    o.align = align;
    o.anchorX = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    o.x = x;
    return kit::Utils::createTextOption(&parent, o);
}

// The reward's kind shows as its icon: premium days, loyalty points or chips.
const char* rewardIcon(const std::string& kind) {
    if (kind == "premium") return "ico_premium";
    if (kind == "loyaltyPoints") return "ico_loyalty";
    // Also the answer for an unknown or empty kind, which matches the last branch of the reward
    // text in init.
    return "ico_chip";
}

}  // namespace

std::shared_ptr<RoadToVegasTaskRow> RoadToVegasTaskRow::init(std::int64_t stage, std::int64_t taskNr,
                                                             const Style& style) {
    auto row = std::make_shared<RoadToVegasTaskRow>();
    row->stage_ = stage;
    row->taskNr_ = taskNr;
    row->style_ = style;
    row->view_ = kit::_newGrp();
    row->ground_ = engine::RoundedRect::create(row->view_.get(), 0, 0, style.tableWidth, style.rowHeight, 3);
    row->ground_->setFillColor(0, 0, 0, kRowAlpha);
    engine::screenkinds::tag(row->view_, "view-module", kModule);
    const double left = -style.tableWidth / 2 + style.leftPadding;
    row->stars_ = kit::_newGrp(row->view_);
    row->stars_->setX(left);
    const std::string folder = roadToVegasV2Asset("/challenge/");
    // The number of stars equals the task's number: the third task gets three, at 0, 8 and 16 from
    // the left padding.
    for (std::int64_t i = 0; i < taskNr; ++i) {
        auto star = kit::_newImg(row->stars_, folder + "row_star");
        star->setX(static_cast<double>(i) * kStarGap);
    }
    // The half width cancels out the one in left, so the goal starts at leftPadding +
    // rowTextPaddingLeft to the right of the row's centre, whatever the table's width.
    row->goal_ = label(*row->view_, style.fontSize, left + style.tableWidth / 2 + style.rowTextPaddingLeft, "left");
    // The reward's terms are read once: a row stands for one task.
    const auto id = roadToVegasManager->getTaskIdByStageAndTaskNr(stage, taskNr);
    // When the stage has no such task the row is still built, with a default reward and a goal of
    // -1, which is later shown as an empty text.
    const auto reward = id ? roadToVegasManager->getRewardByTaskId(*id) : RoadToVegasManager::Reward{};
    const double goal = id ? roadToVegasManager->getGoalValueByTaskId(*id) : -1;
    row->rewardIcon_ = kit::_newImg(row->view_, folder + rewardIcon(reward.reward));
    row->rewardIcon_->setX(style.rightTablePadding);
    // A long reward ("1 Tage Premium") shrinks to end inside the row, not on the frame beside it.
    const double rewardX = style.rightTablePadding + kRewardTextGap;
    // The limit is what remains between the text's start and the right edge, less a gap of 7. With
    // a table 300 wide and a right padding of 60, the text starts at 69 and may take 150 - 69 - 7
    // = 74.
    row->reward_ = label(*row->view_, style.fontSize, rewardX, "left", "ffffff",
                         style.tableWidth / 2 - rewardX - kRewardEndGap);
    if (reward.reward == "premium") {
        row->reward_->setText(kit::Utils::formatNumber(reward.value) + " " + kit::S_("journeyv2.challenge_days_premium"));
    } else if (reward.reward == "loyaltyPoints") {
        // The cast drops any fraction, and points are written as plain digits without
        // formatNumber.
        row->reward_->setText(fmt::format("{}", static_cast<std::int64_t>(reward.value)));
    } else {
        row->reward_->setText(kit::Utils::formatNumber(reward.value));
    }
    row->goal_->setText(goal < 0 ? "" : kit::Utils::formatNumber(goal));
    row->status_ = label(*row->view_, style.subFontSize, 0, "left", kGreen);
    // Runs last because it moves the goal and reward labels and writes to the status label, so all
    // three must exist.
    row->updateData();
    return row;
}

RoadToVegasTaskRow::~RoadToVegasTaskRow() { destroy(); }

void RoadToVegasTaskRow::updateData() {
    if (!view_) return;
    const auto id = roadToVegasManager->getTaskIdByStageAndTaskNr(stage_, taskNr_);
    const auto status = id ? roadToVegasManager->getTaskStatus(*id) : std::nullopt;
    // An unchanged status leaves the row as it is. The first call gets past this because shown_ is
    // still empty, even if the task has no status.
    if (shown_ && status == *shown_) return;
    shown_ = status;
    // The previous state is undone first: the mark is removed, both labels return to the middle
    // line and the status text is emptied. A status other than completed or collected therefore
    // ends with the plain row.
    if (mark_) mark_->removeSelf();
    mark_.reset();
    goal_->group()->setY(0);
    reward_->group()->setY(0);
    status_->setText("");
    const std::string folder = roadToVegasV2Asset("/challenge/");
    // The status label stands under the text it qualifies, lifted to make room.
    auto statusUnder = [this](kit::TextObject& text, const std::string& slug) {
        text.group()->setY(-kLift);
        status_->setText(kit::S_(slug));
        // The offset puts the two lines one unit apart, taking half of each font size from their
        // centres. With sizes 12 and 8 the status stands at -5 + 6 + 4 + 1 = 6 while the text
        // above it is at -5.
        status_->group()->setPosition(text.group()->x(), -kLift + style_.fontSize * 0.5 + style_.subFontSize * 0.5 + 1);
    };
    // Mirrors the left padding, so the mark is as far from the right edge as the first star is
    // from the left.
    const double edge = style_.tableWidth / 2 - style_.leftPadding;
    // A completed task is labelled under its goal, and a collected one under its reward.
    if (status == RoadToVegasManager::TASK_STATUS_COMPLETED) {
        statusUnder(*goal_, "journeyv2.challenge_task_complete");
        mark_ = kit::_newGrp(view_);
        kit::_newImg(mark_, folder + "row_collectable");
        mark_->setX(edge);
    } else if (status == RoadToVegasManager::TASK_STATUS_COLLECTED) {
        statusUnder(*reward_, "journeyv2.challenge_task_collected");
        mark_ = kit::_newGrp(view_);
        kit::_newImg(mark_, folder + "row_check");
        mark_->setX(edge);
        // Once collected, the row stays dimmed.
        view_->setAlpha(kDimmed);
    }
}

// These getters return an empty string as long as the label has not been made.
std::string RoadToVegasTaskRow::taskRewardText() const { return reward_ ? reward_->text() : ""; }
std::string RoadToVegasTaskRow::taskGoalText() const { return goal_ ? goal_->text() : ""; }
std::string RoadToVegasTaskRow::taskStatusText() const { return status_ ? status_->text() : ""; }

// Can be repeated, as the destructor calls it again. The text labels are not released here, so the
// getters above still have objects to read, while an empty view_ makes later updateData calls
// return at once.
void RoadToVegasTaskRow::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    stars_.reset();
    mark_.reset();
    ground_.reset();
    rewardIcon_.reset();
}
