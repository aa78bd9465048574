#include "src/manager/storeManager.h"

#include "engine/core/Log.h"

engine::Global<StoreManager> storeManager;

void StoreManager::useBackEnd(const std::string& kind) {
    backEnd = kind;
    engine::log::debug("storeManager.useBackEnd " + kind);
}

void StoreManager::init() {
    ++inits;
    engine::log::debug("storeManager.init");
}
