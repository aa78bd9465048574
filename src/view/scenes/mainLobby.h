#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/display/Geometry.h"
#include "engine/scene/Scene.h"
#include "src/manager/uimanager/LobbyFilterHooks.h"
#include "src/manager/uimanager/LobbyGameHooks.h"
#include "src/manager/uimanager/LobbyReloadHooks.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/scenes/lobby/LobbyListHooks.h"
#include "src/view/ui/components/gameslist.h"

namespace engine {
class SceneRegistry;
}
namespace engine::widgets {
class ScrollView;
}
class LobbyItem;
class VideoAdsComponentClass;

// What the lobby shows at its left edge beside the games list (the lobby
// teaser carousel). The lobby makes a new one on every teaser draw, puts
// its content into the scene and slides it in while it has teasers.
class LobbyTeaserFrame {
public:
    virtual ~LobbyTeaserFrame() = default;
    virtual std::shared_ptr<engine::Group> content() = 0;
    // Whether it has anything to show; the lobby gives the list its full
    // width otherwise.
    virtual bool hasTeasers() const = 0;
    // Keeps the frame's own marks at its bottom (its page dots) left of x,
    // in content's units, clear of a button the lobby puts at the corner.
    virtual void keepDotsLeftOf(double x) = 0;
    virtual void destroy() = 0;
};

// The main lobby: one horizontal games list of the current filter with the
// favourites row, the teaser frame at the left edge and the lobby's entry
// work (first visit, tracking).
class MainLobbyScene : public engine::Scene,
                       public LobbySceneHooks,
                       public LobbyListHooks,
                       public LobbyFilterHooks,
                       public LobbyReloadHooks,
                       public LobbyGameHooks,
                       public GameIconSceneHooks {
public:
    using TeaserFrameFactory = std::function<std::unique_ptr<LobbyTeaserFrame>()>;
    // Set at start-up by the feature that builds the carousel; without one
    // the lobby shows no frame and the list takes the full width.
    static void setTeaserFrameFactory(TeaserFrameFactory factory);

    static constexpr std::int64_t kIntroDelayMs = 600;
    static constexpr std::int64_t kBatchMs = 250;
    static constexpr std::size_t kBatchSize = 10;
    static constexpr std::int64_t kFilterFadeMs = 400;
    static constexpr std::int64_t kSlideMs = 500;
    static constexpr double kFrameHiddenX = -200;
    // The video-ad icon stands at the carousel window's lower right corner,
    // on the page dots' line under the window, beside them and clear of the
    // teaser's texts.
    static constexpr double kVideoAdIconX = 74, kVideoAdIconY = 112, kVideoAdIconScale = 0.65;
    // The carousel's reach about its origin: its ring's outer edge above, the
    // dots' row with the video-ad icon below. Between the bars it is shrunk as
    // a whole where that does not fit, as the games list is; the margin keeps
    // the ring's gold clear of the top bar's gold line.
    static constexpr double kFrameReachUp = 104.5, kFrameReachDown = 126, kFrameMargin = 4;
    static constexpr double kVideoAdIconGap = 2;
    // The heights of the top and the bottom bar's plates over the lobby.
    static constexpr double kTopBarRoom = 44, kBottomBarRoom = 60;
    // The games list's clipped right edge reaches this much under the side
    // menu's rim (a negative air), so a column cut at the edge slides under
    // the menu instead of ending in the open beside it. The list keeps the
    // first screen free of slivers.
    static constexpr double kSideMenuAir = -6;
    static constexpr std::int64_t kTutorialRecheckMs = 500;

    MainLobbyScene();
    ~MainLobbyScene() override;

    void show(engine::ScenePhase phase, const nlohmann::json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

    // --- LobbySceneHooks
    void enableLowProfile() override;
    void disableLowProfile() override;
    // Stored and run once 600 ms after the next draw of the list (or after
    // now, when no draw is under way).
    void setIntroAnimationEndCallback(std::function<void()> callback) override;

    // --- The lobby's operations
    void filterGamesList(const std::string& filter) override { filterGamesList(filter, false, {}); }
    // An empty filter keeps the current one.
    void filterGamesList(const std::string& filter, bool effect, std::function<void()> onComplete);
    void drawLobby(const std::string& filter, bool effect, std::function<void()> callback) override;
    void reloadList() override;
    const std::string& getLastActiveFilter() const override { return filter_; }
    void scrollToStart(bool toStart) override;
    void refreshGame(const std::string& slug) override;
    std::shared_ptr<LobbyItem> getGameIcon(const std::string& slug) override;
    std::optional<engine::Point> getGamePosition(const std::string& slug) const;
    std::optional<engine::Point> getPositionOfFirstGame() const;
    std::shared_ptr<engine::widgets::ScrollView> getScrollListView() const;
    std::shared_ptr<engine::Group> getContainer() const;
    GamesList* gamesList() const { return list_.get(); }
    // How often the list was drawn since the scene was made.
    int drawCount() const { return drawCount_; }
    LobbyTeaserFrame* teaserFrame() const { return frame_.get(); }
    // The video-ad icon in the teaser frame, while it shows.
    VideoAdsComponentClass* videoAdIcon() const { return videoAdIcon_.get(); }

    // Draws the list of the filter (empty: the current one).
    void drawGamesList(const std::string& filter, bool effect);
    void drawTeaser();

private:
    // The list's entry for a game slug or a placeholder, with its record
    // when the caller has it; nothing for an entry that makes no item.
    std::optional<GamesList::Entry> entryFor(const std::string& entry, bool favouritesRow,
                                             const nlohmann::json* game = nullptr) const;
    void setUpBatch(std::size_t from);
    void startIntroTimer();
    void redraw(const std::string& filter, bool effect, const std::function<void()>& onComplete);
    void firstVisit();
    void addVideoAdIcon(engine::Group& content);
    // The teaser frame and its video-ad icon go.
    void dropTeaserFrame();

    int drawCount_ = 0;
    std::string filter_ = kRegularFilter;
    std::string previousFilter_;
    std::unique_ptr<GamesList> list_;
    std::unique_ptr<LobbyTeaserFrame> frame_;
    std::shared_ptr<VideoAdsComponentClass> videoAdIcon_;
    std::function<void()> introCallback_;
    engine::Handle introTimer_, batchTimer_, fadeTimer_, exitListener_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Adds the main lobby under "src.view.scenes.mainLobby" unless a lobby is
// registered there already.
void registerMainLobbyScene(engine::SceneRegistry& registry);
