#include "src/manager/ftueManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Log.h"

engine::Global<FtueManager> ftueManager;

FtueManager::~FtueManager() {
    if (TWEEN.exists()) TWEEN->stopTimer(countdown_);
}

namespace {
constexpr const char* kContext = "treasurepath/get";
}

void FtueManager::updateTaskProgress(const nlohmann::json& payload) {
    record("updateTaskProgress", {payload});
    if (!engine::json::has(payload, "progress")) return;
    currentTask.progress = engine::json::getNumber(payload, "progress", 0, "updateTaskProgress");
    notify(CALLBACK_TASK_PROGRESS);
}

void FtueManager::serverGetData(std::function<void()> callback) {
    record("serverGetData");
    if (!post) {
        engine::log::warn("ftueManager.serverGetData: no service link");
        return;
    }
    post(
        kGetService,
        [callback = std::move(callback)](const nlohmann::json& reply) {
            ftueManager->updateData(reply);
            if (callback) callback();
        },
        [] { engine::log::warn("ftueManager.serverGetData: treasurepath/get failed"); });
}

void FtueManager::updateData(const nlohmann::json& reply) {
    const auto& data = engine::json::getObject(reply, "data", "treasurepath/get");
    if (data.is_object()) {
        eventState = engine::json::getString(data, "status", STATUS_LOCKED, "treasurepath/get");
        if (engine::json::has(data, "expireIn")) {
            restartCountdown(engine::json::getInt(data, "expireIn", 0, "treasurepath/get"));
        }
        currentTask = {};
        if (const auto& task = engine::json::field(data, "currentTask"); task.is_object()) {
            currentTask = {.title = engine::json::getString(task, "title", "", kContext),
                           .id = engine::json::getString(task, "id", "", kContext),
                           .game = engine::json::getString(task, "game", "", kContext),
                           .current = engine::json::getNumber(task, "current", 0, kContext),
                           .goal = engine::json::getNumber(task, "goal", 0, kContext),
                           .progress = engine::json::getNumber(task, "progress", 0, kContext)};
        }
    }
    notify(CALLBACK_UPDATE_DATA);
}

void FtueManager::restartCountdown(std::int64_t seconds) {
    TWEEN->stopTimer(countdown_);
    countdown_ = {};
    expireIn_ = seconds > 0 ? seconds : 0;
    if (expireIn_ == 0) return;
    countdown_ = TWEEN->timer(1000, [] {
        auto& self = *ftueManager;
        if (--self.expireIn_ > 0) return;
        self.expireIn_ = 0;
        TWEEN->stopTimer(self.countdown_);
        self.countdown_ = {};
    }, 0);
}

engine::Handle FtueManager::addListenerCallback(Listener fn) {
    const auto handle = engine::nextHandle();
    listeners_[handle.id] = std::move(fn);
    return handle;
}

void FtueManager::removeListenerCallback(engine::Handle listener) { listeners_.erase(listener.id); }

void FtueManager::notify(const std::string& eventName) {
    // A listener may remove itself or others; each is looked up before its call.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, fn] : listeners_) ids.push_back(id);
    for (auto id : ids) {
        const auto it = listeners_.find(id);
        if (it == listeners_.end() || !it->second) continue;
        auto fn = it->second;
        kit::logPCallv2_("ftueManager listener", [&] { fn(eventName); });
    }
}
