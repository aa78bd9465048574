#include "src/view/events-v2/scrapbook-livestream/timingManager.h"

#include <nlohmann/json.hpp>

engine::Global<TimingManager> timingManager;

void TimingManager::init(const nlohmann::json& outputData) { record("init", {outputData}); }
