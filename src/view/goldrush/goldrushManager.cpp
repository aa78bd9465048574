#include "src/view/goldrush/goldrushManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/bannerQueueLink.h"

engine::Global<GoldrushManager> goldrush;

namespace {
// "goldrush.<call>": asked before the race service is linked.
void unlinked(const char* call) { engine::log::debug(std::string("goldrush.") + call); }
}  // namespace

void GoldrushManager::init(const nlohmann::json& event) {
    if (!work_) return unlinked("init");
    work_->init(event);
}

void GoldrushManager::startGame(const std::string& slug, std::function<void()> onDone) {
    if (work_) return work_->startGame(slug, std::move(onDone));
    unlinked("startGame");
    if (onDone) onDone();
}

void GoldrushManager::disconnect() {
    if (!work_) return unlinked("disconnect");
    work_->disconnect();
}

void GoldrushManager::onSlotStarted(double x, double y, double w, double h) {
    if (work_) work_->onSlotStarted(x, y, w, h);
}

void GoldrushManager::showNotification(const std::string& side, const std::string& text, std::int64_t timeMs,
                                       bool notCloseAble) {
    if (bannerQueueLink->visibleType() == "goldRushInfoEvent") return;
    auto onTap = [side, text, timeMs, notCloseAble](const JsonBox&) {
        if (!notCloseAble) return;
        bannerQueueLink->hideCurrent();
        goldrush->showNotification(side, text, timeMs, notCloseAble);
    };
    bannerQueueLink->showForced(notificationDataVO::newCustom(
        "goldRushInfoEvent", nlohmann::json{{"side", side}, {"message", text}, {"showTime", timeMs}}, onTap));
}
