#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"

class FtueChest;
class FtuePath;
class StageButton;
class TweenGroup;
namespace engine::widgets {
class ScrollView;
}

// The treasure-path map: a landscape wider than the screen with the five
// stages, their chests and the trail, dragged sideways on a transparent
// surface through which taps reach the stages and chests. Three layers
// follow the surface's offset at their own pace; the ambient loop changes
// with the distance scrolled. It moves its camera by itself at build (the
// first-visit pan, or the running stage) and on the screen's request.
class FtueMap : public std::enable_shared_from_this<FtueMap> {
public:
    static constexpr const char* kModule = "src.view.ftue.components.map";
    static constexpr const char* TYPE_STAGE = "stage";
    static constexpr const char* TYPE_CHEST = "chest";
    static constexpr const char* TYPE_BIG_CHEST = "bigchest";
    static constexpr double kDesignHeight = 320;
    static constexpr double kBackgroundFactor = 0.66, kForegroundFactor = 0.98;
    static constexpr double kDesertUpTo = 522, kCaveFrom = 1283;
    static constexpr double kAmbientVolume = 0.8;
    static constexpr std::int64_t kFirstRunWaitMs = 1000, kFirstRunPanMs = 2000;

    struct Item {
        const char* type;
        std::int64_t id;
        double x, y;
        int direction = 1;
        double rotation = 0;
    };
    static const std::vector<Item>& items();
    static const char* zoneOf(double distance);

    static std::shared_ptr<FtueMap> init();
    ~FtueMap();

    void moveToStage(std::int64_t stageId, std::int64_t timeMs = 2000, std::function<void()> onComplete = {});
    void moveToChest(std::int64_t chestId, std::int64_t timeMs, std::function<void()> onComplete = {});
    void moveToEnd(std::int64_t timeMs = 1000);
    void nextStageMove(std::int64_t timeMs = 5);
    // Pages one screen towards the start (-1) or the end (+1).
    void page(int direction);
    void destroy();

    const std::shared_ptr<engine::Group>& getView() const { return view_; }
    // For the screen and tests.
    double offset() const;
    double endOffset() const;  // -(M - W)
    double stripWidth() const { return stripWidth_; }
    const std::string& zone() const { return zone_; }
    const std::shared_ptr<engine::Group>& background() const { return background_; }
    const std::shared_ptr<engine::Group>& scrollLayer() const { return scrollLayer_; }
    const std::shared_ptr<engine::Group>& foreground() const { return foreground_; }
    const std::shared_ptr<engine::widgets::ScrollView>& surface() const { return surface_; }
    const std::shared_ptr<FtuePath>& trail() const { return trail_; }
    const std::vector<std::shared_ptr<StageButton>>& stages() const { return stages_; }
    const std::vector<std::shared_ptr<FtueChest>>& chests() const { return chests_; }
    bool isListening() const { return static_cast<bool>(frame_); }
    // Runs what the frame listener does, for tests that move the surface.
    void onFrame();

private:
    void build();
    void buildClouds();
    void cloudPass(const std::shared_ptr<engine::DisplayObject>& cloud);
    void buildBackground();
    void buildStrip();
    void buildElements();
    void buildForeground();
    void firstCameraMove();
    void buildArrows();
    void scrollTo(double target, std::int64_t timeMs, std::function<void()> onComplete);
    double targetOf(const char* type, std::int64_t id, bool chest) const;

    double W = 0, H = 0;
    double stripWidth_ = 0, stripHeight_ = 0;
    std::shared_ptr<engine::Group> view_, clouds_, background_, scrollLayer_, foreground_;
    std::shared_ptr<engine::widgets::ScrollView> surface_;
    std::shared_ptr<TweenGroup> tweens_;
    std::shared_ptr<FtuePath> trail_;
    std::vector<std::shared_ptr<StageButton>> stages_;
    std::vector<std::shared_ptr<FtueChest>> chests_;
    std::vector<std::shared_ptr<engine::DisplayObject>> arrows_;
    double lastOffset_;
    std::string zone_;
    engine::Handle frame_{};
    bool destroyed_ = false;
};
