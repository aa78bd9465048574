#pragma once

#include <functional>
#include <memory>

#include "engine/display/Forward.h"
#include "src/data/vo/AchievementVO.h"

class ProfileOverlay;
class TweenGroup;
namespace kit {
class RemoteSourceImage;
class TextObject;
class TouchGroupButton;
}

// One row of the achievements tab: icon, stage, texts, progress and, while
// its reward waits, a collect button. The row claims with the achievement
// manager and shows the coins and the next stage only once the claim went
// through; after a failed claim its button works again.
class AchievementElement : public std::enable_shared_from_this<AchievementElement> {
public:
    static constexpr double kHeight = 55;
    static constexpr int kCoins = 10;
    static constexpr std::int64_t kNextStageMs = 1000;

    static std::shared_ptr<AchievementElement> init(AchievementVO record, ProfileOverlay& overlay);
    ~AchievementElement();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    bool canCollect() const { return record_.unclaimed && !collecting_; }
    void collect();
    void update(bool animate);
    void destroy();
    // Runs when a claim of this row went through.
    std::function<void()> onCollected;

    const AchievementVO& record() const { return record_; }
    const std::shared_ptr<engine::Group>& collectButton() const { return buttonView_; }
    double fill() const { return fill_; }
    const std::shared_ptr<kit::TextObject>& progressText() const { return progress_; }

    struct Key {
        explicit Key() = default;
    };
    AchievementElement(Key, AchievementVO record, ProfileOverlay& overlay);

private:
    void build();
    void collected(bool claimed);
    void showCollectState();
    void setBar(double fill);

    AchievementVO record_;
    ProfileOverlay& overlay_;
    std::shared_ptr<TweenGroup> tween_;
    std::shared_ptr<engine::Group> view_, buttonView_, reward_, barClip_;
    std::shared_ptr<engine::DisplayObject> barFill_, buttonChip_;
    std::shared_ptr<kit::TextObject> title_, stage_, description_, progress_;
    std::shared_ptr<kit::TouchGroupButton> button_;
    std::shared_ptr<kit::RemoteSourceImage> icon_;
    double barWidth_ = 0, fill_ = 0;
    bool collecting_ = false;
};
