#include "src/manager/spinManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "utils/kit/Log.h"

engine::Global<SpinManager> spinManager;

using nlohmann::json;

namespace {

constexpr double kTimeShownAbove = 10;

double numberOr0(const json& value) { return jsonvalues::toNumber(value).value_or(0); }
double serverNow() { return static_cast<double>(dataManager->getServerTime()); }

}  // namespace

void SpinManager::setSpin1500AmountIfEmpty(const json& count) {
    record("setSpin1500AmountIfEmpty", count);
    if (const auto n = jsonvalues::toNumber(count)) amount_ = *n;
}

void SpinManager::setSpin1500TimeLeft(const json& seconds) {
    record("setSpin1500TimeLeft", seconds);
    timeEndpoint_ = serverNow() + numberOr0(seconds);
}

void SpinManager::setMaxSpinAmount(const json& max) {
    record("setMaxSpinAmount", max);
    max_ = numberOr0(max);
}

void SpinManager::setTimeUpdateNeeded() {
    record("setTimeUpdateNeeded");
    timeUpdateNeeded_ = true;
}

void SpinManager::updateSpins1500(const json& timeleft, const json& amount, const json& max) {
    record("updateSpins1500", json::array({timeleft, amount, max}));
    update(numberOr0(timeleft), numberOr0(amount), numberOr0(max));
}

void SpinManager::update(double timeLeft, double amount, double max) {
    timeEndpoint_ = timeLeft + serverNow();
    max_ = max;
    amount_ = amount;
    if (!bar_) {
        barInit_ = false;
        return;
    }
    if (!barInit_) {
        barInit_ = true;
        bar_->init(timeLeft);
    }
    bar_->updateFillbar(amount, timeUpdateNeeded_ && timeLeft > kTimeShownAbove ? std::optional(timeLeft) : std::nullopt,
                        max);
}

void SpinManager::setSpins1500Group(std::shared_ptr<SpinFillBar> bar) { bar_ = std::move(bar); }

void SpinManager::reset() {
    if (!bar_) return;
    auto bar = std::move(bar_);
    bar_.reset();
    barInit_ = false;
    kit::logPCallv2_("spin bar destroy", [&bar] { bar->destroy(); });
}

void SpinManager::updateWithOldValues() {
    const double left = std::max(0.0, timeEndpoint_ - serverNow());
    update(left, amount_.value_or(0), max_);
}
