#include "src/manager/uimanager/UiBlockers.h"

#include "engine/core/Log.h"

void UiBlockers::showWaitBlocker(bool) {
    ++waitBlockersShown;
    engine::log::debug("uiManager.showWaitBlocker");
}

void UiBlockers::hideWaitBlocker() {
    ++waitBlockersHidden;
    engine::log::debug("uiManager.hideWaitBlocker");
}

void UiBlockers::showBadConnectionLayer() {
    ++badConnectionNotices;
    engine::log::debug("uiManager.showBadConnectionLayer");
}

void UiBlockers::showMessageLayer(MessageLayerParams params) {
    engine::log::debug("uiManager.showMessageLayer " + params.title);
    messageLayers.push_back(std::move(params));
}

bool UiBlockers::pressMessageButton() {
    if (messageLayers.empty()) return false;
    // Taken out first: the button may open the next window.
    MessageLayerParams layer = std::move(messageLayers.back());
    messageLayers.pop_back();
    if (layer.onButton) layer.onButton();
    return true;
}
