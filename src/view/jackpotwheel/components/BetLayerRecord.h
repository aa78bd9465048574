#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "utils/JsonBox.h"

// What a bet layer and the bet display under it are built from: the game
// session about to start and what the overlay counted of its jackpots.
struct BetLayerRecord {
    JsonBox gameSessionDataVo;
    int jackpotAmount = 0;
    bool isJackpotSlot = false;
    double minJackpotBetSize = 0;
    double minJackpotLevel = 0;
    // What a bet button calls with its size (none: play without a bet).
    std::function<void(std::optional<double> bet)> onPress;

    // Counts the session's jackpots; joker entries count only when asked.
    static BetLayerRecord count(const nlohmann::json& gameSession, bool countJoker,
                                std::function<void(std::optional<double>)> onPress);
    // The player's level as the bet screens read it (1 while unset).
    static double playerLevel();
};
