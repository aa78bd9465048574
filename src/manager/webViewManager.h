#pragma once

#include <string>

#include "engine/core/Global.h"

// Calls into the running slot game: reloads of its scene, and the page
// calls through the native plug-in (with the scene's web view id where the
// plug-in has one). Each acts only while the slot scene is current.
class WebViewManager {
public:
    void reloadWebView();
    void reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug);
    void reloadFullScene();
    // The page fetches its game session again, starts the casino free
    // spins, reads the chip balance again. A failing call is logged and
    // dropped.
    void callJSGetGameSessionZurivud();
    void callJSStartVuzidiFreespinsZurivud();
    void callJSReloadCoinsZurivud();
};

extern engine::Global<WebViewManager> webViewManager;
