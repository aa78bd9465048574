#include "src/manager/uiManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<UiManager> uiManager;

void UiManager::showWaitBlocker(bool) {
    ++waitBlockersShown;
    engine::log::debug("uiManager.showWaitBlocker");
}

void UiManager::hideWaitBlocker() {
    ++waitBlockersHidden;
    engine::log::debug("uiManager.hideWaitBlocker");
}

void UiManager::showBadConnectionLayer() {
    ++badConnectionNotices;
    engine::log::debug("uiManager.showBadConnectionLayer");
}

void UiManager::showMessageLayer(MessageLayerParams params) {
    engine::log::debug("uiManager.showMessageLayer " + params.title);
    messageLayers.push_back(std::move(params));
}

std::optional<std::string> UiManager::getCurrentOverlayName() const { return currentOverlay; }

void UiManager::showOverlay(const std::string& name, const nlohmann::json& params, std::function<void()>) {
    engine::log::debug("uiManager.showOverlay " + name);
    overlaysShown.emplace_back(name, params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    currentOverlay = name;
}

void UiManager::hideOverlay() {
    engine::log::debug("uiManager.hideOverlay");
    currentOverlay.reset();
}

bool UiManager::pressMessageButton() {
    if (messageLayers.empty()) return false;
    // Taken out first: the button may open the next window.
    MessageLayerParams layer = std::move(messageLayers.back());
    messageLayers.pop_back();
    if (layer.onButton) layer.onButton();
    return true;
}
