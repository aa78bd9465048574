#include "src/manager/match3Manager.h"

#include "engine/core/Log.h"

engine::Global<Match3Manager> match3Manager;

void Match3Manager::checkStatus(std::function<void()> callback) {
    ++statusChecks;
    engine::log::debug("match3Manager.checkStatus");
    if (callback) callback();
}
