#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "engine/core/Handle.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/manager/uimanager/OverlayRegistry.h"

namespace engine {
class Scene;
}

inline constexpr const char* kMainLobbyScene = "src.view.scenes.mainLobby";
inline constexpr const char* kGameWebViewScene = "src.view.webview.webView";
inline constexpr const char* kLoginScene = "src.view.scenes.login";

// How an opening ended. Only Opened means an overlay is shown; after Failed
// the hide callback has run once already, after Refused it never runs.
enum class OverlayResult { Opened, Queued, Refused, Failed };

struct OverlayOptions {
    bool ignoreBlock = false;              // opens even while scene changes are blocked
    bool noLowProfile = false;             // leaves the lobby's profile and the bottom bar alone
    bool ignoreBlockSceneChanges = false;  // starts no scene-change block
};

// The same two flags in the order the queueing call takes them.
struct QueueOptions {
    bool noLowProfile = false;
    bool ignoreBlock = false;  // not kept for a queued entry
};

struct HideOptions {
    bool ignoreWebview = false;            // the slot's native web view stays hidden
    bool doNotUnblockSceneChange = false;  // a running scene-change block stays
};

struct WebViewRequest {
    std::optional<std::string> link = {};
    std::optional<double> x = {}, y = {};  // passed only when both are given
    double bottomMargin = 0;
    bool ignoreFadeIn = false;
    std::optional<std::string> gameId = {};
    std::function<void()> onSkipCallback = {};
};

// The one owner of what is on screen: the current scene with its history
// and the back key, the scene-change block, at most one overlay, the queue
// of overlays waiting for a free screen, and the count of other covering
// layers. Features open and close screens only through it.
//
// An overlay a feature opens later for the player (after a delay, on a push,
// at the end of the scene-change block) belongs to the login session: arm
// the delay with loginSession->later and check loginSession->token() in
// late callbacks (src/manager/loginSession.h), so that nothing opens on the
// fallback login or in the next player's session.
class UiManager : public UiBlockers {
public:
    using HideCallback = std::function<void()>;
    // (success, featureInfo, errorCode)
    using FeatureCallback = std::function<void(bool, const nlohmann::json&, int)>;

    UiManager();
    ~UiManager();
    UiManager(const UiManager&) = delete;
    UiManager& operator=(const UiManager&) = delete;

    OverlayRegistry& overlays() { return overlays_; }

    // --- Scenes (the one a change is going to counts as current) -----------
    std::string getCurrentSceneName() const;  // "" when there is none
    engine::Scene* getCurrentScene() const;   // null until the scene is made
    bool isGameWebViewOnTop() const;
    bool isInLobby() const;
    void removeCurrentScene();
    void addToHistory(const std::string& sceneName);
    void updateHistory(const std::string& sceneName) { addToHistory(sceneName); }
    bool isHistory() const { return !history_.empty(); }
    const std::vector<std::string>& history() const { return history_; }
    // False when the tutorial guard or the scene-change block stopped it.
    bool historyBack(bool force = false);
    void unblockSceneChanges();
    bool isSceneBlockActive() const { return blockEnd_ > 0; }
    bool isSceneChangeForbidden() const;
    // Runs fn at once when scene changes are allowed, else shortly after the
    // running block ends (in the order asked), for an opening the block
    // must not refuse. Tie fn to the login session where it opens a
    // player's screen.
    void whenSceneChangesAllowed(std::function<void()> fn);
    void showWebView(WebViewRequest request);
    void hideWebView(bool noSceneChange = false);
    void reloadWebView(const std::string& link);
    void showWebViewElement(bool overwriteHidden);
    void showCategoryLobby();
    void start(std::function<void()> callback = {});
    // Logout and login: hides the splash's fallback and banned views, clears
    // the queue; history, counted layers and the block stay. hideOverlay
    // false keeps the current overlay.
    void reset(bool hideOverlay = true);
    void updateChangeScene();
    void updateBottomBar() {}  // the bottom bar has nothing to refresh
    void initBottomBar();
    bool onDevicePressBackButton();
    // Busy is one question for the whole screen: a spending call of the
    // running login is on its way (src/manager/connectionmanager/
    // SpendCalls.h), or the overlay on top says that something of its own
    // is (a store purchase, say). While it is, the back key and every close
    // or back control of an overlay do nothing, so the answer is shown
    // where it was asked for.
    bool isBusy() const;
    // A close or back control of the overlay on top: hides it unless the
    // screen is busy; false when it stayed.
    bool closeByPlayer(HideOptions options = {});
    // The main lobby showing a filtered list (VIP, say) goes back to the
    // regular list; true when it did. The back key and the top bar's back
    // button take this way first, so no filter holds a player for good.
    bool returnToRegularLobby();
    void showLogin();
    // Several requests within 30 ms give one memory trim.
    void requestMemoryCleanup();

    // --- Splash hooks (nothing happens while the splash is not current) ----
    void showSplash();
    void updateLoginProgess(double amount, const std::string& stateLabel);
    // Without params, a registered e-mail is offered as {email}.
    void showFallbackLogin(const nlohmann::json& params);
    void hideFallbackLogin();
    void showBannedLogin();

    // --- Overlays ----------------------------------------------------------
    OverlayResult showOverlay(const std::string& name, OverlayParams params = {}, HideCallback hideCallback = {},
                              OverlayOptions options = {});
    void hideOverlay(HideOptions options = {});
    // Opens at once when nothing is shown and no scene-change block refuses
    // it; queues it otherwise.
    OverlayResult showOverlayOrQueue(const std::string& name, OverlayParams params = {},
                                     HideCallback hideCallback = {}, QueueOptions options = {});
    bool isOverlayInQueueOrShow(const std::string& name) const;
    void deleteFromQueue(const std::string& name);
    void resetHideOverlayCallback() { hideCallback_ = {}; }
    bool isAnyOverlayShown() const { return overlayActive_ || displayGroupCount_ > 0; }
    bool isOverlayOnTop() const { return currentOverlay_ != nullptr; }
    // None before the first opening, "" after a hide.
    const std::optional<std::string>& getCurrentOverlayName() const { return currentOverlayName_; }
    const std::shared_ptr<Overlay>& getCurrentOverlay() const { return currentOverlay_; }
    std::vector<std::string> queuedOverlayNames() const;
    void displayGroupShown();
    void displayGroupHidden();
    int getDisplayGroupCount() const { return displayGroupCount_; }
    // Makes sure the feature's asset pack is present, with a loader screen
    // when it must be fetched. A second ask for a pack whose loader is open
    // joins it: the one loader screen answers both.
    void initFeature(const std::string& featureName, const std::string& featureText, FeatureCallback callBack,
                     const std::string& version, bool forceDownload = false);

private:
    struct QueueEntry {
        std::string name;
        OverlayParams params;
        HideCallback hideCallback;
        bool noLowProfile = false;
    };

    void gotoScene(const std::string& path, const std::string& effect, std::int64_t timeMs,
                   const nlohmann::json& params);
    void blockSceneChanges(std::int64_t ms = 5000);
    void finishHistoryBack(const std::string& target);
    void whenSceneSettled(std::function<void()> fn);
    void armQueueCheck();
    void armUnblockedCheck();
    void runUnblockedWaiters();
    void cancelQueueCheck();
    void runQueueCheck();
    void showBars();
    void onKey(const std::string& key);

    OverlayRegistry overlays_;
    std::string requestedScene_;
    std::vector<std::string> history_;
    double blockEnd_ = 0;
    engine::Handle blockTimer_, cleanupTimer_, backTimer_, queueTimer_, keyListener_, settleListener_,
        unblockedTimer_;
    std::deque<std::function<void()>> unblockedWaiters_;
    // Callers waiting on the open loader of a pack, by pack name.
    std::map<std::string, std::shared_ptr<std::vector<FeatureCallback>>> packWaiters_;
    bool wasStartedBefore_ = false;

    std::shared_ptr<Overlay> currentOverlay_;
    std::optional<std::string> currentOverlayName_;
    bool overlayActive_ = false;
    HideCallback hideCallback_;
    int displayGroupCount_ = 0;
    std::deque<QueueEntry> queue_;
    std::uint64_t openingSerial_ = 0;
};

extern engine::Global<UiManager> uiManager;
