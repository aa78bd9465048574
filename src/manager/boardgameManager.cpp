#include "src/manager/boardgameManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/bannerQueueLink.h"

engine::Global<BoardgameManager> boardgameManager;

void BoardgameManager::init() { record("init"); }

void BoardgameManager::updateProgress(const nlohmann::json& progress) { record("updateProgress", {progress}); }

void BoardgameManager::openBoardgame() { record("openBoardgame"); }

void BoardgameManager::showNotification() {
    record("showNotification");
    if (bannerQueueLink->visibleType() == "boardgameEvent") return;
    bannerQueueLink->showForced(notificationDataVO::newCustom("boardgameEvent", nlohmann::json{{"theme", getTheme()}},
                                                              [](const JsonBox&) { boardgameManager->openBoardgame(); }),
                                true);
}
