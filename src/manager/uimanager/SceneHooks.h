#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"

class LobbyItem;

// Optional operations of the app's scenes that the screen manager calls. A
// scene offers them by deriving from these beside engine::Scene; the screen
// manager asks for them with dynamic_cast and skips a scene without them.

// The main lobby.
class LobbySceneHooks {
public:
    virtual ~LobbySceneHooks() = default;
    // The games list's low profile while something covers the lobby.
    virtual void enableLowProfile() = 0;
    virtual void disableLowProfile() = 0;
    // Called once when the lobby's intro has played.
    virtual void setIntroAnimationEndCallback(std::function<void()> callback) = 0;
};

// A scene holding a native web view.
class WebViewSceneHooks {
public:
    virtual ~WebViewSceneHooks() = default;
    virtual void hideWebView() = 0;
    virtual void showWebView(bool overwriteHidden) = 0;
};

// The slot game's web view.
class GameWebViewSceneHooks : public WebViewSceneHooks {
public:
    virtual void reloadContent() = 0;
    virtual void reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug) = 0;
    virtual void reloadFullScene() {}
    // The plug-in's own web view id (iOS); none elsewhere.
    virtual std::optional<std::int64_t> getAppleWebViewId() const { return std::nullopt; }
    // Lays the page out again (the room beside it changed).
    virtual void updateWebViewRect() {}
    // The web view's x, y, width and height in screen coordinates; views
    // beside the slot fit themselves around it.
    virtual std::array<double, 4> getWebViewTransform() const { return {0, 0, 0, 0}; }
};

// A scene listing game icons (the main lobby): the game start flies its
// loading icon from the tapped game's icon.
class GameIconSceneHooks {
public:
    virtual ~GameIconSceneHooks() = default;
    // Null when the scene does not list the game now.
    virtual std::shared_ptr<LobbyItem> getGameIcon(const std::string& slug) = 0;
};
