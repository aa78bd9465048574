#include "src/manager/slotRaceManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<SlotRaceManager> slotRaceManager;

void SlotRaceManager::setFlags(const nlohmann::json& flags, const nlohmann::json& steps) { record("setFlags", {flags, steps}); }

void SlotRaceManager::record(const char* method) { record(method, nullptr); }

void SlotRaceManager::record(const char* method, const nlohmann::json& args) {
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("slotRaceManager.") + method);
}
