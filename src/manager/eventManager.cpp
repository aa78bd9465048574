#include "src/manager/eventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"

engine::Global<EventManager> eventManager;

EventManager::EventManager()
    : RecordedCalls("eventManager"), autoStartTeaser(std::make_unique<nlohmann::json>()), eventParams(std::make_unique<nlohmann::json>()) {}
EventManager::~EventManager() = default;

void EventManager::refreshFromServer(const nlohmann::json& events) { record("refreshFromServer", {events}); }

void EventManager::reInitEventData(bool silent) {
    ++reInits;
    record("reInitEventData", {silent});
}

std::string EventManager::getSpinPointIcon() { return getSpinPointIcon(nullptr); }

std::string EventManager::getSpinPointIcon(const nlohmann::json& group) {
    record("getSpinPointIcon", {group});
    return "spinpointcollect";
}

const nlohmann::json& EventManager::getAutoStartInfoTeaser() const { return *autoStartTeaser; }

const nlohmann::json& EventManager::getEventParam(std::string_view key) const {
    static const nlohmann::json none;
    const auto& value = engine::json::field(*eventParams, key);
    return value.is_boolean() && !value.get<bool>() ? none : value;
}

void EventManager::reset() {
    ++resets;
    *autoStartTeaser = nullptr;
    *eventParams = nullptr;
    record("reset");
}
