#include "src/manager/slotRaceManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SlotRaceManager> slotRaceManager;

void SlotRaceManager::stopRace() { record("stopRace"); }

void SlotRaceManager::prepareRace(const std::string& slug, std::function<void()> onDone) {
    record("prepareRace", {slug});
    if (onDone) onDone();
}

void SlotRaceManager::setFlags(const nlohmann::json& flags, const nlohmann::json& steps) { record("setFlags", {flags, steps}); }
