#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What a level-up brings, read from the record the casino push hands over
// ({newLevel, rewards, changes {current, next}, event, cards {newCards}}),
// and the rules the level-up screens draw it by.
namespace levelup {

inline constexpr const char* kOverlay = "src.view.levelup.overlay";
inline constexpr const char* kOverlayNewUserJourney = "src.view.levelup.overlayNUJ";
inline constexpr const char* kOverlayMaxLevel = "src.view.levelup.overlayMaxLevel";

// normal: no level event; event: a level event before its bonus level;
// bonus: the event's bonus level (levelsToGo 0).
enum class Look { Normal, Event, Bonus };
Look lookOf(const nlohmann::json& record);

struct LookStyle {
    const char* rays;
    const char* amountBox;
    const char* numberBottom;   // the level number's gradient runs from white to this
    const char* numberShadow;
    const char* counterShadow;
};
const LookStyle& styleOf(Look look);

// The level event's star on the content server, for the running locale.
std::string eventStarPath();
// "<loyalty bonus> +12.5%" for the player's rank; empty when the rank table
// is not held or the rank gives no extra chips.
std::string loyaltyBonusText();

// A reward card of the standard screen: its kind and the value it shows
// (none for the unlock cards).
struct RewardCard {
    std::string kind;
    std::optional<double> value;
};
// The cards the record earns, in dealing order (the set has no order of
// its own). Unlock and loyalty rules read the features and managers.
std::vector<RewardCard> cardSet(const nlohmann::json& record);

// Card i (from 1) of n on the fan, relative to the fan's origin.
struct FanPlace {
    double x, y, rotation;
};
FanPlace fanPlace(std::size_t n, std::size_t i);

// The configured level as a number; fallback when the configuration has none.
std::optional<double> configLevel(const char* name, std::optional<double> fallback);

// The record's number at a path of keys; none when a step is missing or the
// number lies outside its field's range (chips, levels, the max-bet percent,
// the event's multiplier).
std::optional<double> numberAt(const nlohmann::json& record, std::initializer_list<const char*> path);

}  // namespace levelup
