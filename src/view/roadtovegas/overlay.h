#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/widgets/ScrollEvent.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/roadtovegas/splash.h"

class OverlayRegistry;
class RoadToVegasInfoBar;
namespace engine::widgets {
class ScrollView;
}
namespace kit {
class TextObject;
}

// The first generation's map: a fixed header (journey stars, the jackpot
// counted up from the amount shown last, the "collectable at" lock or the
// claim box, the close button) over one vertical scroll area holding the
// info area with the two reward tables and the map with its 30 stages.
// Nothing is drawn until the journey record arrives; a load that fails or
// finds no journey closes the map.
class RoadToVegasMap : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegas.overlay";
    // The info area's height above the map, in unscaled map units.
    static constexpr double kInfoHeight = 240;
    static constexpr std::int64_t kCountUpMs = 1000;
    static constexpr std::int64_t kChallengeDelayMs = 50;
    static constexpr const char* kParticleUpdate = "roadToVegasLayer";

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The next jackpot threshold for `stars` journey stars: 30, 60, 90, else 0.
    static int nextThreshold(double stars);
    // The amount the last map of this app run showed; forgotten for a new run.
    static std::optional<double>& lastShownJackpot();

    bool isBuilt() const { return built_; }
    double contentScale() const { return scale_; }
    std::string starsText() const;
    std::string mapJackpotText() const;
    std::string lockText() const;
    bool isLockShown() const;
    bool isClaimBoxShown() const { return claimBox_ != nullptr; }
    void collectFromClaimBox();
    void dismissClaimBox();
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scroll_; }
    std::size_t stageCount() const { return stages_.size(); }

    void onScroll(const engine::widgets::ScrollEvent& event);
    void jumpToInfoPosition();
    void jumpToGamePosition(std::int64_t scrollTimeMs = 1000);
    void showJackpot();
    // The journey's timeout notice over the map (nothing opens it yet).
    void showTimeout();
    const RoadToVegasTimeoutNotice& timeoutNotice() const { return timeout_; }
    // Opens a stage's challenge window 50 ms later; 0 takes the running
    // stage, and without one nothing opens. A call while one is pending is
    // ignored.
    void showChallenge(int stage);
    void rolloutInfoBar(std::int64_t delayMs = 0);
    void rollinInfoBar();
    const std::shared_ptr<RoadToVegasInfoBar>& infoBar() const { return infoBar_; }
    // The hint on a locked stage, in the middle of the screen; one at a time.
    void showUnlockBubble();
    const std::shared_ptr<engine::Group>& unlockBubble() const { return bubble_; }
    bool isStartArrowShown() const { return arrow_ != nullptr; }
    // The drag-info button's form: true for down (the info area in view).
    bool isDragInfoDown() const { return dragDown_; }
    std::shared_ptr<engine::Group> stage(int n) const;
    // The help page: the configured address + "/?locale=" + the long locale,
    // opened only when it is an https address.
    static void openHelp();

private:
    bool built_ = false;
    double scale_ = 1;
    engine::widgets::ScrollDirection direction_ = engine::widgets::ScrollDirection::None;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<engine::Group> lock_, claimBox_;
    std::shared_ptr<kit::TextObject> stars_, jackpot_, lockText_;
    std::vector<std::shared_ptr<engine::Group>> stages_;
    std::shared_ptr<engine::Group> inner_, bubble_, arrow_, dragInfo_, close_;
    std::shared_ptr<RoadToVegasInfoBar> infoBar_;
    RoadToVegasTimeoutNotice timeout_;
    double mapWidth_ = 0, mapHeight_ = 0;
    bool challengePending_ = false, dragDown_ = false;
    int runLight_ = 0;

    void onJourneyData();
    void buildInfoArea(engine::Group& content, double width);
    void buildStages(engine::Group& content, double mapWidth, double mapHeight);
    std::shared_ptr<engine::Group> createStage(engine::Group& content, int stage, double x, double y);
    void addTitle(engine::Group& header);
    void buildHeader();
    void showClaimBox();
    void fillUpJackpot(bool forced = false);
    void buildInfoBar();
    // The map's window down to the screen's foot (while a challenge window
    // has rolled the info bar away) or back to the bar's top edge.
    void fitScrollToBar(bool barShown);
    void updateStartArrow();
    void showDragInfo(bool down);
    void startRunLight();
    void startSparkles();
    void onChallengeClosed();
    void onChallengeUpdate(const nlohmann::json& event);
};

void registerRoadToVegasMap(OverlayRegistry& registry);
