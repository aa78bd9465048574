/*
 * Records the calls made to it with their arguments and keeps the first non-empty event type,
 * which isAfterEvent compares with the after-event name.
 */
#include "src/view/penthouse-party/elevatorManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<ElevatorManager> elevatorManager;

void ElevatorManager::init(const nlohmann::json& outputData, const nlohmann::json& eventType) {
    record("init", {outputData, eventType});
    // An empty string counts as not started, so a later init can still set the type.
    if (!eventType_.empty()) return;
    eventType_ = eventType.is_string() ? eventType.get<std::string>() : "penthouse-party";
}

nlohmann::json ElevatorManager::createAfterEventTeaser() const { return *afterEventTeasers; }

void ElevatorManager::updateData(const nlohmann::json& payload) { record("updateData", {payload}); }
