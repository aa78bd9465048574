#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/LobbyItemRegistry.h"

// Which lock badge a game icon puts over its thumbnail.
namespace lockrule {

// The second-generation icon knows no VIP lock.
enum class Icon { Classic, SecondGeneration };

struct Player {
    int rank = 0;  // loyalty rank, 0 to 8
    bool premium = false;
};

// The game's VIP level: unlockGroup as a number (numeric text counts);
// absent, empty or not numeric is 0.
double vipLevelOf(const nlohmann::json& game);
// A premiumSkip of 1 or true.
bool premiumSkipOn(const nlohmann::json& value);

// The badge's parameters, or nothing for an open game. isLocked is asked
// only when the record has an unlock level that applies to the player.
std::optional<LobbyLockParams> lockFor(const nlohmann::json& game, Icon icon, const Player& player,
                                       const std::function<bool(const std::string& slug)>& isLocked);

}  // namespace lockrule
