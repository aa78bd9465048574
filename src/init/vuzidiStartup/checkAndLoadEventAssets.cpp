#include "src/init/vuzidiStartup/checkAndLoadEventAssets.h"

#include "engine/core/Log.h"

engine::Global<CheckAndLoadEventAssets> checkAndLoadEventAssets;

void CheckAndLoadEventAssets::enabled(bool on) { isOn = on; }

void CheckAndLoadEventAssets::startCalls(std::function<void()> callback) {
    ++runs;
    engine::log::debug("checkAndLoadEventAssets.startCalls");
    if (callback) callback();
}
