#include "src/manager/scrapbookEventManager.h"

#include "engine/core/Log.h"

engine::Global<ScrapbookEventManager> scrapbookEventManager;

void ScrapbookEventManager::reset() {
    ++resets;
    engine::log::debug("scrapbookEventManager.reset");
}
