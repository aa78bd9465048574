/*
 * Holds the latest spin cup record and opens the premium shop; spinCupManager passes its calls
 * here once linkSpinCupManager has handed it an instance.
 */
#include "src/view/events-v2/spincup/spinCupRounds.h"

#include <memory>

#include "engine/core/Log.h"
#include "src/view/premiumshop/manager.h"

void SpinCupRounds::init(const nlohmann::json& event) {
    if (!event.is_object()) {
        engine::log::warn("spin cup: the event record is not an object; the last one stays");
        return;
    }
    event_ = event;
}

void SpinCupRounds::openShop() { premiumShopManager->show(); }

void SpinCupRounds::stopRound() { event_ = nullptr; }

void linkSpinCupManager() { spinCupManager->link(std::make_unique<SpinCupRounds>()); }
