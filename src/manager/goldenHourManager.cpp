/*
 * Forwards each call, with its arguments packed as JSON, to the recorder in the base class.
 */
#include "src/manager/goldenHourManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<GoldenHourManager> goldenHourManager;

void GoldenHourManager::init(bool isTest, const nlohmann::json& theme) { record("init", {isTest, theme}); }

void GoldenHourManager::showWinnerNotification(const nlohmann::json& payload) { record("showWinnerNotification", {payload}); }
