/*
 * Shows a gold-rush message as a forced banner whose tap handler can put it up again.
 */
#include "src/view/goldrush/goldrushManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/bannerQueueLink.h"

engine::Global<GoldrushManager> goldrush;

void GoldrushManager::showNotification(const std::string& side, const std::string& text, std::int64_t timeMs,
                                       bool notCloseAble) {
    if (bannerQueueLink->visibleType() == "goldRushInfoEvent") return;
    auto onTap = [side, text, timeMs, notCloseAble](const JsonBox&) {
        if (!notCloseAble) return;
        // The old banner has to go first: showNotification() returns without doing anything while
        // one of this type is visible.
        bannerQueueLink->hideCurrent();
        goldrush->showNotification(side, text, timeMs, notCloseAble);
    };
    bannerQueueLink->showForced(notificationDataVO::newCustom(
        "goldRushInfoEvent", nlohmann::json{{"side", side}, {"message", text}, {"showTime", timeMs}}, onTap));
}
