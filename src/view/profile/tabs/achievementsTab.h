#pragma once

#include <memory>
#include <vector>

#include "src/view/profile/tabs/profileTabBase.h"

class AchievementElement;
namespace engine::widgets {
class ScrollView;
}
namespace kit {
class TextObject;
class TouchGroupButton;
}

// The achievements tab: the completed count, a collect-all button and the
// rows, those with a waiting reward first. Rows are built once, when the
// first load ends; a later load only renews the count.
class AchievementsTab final : public ProfileTabBase {
public:
    static constexpr double kRowStep = 55;
    static constexpr std::int64_t kCollectAllStepMs = 300;

    static std::shared_ptr<AchievementsTab> create(ProfileOverlay& overlay);
    explicit AchievementsTab(ProfileOverlay& overlay);
    void destroy() override;
    void fill();

    const std::vector<std::shared_ptr<AchievementElement>>& rows() const { return rows_; }
    const std::shared_ptr<engine::Group>& collectAllButton() const { return collectAllView_; }
    std::string countText() const;

private:
    void build();
    void collectAll();
    void showCollectAll(bool shown);

    ProfileOverlay& overlay_;
    std::vector<std::shared_ptr<AchievementElement>> rows_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::shared_ptr<kit::TextObject> count_;
    std::shared_ptr<engine::Group> collectAllView_;
    std::shared_ptr<kit::TouchGroupButton> collectAll_;
    double listWidth_ = 0;
    int collectable_ = 0;
    bool collectAllUsed_ = false;
};
