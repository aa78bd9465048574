#include "src/manager/eventManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<EventManager> eventManager;

void EventManager::refreshFromServer(const nlohmann::json& events) { record("refreshFromServer", {events}); }

std::string EventManager::getSpinPointIcon() { return getSpinPointIcon(nullptr); }

std::string EventManager::getSpinPointIcon(const nlohmann::json& group) {
    record("getSpinPointIcon", {group});
    return "spinpointcollect";
}

void EventManager::record(const char* method) { record(method, nullptr); }

void EventManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("eventManager.") + method);
}
