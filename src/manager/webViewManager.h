#pragma once

#include <string>

#include "engine/core/Global.h"

// Calls into the running slot game's web view.
class WebViewManager {
public:
    // When the slot web view is the current scene, it reloads itself with
    // the new game address; otherwise nothing happens.
    void reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug);
};

extern engine::Global<WebViewManager> webViewManager;
