/*
 * Hands each call's name, with its JSON argument where there is one, to the recording base class.
 * No event state is kept or changed here, so the calls depend on no particular order.
 */
#include "src/manager/bigWinnerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<BigWinnerManager> bigWinnerManager;

void BigWinnerManager::setTheme(const nlohmann::json& theme) { record("setTheme", {theme}); }

void BigWinnerManager::updateEventData() { record("updateEventData"); }

void BigWinnerManager::setClimbDownProgress(const nlohmann::json& climbDown) { record("setClimbDownProgress", {climbDown}); }

void BigWinnerManager::showClimbDownLayer() { record("showClimbDownLayer"); }

void BigWinnerManager::showWinLayer(const nlohmann::json& win) { record("showWinLayer", {win}); }
