/*
 * Records each spin cup call first, then forwards it to the linked work; with none linked, the
 * record is all that happens.
 */
#include "src/view/events-v2/spincup/spincupManager.h"

#include <nlohmann/json.hpp>

engine::Global<SpinCupManager> spinCupManager;

void SpinCupManager::init(const nlohmann::json& event) {
    record("init", {event});
    if (work_) work_->init(event);
}

void SpinCupManager::openShop() {
    record("openShop");
    if (work_) work_->openShop();
}

void SpinCupManager::stopRound() {
    record("stopRound");
    if (work_) work_->stopRound();
}
