#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/view/profile/tabs/profileTabBase.h"

class AchievementElement;
struct AchievementRowState;
namespace engine::widgets {
class ScrollView;
class RowWindow;
}
namespace kit {
class RowPictures;
class TextObject;
class TouchGroupButton;
}

// The achievements tab: the completed count, a collect-all button and the
// rows, those with a waiting reward first. The rows' order is settled once,
// when the first load ends; a later load only renews the count. Only the
// rows near the list's frame are made, so a list of any length costs what
// its shown rows cost.
class AchievementsTab final : public ProfileTabBase {
public:
    static constexpr double kRowStep = 55;
    static constexpr std::int64_t kCollectAllStepMs = 300;

    static std::shared_ptr<AchievementsTab> create(ProfileOverlay& overlay);
    explicit AchievementsTab(ProfileOverlay& overlay);
    void destroy() override;
    void fill();

    // Per achievement in list order, its row while made near the frame, else null.
    const std::vector<std::shared_ptr<AchievementElement>>& rows() const { return rows_; }
    const std::shared_ptr<engine::widgets::ScrollView>& list() const { return list_; }
    const std::shared_ptr<engine::Group>& collectAllButton() const { return collectAllView_; }
    std::string achievementsCountText() const;

private:
    void build();
    void collectAll();
    void collect(std::size_t row);
    void makeRow(std::size_t row);
    void dropRow(std::size_t row);
    // Counts a claimed row down, hiding collect-all after the last one.
    std::function<void()> countCollected();
    void showCollectAll(bool shown);

    ProfileOverlay& overlay_;
    std::vector<std::shared_ptr<AchievementRowState>> states_;
    std::vector<std::shared_ptr<AchievementElement>> rows_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<engine::widgets::RowWindow> window_;
    std::shared_ptr<kit::RowPictures> icons_;
    std::shared_ptr<kit::TextObject> count_;
    std::shared_ptr<engine::Group> collectAllView_;
    std::shared_ptr<kit::TouchGroupButton> collectAll_;
    double listWidth_ = 0;
    int collectable_ = 0;
    bool collectAllUsed_ = false;
};
