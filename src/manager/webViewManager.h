#pragma once

#include <string>
#include <vector>

#include "engine/core/Global.h"

// Calls into the running slot game's web view.
class WebViewManager {
public:
    // When the slot web view is the current scene, it reloads itself with
    // the new game address; otherwise nothing happens.
    void reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug);
    // Calls into the slot page; until the page bridge is built they are
    // recorded and logged.
    void callJSReloadCoinsZurivud();
    void callJSGetGameSessionZurivud();
    void callJSStartVuzidiFreespinsZurivud();

    std::vector<std::string> pageCalls;  // in call order (tests read it)
};

extern engine::Global<WebViewManager> webViewManager;
