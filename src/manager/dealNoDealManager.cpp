/*
 * Makes a theme's game on the first start of its manager key, keeps it in themes_ and points
 * current_ at the one started last. The calls init, updateData and openDealOverlay reach only that
 * game, while reset goes to each game made so far.
 */
#include "src/manager/dealNoDealManager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

engine::Global<DealNoDealManager> dealnodealmanager;

namespace {

// Filled once at start-up; the makers hold no player state.
std::map<std::string, DealNoDealManager::Maker>& makers() {
    // Built on first use, so a registration from another file's static initialiser finds the table
    // ready.
    static std::map<std::string, DealNoDealManager::Maker> table;
    return table;
}

}  // namespace

DealNoDealManager::~DealNoDealManager() = default;

void DealNoDealManager::registerTheme(const std::string& managerKey, Maker make) {
    makers()[managerKey] = std::move(make);
}

void DealNoDealManager::start(const std::string& managerKey) {
    auto& slot = themes_[managerKey];
    if (!slot) {
        const auto maker = makers().find(managerKey);
        if (maker != makers().end() && maker->second) slot = maker->second();
    }
    if (slot) {
        current_ = slot.get();
    } else {
        // The lookup above added an empty slot; it must go, because reset calls through each entry
        // without a null check.
        themes_.erase(managerKey);
        engine::log::debug("dealnodealmanager: no game for the key " + managerKey);
    }
    init();
}

void DealNoDealManager::init() {
    record("init");
    if (current_) current_->init();
}

void DealNoDealManager::reset() {
    record("reset");
    for (auto& [key, theme] : themes_) theme->reset();
}

void DealNoDealManager::updateData(const nlohmann::json& payload) {
    record("updateData", {payload});
    if (current_) current_->updateData(payload);
}

void DealNoDealManager::openDealOverlay() {
    record("openDealOverlay");
    if (current_) current_->openDealOverlay();
}
