#include "src/manager/webViewManager.h"

#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"

engine::Global<WebViewManager> webViewManager;

void WebViewManager::reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug) {
    if (!uiManager->isGameWebViewOnTop()) return;
    if (auto* scene = dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene())) {
        scene->reloadFullSceneWithUrl(url, gameSlug);
    }
}
