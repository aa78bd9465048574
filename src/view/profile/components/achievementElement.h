#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"
#include "src/data/vo/AchievementVO.h"
#include "utils/kit/RemoteSourceImage.h"

class ProfileOverlay;
class TweenGroup;
namespace kit {
class TextObject;
class TouchGroupButton;
}

// What the tab keeps of one achievement while its row is not made: the
// record as it stands and whether its claim is under way, so that a row
// scrolled away and back shows what the last claim left.
struct AchievementRowState {
    AchievementVO record;
    bool collecting = false;
};

// One row of the achievements tab: icon, stage, texts, progress and, while
// its reward waits, a collect button. The row claims with the achievement
// manager and shows the coins and the next stage only once the claim went
// through; after a failed claim its button works again. The claim's result
// lands in the row's state even when the row has gone meanwhile.
class AchievementElement : public std::enable_shared_from_this<AchievementElement> {
public:
    static constexpr double kHeight = 55;
    static constexpr int kCoins = 10;
    static constexpr std::int64_t kNextStageMs = 1000;

    static std::shared_ptr<AchievementElement> init(std::shared_ptr<AchievementRowState> state, ProfileOverlay& overlay);
    // Claims the state's reward, with its row when made (null otherwise);
    // onCollected runs once the claim went through.
    static void claim(const std::shared_ptr<AchievementRowState>& state, const std::weak_ptr<AchievementElement>& row,
                      const std::function<void()>& onCollected);
    ~AchievementElement();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    bool canCollect() const { return state_->record.unclaimed && !state_->collecting; }
    void collect();
    void update(bool animate);
    void destroy();
    // Runs when a claim of this row went through.
    std::function<void()> onCollected;

    const AchievementVO& record() const { return state_->record; }
    const std::shared_ptr<engine::Group>& collectButton() const { return buttonView_; }
    // Where the icon goes, placed and scaled; the list fills it once the
    // row is in sight.
    const std::shared_ptr<engine::Group>& iconSlot() const { return iconSlot_; }
    kit::RemoteSourceImage::Params iconPicture() const;
    double fill() const { return fill_; }
    const std::shared_ptr<kit::TextObject>& progressText() const { return progress_; }

    struct Key {
        explicit Key() = default;
    };
    AchievementElement(Key, std::shared_ptr<AchievementRowState> state, ProfileOverlay& overlay);

private:
    void build();
    void collected(bool claimed, const AchievementVO& claimedRecord);
    void showCollectState();
    void setBar(double fill);

    std::shared_ptr<AchievementRowState> state_;
    // What the row shows: the state's record, or the claimed stage until the
    // next one is shown.
    AchievementVO record_;
    ProfileOverlay& overlay_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::Group> view_, buttonView_, reward_, barClip_, iconSlot_;
    std::shared_ptr<engine::DisplayObject> barFill_, buttonChip_;
    std::shared_ptr<kit::TextObject> title_, stage_, description_, progress_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    double barWidth_ = 0, fill_ = 0;
};
