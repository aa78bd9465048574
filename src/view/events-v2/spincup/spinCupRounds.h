#pragma once

#include <nlohmann/json.hpp>

#include "src/view/events-v2/spincup/spincupManager.h"

// What a live event keyed "spincup" does: it keeps the event's record while
// the event list names it (each rebuild hands it again), forgets it at
// logout, and its shop action opens the trophy shop, in which the spin cup
// pays its prizes.
class SpinCupRounds : public SpinCupManager::Work {
public:
    void init(const nlohmann::json& event) override;
    void openShop() override;
    void stopRound() override;

    // The record of the last init; null before one and after stopRound.
    const nlohmann::json& event() const { return event_; }

private:
    nlohmann::json event_;
};

// Links the spin cup's work into the manager the event list calls.
void linkSpinCupManager();
