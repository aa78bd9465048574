#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace kit {
class RemoteSourceImage;
class TextObject;
}

// The level-goal event beside the slot: the next level that is a multiple
// of the event's step, how far the player is into the step, five star
// badges for the current and the next four levels (goal levels
// highlighted) and a small desert scene that drifts past, faster for a
// while after every change notification (that is, while the player spins).
class GameViewTeaserLevelVezevid : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.level-vezevid.GameViewTeaserClass";
    static constexpr const char* kListener = "gameviewlevelvezevid";
    static constexpr std::int64_t kFastMs = 3000;
    static constexpr double kFillMin = 20;
    static constexpr int kSearchLimit = 9999;

    struct StarLook {
        double scale, alpha, y;
    };
    // The levels further up shrink into the distance, but the farthest number stays large enough to read.
    static constexpr StarLook kStars[5] = {
        {1, 1, 0}, {0.68, 1, -30}, {0.56, 0.95, -52}, {0.47, 0.85, -70}, {0.4, 0.75, -85}};

    // The step of a teaser slug; none for a slug the event does not know.
    static std::optional<int> stepOf(const std::string& teaserSlug);
    // The smallest multiple of step above level (searched at most
    // kSearchLimit levels up, else kSearchLimit).
    static int goalLevel(int level, int step);
    // How far into the step: 0 right after a goal, (step-1)/step before one.
    static double progress(int level, int step, int goal) { return double(step - (goal - level)) / step; }
    // The x of the fill of width w inside its masked bar.
    static double fillX(double w, double p) { return -w + kFillMin + (w - kFillMin) * p; }
    // The font size of a badge's number at its scale.
    static double starFontSize(double scale) { return 22 + 12 - 12 * scale; }

    using GameViewBaseClass::GameViewBaseClass;

    void inView(bool state) override;
    void destroy() override;
    void startAnimation();

    // What is shown (tests read these).
    std::optional<int> type() const { return type_; }
    std::optional<int> goal() const { return goal_; }
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    const std::shared_ptr<kit::TextObject>& goalText() const { return goalText_; }
    struct Star {
        int level;
        bool highlighted;
        double fontSize;
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<kit::RemoteSourceImage> picture;
    };
    const std::vector<Star>& stars() const { return stars_; }
    double lastSpin() const { return lastSpin_; }
    // Spawn durations drawn so far, both sides (tests read these).
    const std::vector<std::int64_t>& spawnDurations() const { return durations_; }
    const std::shared_ptr<engine::Group>& scene() const { return scene_; }
    const std::shared_ptr<engine::DisplayObject>& logo() const { return logo_; }
    const std::shared_ptr<engine::Group>& infoButton() const { return infoButton_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    enum class Side { Left, Right };
    void buildPanels(BulkImageList& list);
    void buildBar(BulkImageList& list);
    void buildScene();
    void listen();
    void update();
    void rebuildStars(int level);
    void spawn(Side side);
    std::shared_ptr<engine::Group> takePicture(Side side);

    std::optional<int> type_;
    std::optional<int> goal_;
    int seenLevel_ = 0;
    double lastSpin_ = 0;
    bool listening_ = false;
    bool unknownLogged_ = false;
    std::shared_ptr<engine::DisplayObject> fill_, logo_;
    std::shared_ptr<engine::Group> bar_, starGroup_, scene_, goalBadge_, infoButton_;
    std::shared_ptr<kit::TextObject> goalText_, goalNumber_;
    std::vector<Star> stars_;
    std::vector<std::shared_ptr<engine::Group>> idle_[2];
    std::vector<std::int64_t> durations_;
    std::vector<std::shared_ptr<kit::RemoteSourceImage>> pictures_;  // the scene's
};

// The flag adds nothing to the base flag.
class GameViewMiniTeaserLevelVezevid : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.level-vezevid.GameViewMiniTeaserClass";
    using GameViewMiniBaseClass::GameViewMiniBaseClass;
};
