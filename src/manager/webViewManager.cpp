#include "src/manager/webViewManager.h"

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"

engine::Global<WebViewManager> webViewManager;

void WebViewManager::reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug) {
    if (!uiManager->isGameWebViewOnTop()) return;
    if (auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene())) {
        scene->reloadFullSceneWithUrl(url, gameSlug);
    }
}

void WebViewManager::callJSReloadCoinsZurivud() {
    pageCalls.emplace_back("reloadCoins");
    engine::log::debug("webViewManager.callJSReloadCoinsZurivud");
}

void WebViewManager::callJSGetGameSessionZurivud() {
    pageCalls.emplace_back("getGameSession");
    engine::log::debug("webViewManager.callJSGetGameSessionZurivud");
}

void WebViewManager::callJSStartVuzidiFreespinsZurivud() {
    pageCalls.emplace_back("startFreespins");
    engine::log::debug("webViewManager.callJSStartVuzidiFreespinsZurivud");
}
