#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/view/events-v2/rivozadiravi2/competition-records.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SLOT-RACE/components/slotRaceSetup.h"

// What the derby views need of the competition they show, handed in by the
// event display: they never ask the competition service themselves. The
// asset and sound helpers and the avatar address rule are the slot race's
// (slotrace::asset, slotrace::playSound, slotrace::addAvatar).
struct DerbySetup : SlotRaceSetup {
    DerbySetup() { assetPack = "derby2019"; }
    int maxPlayers = 4;  // the scenario's MAX_PLAYERS
    int rounds = 1;      // the scenario's ROUNDS
    // The game's step rewards; none when the game has none.
    std::function<std::optional<std::vector<StepReward>>()> stepRewards = {};
    // The player's own racer of the running game; none: no game.
    std::function<CompetitionUserRef()> currentGameUser = {};
    // The theme of the running premium-shop event; empty: none.
    std::function<std::string()> premiumShopTheme = {};
};
