#include "src/view/personal-jackpots/PJPManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"
#include "src/manager/uiManager.h"

engine::Global<PJPManagerClass> PJPManager;

namespace {

void open(const char* name, const nlohmann::json& params, std::function<void()> callback) {
    if (uiManager->showOverlayOrQueue(name, params, callback) == OverlayResult::Refused && callback) callback();
}

}  // namespace

PJPManagerClass::PJPManagerClass()
    : RecordedCalls("PJPManager"), data(std::make_unique<nlohmann::json>()), newLuckyNumber(std::make_unique<nlohmann::json>()) {}
PJPManagerClass::~PJPManagerClass() = default;

bool PJPManagerClass::isEnabled() const { return dataManager->isFeatureEnabled("personal-jackpots"); }

void PJPManagerClass::init(std::function<void()> onDone) {
    ++inits;
    engine::log::debug("PJPManager.init");
    if (onDone) onDone();
}

nlohmann::json PJPManagerClass::checkNewLuckyNumber() {
    auto number = std::move(*newLuckyNumber);
    *newLuckyNumber = nullptr;
    return number;
}

void PJPManagerClass::showNewNumber(const nlohmann::json& number, std::function<void()> callback) {
    engine::log::debug("PJPManager.showNewNumber");
    open(kNewNumberOverlay, nlohmann::json{{"number", number}}, std::move(callback));
}

void PJPManagerClass::showFullNumbers(std::function<void()> callback) {
    engine::log::debug("PJPManager.showFullNumbers");
    open(kAllNumbersOverlay, nlohmann::json::object(), std::move(callback));
}

void PJPManagerClass::newLuckyNumberAdded(const nlohmann::json& number) { record("newLuckyNumberAdded", {number}); }

void PJPManagerClass::onSocketEvent(const nlohmann::json& payload) { record("onSocketEvent", {payload}); }

void PJPManagerClass::showWinnerNotification(const nlohmann::json& payload) { record("showWinnerNotification", {payload}); }
