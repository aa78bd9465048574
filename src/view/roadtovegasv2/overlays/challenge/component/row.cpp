#include "src/view/roadtovegasv2/overlays/challenge/component/row.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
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
constexpr double kDimmed = 0.5;

std::shared_ptr<kit::TextObject> label(engine::Group& parent, double size, double x, const std::string& align) {
    kit::TextOption o;
    o.font = FNT->bold();
    o.size = size;
    o.color = "ffffff";
    o.align = align;
    o.anchorX = align == "left" ? 0 : align == "right" ? 1 : 0.5;
    o.x = x;
    return kit::Utils::createTextOption(&parent, o);
}

}  // namespace

std::shared_ptr<RoadToVegasTaskRow> RoadToVegasTaskRow::init(std::int64_t stage, std::int64_t taskNr,
                                                             const Style& style) {
    auto row = std::make_shared<RoadToVegasTaskRow>();
    row->stage_ = stage;
    row->taskNr_ = taskNr;
    row->style_ = style;
    row->view_ = kit::_newGrp();
    engine::screenkinds::tag(row->view_, "view-module", kModule);
    const double left = -style.tableWidth / 2 + style.leftPadding;
    const double right = style.tableWidth / 2 - style.rightTablePadding;
    row->stars_ = kit::_newGrp(row->view_);
    row->stars_->setX(left);
    const std::string folder = roadToVegasV2Asset("/challenge/");
    for (std::int64_t i = 0; i < taskNr; ++i) {
        auto star = kit::_newImg(row->stars_, folder + "row_star");
        star->setX(static_cast<double>(i) * kStarGap);
    }
    row->goal_ = label(*row->view_, style.fontSize, left + style.tableWidth / 2 + style.rowTextPaddingLeft, "left");
    row->reward_ = label(*row->view_, style.fontSize, right, "right");
    row->rewardSub_ = label(*row->view_, style.subFontSize, right, "right");
    row->rewardSub_->group()->setY(style.fontSize * 0.8);
    row->status_ = label(*row->view_, style.subFontSize, right, "right");
    row->status_->group()->setY(-style.fontSize * 0.8);
    row->updateData();
    return row;
}

RoadToVegasTaskRow::~RoadToVegasTaskRow() { destroy(); }

void RoadToVegasTaskRow::updateData() {
    if (!view_) return;
    const auto id = roadToVegasManager->getTaskIdByStageAndTaskNr(stage_, taskNr_);
    const auto reward = id ? roadToVegasManager->getRewardByTaskId(*id) : RoadToVegasManager::Reward{};
    const double goal = id ? roadToVegasManager->getGoalValueByTaskId(*id) : -1;
    const auto status = id ? roadToVegasManager->getTaskStatus(*id) : std::nullopt;
    if (reward.reward == "premium") {
        reward_->setText(kit::Utils::formatNumber(reward.value));
        rewardSub_->setText(kit::S_("journeyv2.challenge_days_premium"));
    } else {
        reward_->setText(kit::Utils::formatNumber(reward.value));
        rewardSub_->setText("");
    }
    goal_->setText(goal < 0 ? "" : kit::Utils::formatNumber(goal));
    if (mark_) mark_->removeSelf();
    mark_.reset();
    const std::string folder = roadToVegasV2Asset("/challenge/");
    if (status == RoadToVegasManager::TASK_STATUS_COMPLETED) {
        status_->setText(kit::S_("journeyv2.challenge_task_complete"));
        mark_ = kit::_newGrp(view_);
        kit::_newImg(mark_, folder + "row_collectable");
    } else if (status == RoadToVegasManager::TASK_STATUS_COLLECTED) {
        status_->setText(kit::S_("journeyv2.challenge_task_collected"));
        mark_ = kit::_newGrp(view_);
        kit::_newImg(mark_, folder + "row_check");
    } else {
        status_->setText("");
    }
    if (mark_) mark_->setX(style_.tableWidth / 2 - style_.rightTablePadding / 2);
    view_->setAlpha(status == RoadToVegasManager::TASK_STATUS_COLLECTED ? kDimmed : 1);
}

std::string RoadToVegasTaskRow::rewardText() const {
    return reward_ ? reward_->text() + (rewardSub_->text().empty() ? "" : " " + rewardSub_->text()) : "";
}
std::string RoadToVegasTaskRow::goalText() const { return goal_ ? goal_->text() : ""; }
std::string RoadToVegasTaskRow::statusText() const { return status_ ? status_->text() : ""; }

void RoadToVegasTaskRow::destroy() {
    if (view_) view_->removeSelf();
    view_.reset();
    stars_.reset();
    mark_.reset();
}
