#include "src/manager/webViewManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/native/nativeLibs.h"

engine::Global<WebViewManager> webViewManager;

namespace {

GameWebViewSceneHooks* slotScene() {
    if (!uiManager->isGameWebViewOnTop()) return nullptr;
    return dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene());
}

std::optional<std::int64_t> webViewId() {
    auto* scene = slotScene();
    return scene ? scene->getAppleWebViewId() : std::nullopt;
}

}  // namespace

void WebViewManager::reloadWebView() {
    if (auto* scene = slotScene()) scene->reloadContent();
}

void WebViewManager::reloadFullSceneWithUrl(const std::string& url, const std::string& gameSlug) {
    if (auto* scene = slotScene()) scene->reloadFullSceneWithUrl(url, gameSlug);
}

void WebViewManager::reloadFullScene() {
    if (auto* scene = slotScene()) scene->reloadFullScene();
}

void WebViewManager::callJSGetGameSessionZurivud() {
    engine::log::debug("webViewManager.callJSGetGameSessionZurivud");
    nativeLibs->callJSGetGameSessionZurivud(webViewId());
}

void WebViewManager::callJSStartVuzidiFreespinsZurivud() {
    engine::log::debug("webViewManager.callJSStartVuzidiFreespinsZurivud");
    nativeLibs->callJSStartVuzidiFreespinsZurivud(webViewId());
}

void WebViewManager::callJSReloadCoinsZurivud() {
    engine::log::debug("webViewManager.callJSReloadCoinsZurivud");
    nativeLibs->callJSReloadCoinsZurivud(webViewId());
}
