#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Scene.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/view/webview/SlotRoom.h"

namespace engine {
class SceneRegistry;
namespace platform {
class WebView;
}
}  // namespace engine

class GameViewFrameClass;
class JackpotBadge;
struct RaceFrame;

// The running slot game: one native web view with the game's page, below
// the top bar and the banners over it, beside the live events' side bar, the
// room the events keep free and every panel marked to stay in view
// (SlotSide.h). Every road out of the scene (the top bar's back button, the
// back key, hideWebView) takes the web view off the screen and lifts the web
// layer's block of the launch.
class GameWebViewScene : public engine::Scene, public GameWebViewSceneHooks {
public:
    static constexpr const char* kModule = "src.view.webview.webView";

    ~GameWebViewScene() override;

    void show(engine::ScenePhase phase, const nlohmann::json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

    // Hides the page without leaving; it keeps running.
    void hideWebView() override;
    void showWebView(bool overwriteHidden) override;
    void reloadContent() override;
    void reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug) override;
    void reloadFullScene() override;
    std::optional<std::int64_t> getAppleWebViewId() const override { return std::nullopt; }
    // x, y, w, h in content units; zeros without a web view.
    std::array<double, 4> getWebViewTransform() const override;
    void updateWebViewRect() override;

    const std::shared_ptr<engine::platform::WebView>& webView() const { return webView_; }
    const std::string& link() const { return link_; }
    const std::string& gameSlug() const { return gameSlug_; }
    // The live events' side bar beside the page; null while none is listed.
    const std::shared_ptr<GameViewFrameClass>& teaserBar() const { return teaserBar_; }

    // The room the competition's display keeps free around the page.
    struct Insets {
        double top = 0, left = 0, right = 0, bottom = 0;
    };
    static Insets competitionInsets();
    // What the things beside the page take from the screen's edges now.
    slotroom::Taken roomTaken();
    // The room at the top that no banner makes.
    static double fixedTop();
    // The room the running races keep free above the page.
    static double raceOffsetTop();
    // The room the derby's or the gold rush's frame takes under the top
    // bar (the slot race's track lies under the side bar instead).
    static double raceFrameOffsetTop();
    // The running race's track over the slot; null while no race runs.
    const std::shared_ptr<RaceFrame>& raceTrack() const { return raceTrack_; }

private:
    void open(const std::string& url, const std::string& slug, bool countStart);
    void close();
    void pageSettled();
    void showTeaserBar();
    // Places the side bar clear of the top bar and of a race frame in it.
    void placeTeaserBar();
    void removeTeaserBar();
    // The risky bar beside the page while its event is enabled.
    void showRiskyBar();
    // How far right of the screen's left edge the side bar starts.
    double teaserBarInset() const;
    // The welcome tutorial's task panel while a task step runs.
    void showTaskPanel();
    void removeTaskPanel();
    void showRaceTrack();
    void removeRaceTrack();
    // The running game's jackpot tiers under the page, the door to their
    // activation layer.
    void showJackpotBadge(const std::string& slug);
    void removeJackpotBadge();
    // Lays the page out again whenever the room beside it changes.
    void followRoom();
    static slotroom::Taken markedRoom();

    std::shared_ptr<engine::platform::WebView> webView_;
    std::shared_ptr<GameViewFrameClass> teaserBar_;
    std::shared_ptr<engine::Group> taskPanelGroup_;
    std::shared_ptr<void> taskPanel_;
    std::shared_ptr<RaceFrame> raceTrack_;
    std::unique_ptr<JackpotBadge> jackpotBadge_;
    // The race track's layer, right under the teaser bar.
    std::shared_ptr<engine::Group> raceLayer_;
    engine::Handle pageListener_;
    std::string link_, gameSlug_;
    std::optional<double> posX_, posY_;
    double bottomMargin_ = 0;
    // The room beside the page at its last layout.
    // What the marked parts took at the last layout.
    slotroom::Taken marked_;
    bool trackRoom_ = false;
    engine::Handle frameListener_;
};

// Adds the slot scene under its module path.
void registerGameWebViewScene(engine::SceneRegistry& registry);
