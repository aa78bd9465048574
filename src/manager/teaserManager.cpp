#include "src/manager/teaserManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/uiManager.h"

engine::Global<TeaserManager> teaserManager;

void TeaserManager::openInfoTeaser(const nlohmann::json& teaser, const std::string& eventSlug,
                                   std::function<void()> onClose) {
    openedFor.push_back(eventSlug);
    engine::log::debug("teaserManager.openInfoTeaser " + eventSlug);
    if (uiManager->showOverlayOrQueue(kHelpOverlay, teaser, onClose) == OverlayResult::Refused && onClose) onClose();
}
