/*
 * Decides at each init() whether to show the live-stream reminder, and gives the banner a tap
 * callback that opens the stream. Data runs from init() through params_ to showLiveNotification(),
 * with countdown() as the gate between them. No timer is started here, so a check that fails is
 * not repeated until countdown() is called again.
 */
#include "src/view/events-v2/scrapbook-livestream/timingManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonRead.h"
#include "src/data/vo/notificationDataVO.h"
#include "src/manager/bannerQueueLink.h"
#include "src/manager/loginSession.h"
#include "src/manager/scrapbookEventManager.h"
#include "src/manager/uiManager.h"

engine::Global<TimingManager> timingManager;

namespace jr = engine::json;

void TimingManager::init(const nlohmann::json& outputData) {
    record("init", {outputData});
    params_ = outputData.is_object() ? outputData : nlohmann::json::object();
    countdown();
}

void TimingManager::countdown() {
    const std::int64_t now = engine::runtime().deviceTime();
    // Strictly more than the delay must have passed: after a showing at 1000, 1240 is still too
    // early and 1241 passes.
    const bool waited = !lastShown_ || *lastShown_ + kDelaySeconds < now;
    if (!waited || (uiManager.exists() && uiManager->isAnyOverlayShown())) return;
    // Set once both checks have passed, so an overlay does not restart the waiting time.
    lastShown_ = now;
    engine::log::debug("showLiveNotification");
    showLiveNotification();
}

void TimingManager::showLiveNotification() {
    const std::string stream = jr::getString(params_, "livestream", "", "livestreamTimer");
    const std::string theme = jr::getString(params_, "theme", "", "livestreamTimer");
    // A tap after the login ended opens nothing for the next player.
    auto press = [stream, session = loginSession->token()](const JsonBox&) {
        if (!LoginSession::isLive(session)) return;
        if (stream.empty()) {
            engine::log::info("live-stream reminder without a stream address");
            return;
        }
        scrapbookEventManager->showLiveStream(stream);
    };
    bannerQueueLink->showForced(notificationDataVO::newCustomWithPath(kBannerPath, nlohmann::json{{"theme", theme}}, press),
                                true);
}
