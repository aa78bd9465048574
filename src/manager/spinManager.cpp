/*
 * Keeps the count, target and end time of the spin bonus and feeds them to the registered bar. The
 * setters store one value each without drawing; updateSpins1500 and updateWithOldValues both go
 * through update(), which stores all three and then draws if there is a bar. JSON input passes
 * through held() first, so what is stored is a number within its range.
 */
#include "src/manager/spinManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"
#include "utils/kit/Log.h"

engine::Global<SpinManager> spinManager;

using nlohmann::json;

namespace {

constexpr double kTimeShownAbove = 10;


// Spins played and the spins of a goal are counts, the time left a duration:
// a value outside its range is a broken reply (logged once) and counts as 0,
// never "-999T+/1.500".
constexpr engine::json::Range kSpins{0, 1'000'000};
double held(const json& value, engine::json::Range range, const char* what) {
    const auto number = jsonvalues::toNumber(value);
    return number ? engine::json::numberInRange(*number, range, what).value_or(0) : 0;
}
double serverNow() { return static_cast<double>(dataManager->getServerTime()); }

}  // namespace

void SpinManager::setSpin1500AmountIfEmpty(const json& count) {
    record("setSpin1500AmountIfEmpty", count);
    // Input that is not a number keeps the old count, while a number out of range stores 0.
    if (const auto n = jsonvalues::toNumber(count)) amount_ = held(count, kSpins, "spins:amount");
}

void SpinManager::setSpin1500TimeLeft(const json& seconds) {
    record("setSpin1500TimeLeft", seconds);
    // Stored as a moment, not a duration, so it needs no ticking: 60 seconds set at 1000 gives
    // 1060, and a redraw at 1040 finds 20 left.
    timeEndpoint_ = serverNow() + held(seconds, engine::json::range::kSeconds, "spins:timeLeft");
}

void SpinManager::setMaxSpinAmount(const json& max) {
    record("setMaxSpinAmount", max);
    max_ = held(max, kSpins, "spins:max");
}

void SpinManager::setTimeUpdateNeeded() {
    record("setTimeUpdateNeeded");
    timeUpdateNeeded_ = true;
}

void SpinManager::updateSpins1500(const json& timeleft, const json& amount, const json& max) {
    record("updateSpins1500", json::array({timeleft, amount, max}));
    update(held(timeleft, engine::json::range::kSeconds, "spins:timeLeft"), held(amount, kSpins, "spins:amount"),
           held(max, kSpins, "spins:max"));
}

void SpinManager::update(double timeLeft, double amount, double max) {
    timeEndpoint_ = timeLeft + serverNow();
    max_ = max;
    amount_ = amount;
    // The values are stored before this return, so a bar registered later can be drawn from them
    // by updateWithOldValues().
    if (!bar_) {
        barInit_ = false;
        return;
    }
    if (!barInit_) {
        barInit_ = true;
        bar_->init(timeLeft);
    }
    // Both conditions must hold: at exactly 10 seconds the bar gets no time, at 11 it does, once
    // setTimeUpdateNeeded() was called.
    bar_->updateFillbar(amount, timeUpdateNeeded_ && timeLeft > kTimeShownAbove ? std::optional(timeLeft) : std::nullopt,
                        max);
}

void SpinManager::setSpins1500Group(std::shared_ptr<SpinFillBar> bar) { bar_ = std::move(bar); }

void SpinManager::reset() {
    if (!bar_) return;
    // Taken out of the member first, so a call back into the manager during destroy() finds no bar
    // to draw on.
    auto bar = std::move(bar_);
    bar_.reset();
    barInit_ = false;
    kit::logPCallv2_("spin bar destroy", [&bar] { bar->destroy(); });
}

void SpinManager::forgetPlayer() {
    timeEndpoint_ = 0;
    amount_.reset();
    max_ = 0;
    timeUpdateNeeded_ = false;
}

void SpinManager::updateWithOldValues() {
    // An end time already past counts as 0 left, not as a negative time.
    const double left = std::max(0.0, timeEndpoint_ - serverNow());
    update(left, amount_.value_or(0), max_);
}
