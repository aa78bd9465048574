#pragma once

#include <memory>
#include <vector>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarRecords.h"

class TweenGroup;
namespace kit {
class TouchGroupButton;
}

namespace dbc {

class Calendar;

// The second reward above a door for players with Plus: its picture and
// texts, the lock while it cannot be taken, the check mark once taken and
// an attention loop while it waits on a bought door. A tap collects it
// (books the raffle ticket it holds), explains that the door is closed, or
// sells Plus to a player without it.
class PlusRewardView {
public:
    static constexpr std::int64_t kAttentionMs = 1200;
    static constexpr std::int64_t kTeaseStepMs = 400;
    // One tease: the fade-in and its flash, then the hover.
    static constexpr std::int64_t kTeaseMs = 1200;

    // What an edition adds to the frame's badge.
    struct Look {
        // A small star on either side of the picture.
        bool sideStars = false;
        // A taken reward is no button any more (the frame's explains the door).
        bool takenIsInert = false;
    };
    // The door view's module "calendar.theme.PlusReward".
    using Make = std::shared_ptr<PlusRewardView>(Calendar& owner, FieldConfig record);

    PlusRewardView(Calendar& owner, FieldConfig record) : PlusRewardView(owner, std::move(record), Look{}) {}
    PlusRewardView(Calendar& owner, FieldConfig record, Look look);
    ~PlusRewardView();
    PlusRewardView(const PlusRewardView&) = delete;
    PlusRewardView& operator=(const PlusRewardView&) = delete;

    void activate();
    void deactivate();
    void onTap();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const std::shared_ptr<engine::DisplayObject>& picture() const { return picture_; }
    const std::shared_ptr<engine::DisplayObject>& lock() const { return lock_; }
    const std::shared_ptr<engine::DisplayObject>& checkmark() const { return checkmark_; }
    const std::vector<std::shared_ptr<engine::DisplayObject>>& sideStars() const { return sideStars_; }
    bool takesTaps() const { return touch_ != nullptr; }
    bool isBusy() const { return *busy_; }
    bool withPlus() const { return withPlus_; }

private:
    bool waitsForTap() const;
    void attention();
    void tease();

    Calendar& owner_;
    FieldConfig record_;
    bool withPlus_ = false;
    bool teasing_ = false;
    std::shared_ptr<TweenGroup> tweenGroup_;
    std::shared_ptr<engine::Group> view_, content_, pictureGroup_;
    std::shared_ptr<engine::DisplayObject> picture_, lock_, checkmark_;
    std::vector<std::shared_ptr<engine::DisplayObject>> sideStars_;
    std::shared_ptr<kit::TouchGroupButton> touch_;
    // Shared with the answers in flight, which may outlive this reward.
    std::shared_ptr<bool> busy_ = std::make_shared<bool>(false);
};

// "mistery_box" + subType (1 when absent) for a mystery box, else the door's
// reward picture; empty when the names would not make a safe asset path.
std::string plusRewardPicture(const nlohmann::json& reward);
bool isMysteryBox(const nlohmann::json& reward);

}  // namespace dbc
