#include "src/manager/slotRaceManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SlotRaceManager> slotRaceManager;

void SlotRaceManager::stopRace() { record("stopRace"); }

void SlotRaceManager::setFlags(const nlohmann::json& flags, const nlohmann::json& steps) { record("setFlags", {flags, steps}); }
