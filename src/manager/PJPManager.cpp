/*
 * Sends the jackpot's calls through one shared recording step, which adds a text line to an
 * in-memory list and logs the method name; the feature check alone asks the data manager.
 */
#include "src/manager/PJPManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"

engine::Global<PJPManagerClass> PJPManager;

bool PJPManagerClass::isEnabled() const { return dataManager->isFeatureEnabled("personal-jackpots"); }

void PJPManagerClass::newLuckyNumberAdded(const nlohmann::json& number) { record("newLuckyNumberAdded", {number}); }

void PJPManagerClass::onSocketEvent(const nlohmann::json& payload) { record("onSocketEvent", {payload}); }

void PJPManagerClass::showWinnerNotification(const nlohmann::json& payload) { record("showWinnerNotification", {payload}); }

void PJPManagerClass::record(const char* method) { record(method, nullptr); }

void PJPManagerClass::record(const char* method, const nlohmann::json& args) {
    // Null args leave the bare method name; other args follow it as JSON after a space.
    calls.push_back(args.is_null() ? std::string(method) : std::string(method) + " " + args.dump());
    engine::log::debug(std::string("PJPManager.") + method);
}
