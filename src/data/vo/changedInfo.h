#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

// The change record handed to every change listener of one dispatch. It is
// built afresh from the player state at each dispatch.
struct changedInfo {
    std::int64_t chips = 0;
    double level = 0;
    std::optional<bool> isSpinUpdate;  // true: the change comes from a spin in a running game
    double levelProgress = 0;
    double multiplier = 0;
    std::optional<double> lastWinAmount;
    bool hasDeal = false;
    bool refreshEvents = true;
    std::optional<double> magicWheelBonusReadyIn;  // `nextBook` of the magic-wheel bonus record
    std::shared_ptr<const nlohmann::json> hasDailyBonusWheel;  // the daily-bonus record; empty when none is held
};
