#include "src/view/events-v2/bonusbazar/bonusBazarManager.h"

#include <nlohmann/json.hpp>

engine::Global<BonusBazarManager> bonusBazarManager;

void BonusBazarManager::init(const nlohmann::json& event) { record("init", {event}); }

void BonusBazarManager::reset() { record("reset"); }
