#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/widgets/ScrollEvent.h"
#include "src/view/factory/base-overlay.h"
#include "src/view/roadtovegasv2/component/list.h"

class RoadToVegasChallengeOverlay;
class RoadToVegasCountdown;
class RoadToVegasFaq;
class RoadToVegasInfoBarV2;
class RoadToVegasMapComponent;
class RoadToVegasMapTop;
class RoadToVegasNaviButton;
class RoadToVegasStarCountInfo;
class RoadToVegasStarGoalWin;
namespace engine::widgets {
class ScrollView;
}

// The second generation's main screen: four tabs (map, ranking, top
// players, help) in one vertical scroll view under a top bar that collapses
// as the page scrolls, and the conductor of what lies over the tabs: a
// stage's challenge, the lock hint, the start count-in and one window at a
// time in the sub-overlay slot (restart, star-goal win, month win, filter).
// It holds no game state: everything is read from the controller and drawn
// again whenever the controller reports a change.
class RoadToVegasV2Overlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.roadtovegasv2.overlay";
    static constexpr int NAVI_ID_RTV = 1, NAVI_ID_RANG = 2, NAVI_ID_TOP = 3, NAVI_ID_HELP = 4;
    static constexpr const char* OVERLAY_RESTART = "restart";
    static constexpr const char* OVERLAY_STARGOALWIN = "stargoalwin";
    static constexpr const char* OVERLAY_FILTER = "filter";
    static constexpr const char* OVERLAY_MONTHWIN = "monthwin";
    static constexpr double JUMP_DOWN = -180, kTopOffset = 310, kShowTop = -10, kSnapFrom = -190;
    static constexpr double kRowCollapsed = 20, kRowShown = 200, kSideInset = 25;
    static constexpr std::int64_t kJumpMs = 300, kSlideMs = 500, kChallengeDelayMs = 50;

    // The tab a `startView` value asks for: a number or a text of one, else the map.
    static int tabOf(const nlohmann::json& value);

    void init(const OverlayParams& params) override;
    void destroy() override;

    // A stage's challenge 50 ms later; 0 or none takes the running stage.
    void showChallenge(std::int64_t stage = 0);
    // The top bar's tab row (also the first tab at opening).
    void selectTab(const std::string& id);
    void onScroll(const engine::widgets::ScrollEvent& event);
    void jumpTo(double offset, bool showTop);
    void onMainButton(bool restart);
    void pressFilterButton();
    void onSpot(std::int64_t stage);
    void redraw();

    // What tests read.
    int currentTab() const { return tab_; }
    const std::string& subOverlayKind() const { return sub_.kind; }
    const std::shared_ptr<engine::Group>& subOverlayView() const { return sub_.view; }
    bool isJumping() const { return jumping_; }
    bool isChallengePending() const { return static_cast<bool>(challengeTimer_); }
    double mapContentScale() const;
    const std::shared_ptr<engine::widgets::ScrollView>& scrollView() const { return scroll_; }
    const std::shared_ptr<RoadToVegasMapTop>& topBar() const { return top_; }
    const std::shared_ptr<RoadToVegasMapComponent>& map() const { return map_; }
    const std::shared_ptr<RoadToVegasLeaderboard>& rankingList() const { return ranking_; }
    const std::shared_ptr<RoadToVegasLeaderboard>& topPlayerList() const { return topPlayers_; }
    const std::shared_ptr<RoadToVegasFaq>& helpPage() const { return help_; }
    const std::shared_ptr<RoadToVegasInfoBarV2>& infoBar() const { return infoBar_; }
    const std::shared_ptr<RoadToVegasNaviButton>& backToTopButton() const { return backToTop_; }
    const std::shared_ptr<RoadToVegasNaviButton>& filterButton() const { return filterButton_; }
    const std::shared_ptr<RoadToVegasStarCountInfo>& starBadge() const { return stars_; }
    const std::shared_ptr<RoadToVegasChallengeOverlay>& challenge() const { return challenge_; }
    const std::shared_ptr<RoadToVegasCountdown>& countdown() const { return countdown_; }
    bool isTopShown() const { return topShown_; }
    // The star-goal or month-win window in the slot, if one is there.
    std::shared_ptr<RoadToVegasStarGoalWin> rewardWindow() const { return reward_.lock(); }

private:
    // The one window of the sub-overlay slot; loading one destroys the last.
    struct SubOverlay {
        std::string kind;
        std::shared_ptr<engine::Group> view;
        std::function<void()> show, destroy;
    };

    int tab_ = -1;
    bool jumping_ = false, topShown_ = true;
    double lastOffset_ = -99999;
    engine::widgets::ScrollDirection lastDirection_ = engine::widgets::ScrollDirection::None;
    SubOverlay sub_;
    std::weak_ptr<RoadToVegasStarGoalWin> reward_;
    engine::Handle challengeTimer_;
    std::shared_ptr<engine::Group> frame_, subGroup_, page_;
    std::shared_ptr<engine::widgets::ScrollView> scroll_;
    std::shared_ptr<RoadToVegasMapTop> top_;
    std::shared_ptr<RoadToVegasInfoBarV2> infoBar_;
    std::shared_ptr<RoadToVegasNaviButton> backToTop_, filterButton_;
    std::shared_ptr<RoadToVegasStarCountInfo> stars_;
    std::shared_ptr<RoadToVegasMapComponent> map_;
    std::shared_ptr<RoadToVegasLeaderboard> ranking_, topPlayers_;
    std::shared_ptr<RoadToVegasFaq> help_;
    std::shared_ptr<RoadToVegasChallengeOverlay> challenge_, leaving_;
    std::shared_ptr<RoadToVegasCountdown> countdown_;
    RoadToVegasListRequests lists_;

    // A callback that runs only while this showing is open.
    std::function<void()> whileOpen(std::function<void(RoadToVegasV2Overlay&)> then);
    void buildFrame();
    void clearTab();
    void buildTab(int tab);
    void barLayout(bool collapsed);
    void slide(const std::shared_ptr<engine::DisplayObject>& view, double y, bool animated);
    void loadSubOverlay(SubOverlay next);
    void destroySubOverlay();
    void loadFilter();
    void loadRestart();
    void starGoalCheck();
    void monthWinnerCheck();
    void removeChallenge();
    void openChallenge(std::int64_t stage);
    void showCountdown();
    void reinsertPage();
};
