/*
 * Declares the view of one milestone, which owns its display groups and reward icon from
 * construction to destruction and is placed through setTransform.
 */
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/worldevent/WorldEventProgress.h"

class RewardIcon;
class TweenGroup;

namespace dbc::worldevent {

// One milestone on the world-event page: its reward icon, its state mark
// and the label under it.
class TargetReward {
public:
    TargetReward(const nlohmann::json& milestone, std::shared_ptr<TweenGroup> tweenGroup);
    ~TargetReward();
    // Not copyable, because the destructor destroys the icon and removes the view, which two
    // copies would do twice.
    TargetReward(const TargetReward&) = delete;
    TargetReward& operator=(const TargetReward&) = delete;

    void setTransform(const MilestoneSlot& slot);
    MilestoneMark mark() const { return mark_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& iconGroup() const { return iconGroup_; }

private:
    std::shared_ptr<TweenGroup> tweenGroup_;
    MilestoneMark mark_;
    // The other three groups are children of view_, so inserting or removing view_ moves them all.
    std::shared_ptr<engine::Group> view_, iconGroup_, markGroup_, labelGroup_;
    std::shared_ptr<RewardIcon> icon_;
};

}  // namespace dbc::worldevent
