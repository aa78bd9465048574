#include "src/view/events-v2/wm2018-ziverid/ziveridManager.h"

#include <nlohmann/json.hpp>

engine::Global<ZiveridManager> ziveridManager;

void ZiveridManager::init(const nlohmann::json& socketUrl) { record("init", {socketUrl}); }

void ZiveridManager::reset() { record("reset"); }
