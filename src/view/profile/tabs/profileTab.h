#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/view/profile/tabs/profileTabBase.h"

class ProfileAvatar;
namespace engine::widgets {
class ScrollView;
}
namespace kit {
class TextObject;
}

// The profile tab: the main box (avatar, name, title, level, a fold-out of
// the level statistics), then the loyalty, league and achievements boxes.
// Everything is read at creation; only the achievements box fills in later,
// when its load ends.
class ProfileTab final : public ProfileTabBase {
public:
    static constexpr double kInnerHeight = 100;
    static constexpr double kRowStep = 25;
    static constexpr std::int64_t kFoldMs = 500;

    static std::shared_ptr<ProfileTab> create(ProfileOverlay& overlay);
    explicit ProfileTab(ProfileOverlay& overlay);
    void destroy() override;

    // The fold-out: a tap on the box or its bar; ignored while it moves.
    void toggle();
    bool isExtended() const { return extended_; }
    int statLines() const { return statLines_; }
    double extraHeight() const { return statLines_ > 4 ? 75 : 50; }
    const std::shared_ptr<engine::Group>& statistics() const { return stats_; }
    const std::shared_ptr<engine::DisplayObject>& levelUpMarker() const { return marker_; }
    const std::shared_ptr<engine::Group>& achievementsBox() const { return boxes_[2]; }
    const std::shared_ptr<engine::Group>& loyaltyBox() const { return boxes_[0]; }
    const std::shared_ptr<engine::Group>& leagueBox() const { return boxes_[1]; }
    const std::shared_ptr<engine::DisplayObject>& foldTapArea() const { return tapArea_; }

private:
    void build();
    void spanTab(engine::DisplayObject& picture) const;
    void buildMainBox();
    void buildStatistics(double top);
    std::shared_ptr<engine::Group> addBox(int index, const std::string& buttonText, std::function<void()> onTap);
    void fillLoyalty(engine::Group& box);
    void fillLeague(engine::Group& box);
    void fillAchievements();
    std::shared_ptr<kit::TextObject> text(engine::Group& parent, const std::string& words, double x, double y,
                                          double size = 11, const std::string& colour = "ffffff");
    void bar(engine::Group& parent, double x, double y, double share);

    ProfileOverlay& overlay_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<ProfileAvatar> avatar_;
    std::shared_ptr<engine::Group> main_, stats_;
    std::shared_ptr<engine::Group> boxes_[3];
    double boxY_[3] = {0, 0, 0};
    std::shared_ptr<engine::DisplayObject> middle_, bottom_, statsBar_, arrow_, marker_, tapArea_;
    double bottomY_ = 0, statsBarY_ = 0, tapHeight_ = 0, firstScrollHeight_ = 0, width_ = 0;
    std::vector<std::shared_ptr<kit::TextObject>> texts_;
    int statLines_ = 0;
    bool extended_ = false, animating_ = false;
};
