/*
 * Passes login-time calls on to the ad and season event managers, noting each one in `calls` and
 * the debug log first.
 */
#include "src/init/login/loginNeighbours.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/adManager.h"
#include "src/manager/seasonEventManager.h"

engine::Global<LoginNeighbours> loginNeighbours;

void LoginNeighbours::record(const std::string& call) {
    // Noted before forwarding, so the entry stands even if the manager throws.
    calls.push_back(call);
    engine::log::debug("loginNeighbours." + call);
}

void LoginNeighbours::enableAdBlock(int ms) {
    record("adManager.enableAdBlock");
    adManager->enableAdBlock(ms);
}

void LoginNeighbours::initSeasonEvents(const nlohmann::json& seasonEvents) {
    record("seasonEventManager.init");
    seasonEventManager->init(seasonEvents);
}
