#include "src/view/events-v2/win-and-gain/winAndGainManager.h"

#include <nlohmann/json.hpp>

#include "engine/json/JsonRead.h"
#include "src/manager/datamanager/JsonValues.h"

engine::Global<WinAndGainManager> winAndGainManager;

void WinAndGainManager::setData(const nlohmann::json& data) {
    record("setData", {data});
    setProgress(data);
}

void WinAndGainManager::onSockUpdate(const nlohmann::json& payload) {
    record("onSockUpdate", {payload});
    setProgress(payload);
}

// 0 when the record carries none.
void WinAndGainManager::setProgress(const nlohmann::json& record) {
    percent_ = jsonvalues::toNumber(engine::json::field(record, "progress")).value_or(0);
    listeners_.notify();
}
