/*
 * Forwards calls to the running slot game once slotScene has found it. Reloads go to the scene
 * itself, while the page calls pass through callPage to nativeLibs, together with the scene's web
 * view id. Nothing is queued: a call made without such a scene is dropped.
 */
#include "src/manager/webViewManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/SceneHooks.h"
#include "src/native/nativeLibs.h"

engine::Global<WebViewManager> webViewManager;

namespace {

// The cast gives null for a current scene that does not implement the hooks, so callers have a
// single pointer to test.
GameWebViewSceneHooks* slotScene() {
    if (!uiManager->isGameWebViewOnTop()) return nullptr;
    return dynamic_cast<GameWebViewSceneHooks*>(uiManager->getCurrentScene());
}

// A page call reaches only a running game: sent elsewhere it would land in
// whatever page the plug-in's web view shows next.
void callPage(const char* name, void (NativeLibs::*call)(std::optional<std::int64_t>)) {
    // Logged before the scene is looked up, so a dropped call also leaves a line in the debug log.
    engine::log::debug(std::string("webViewManager.") + name);
    auto* scene = slotScene();
    if (!scene) return;
    (nativeLibs.get().*call)(scene->getAppleWebViewId());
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
    callPage("callJSGetGameSessionZurivud", &NativeLibs::callJSGetGameSessionZurivud);
}

void WebViewManager::callJSStartVuzidiFreespinsZurivud() {
    callPage("callJSStartVuzidiFreespinsZurivud", &NativeLibs::callJSStartVuzidiFreespinsZurivud);
}

void WebViewManager::callJSReloadCoinsZurivud() {
    callPage("callJSReloadCoinsZurivud", &NativeLibs::callJSReloadCoinsZurivud);
}
