#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "utils/JsonBox.h"

// The calendar's records, built from one answer's state and shared by every
// calendar generation. None of the builders fails on missing or mistyped
// fields: each field has its default.
namespace dbc {

namespace FieldStates {
inline constexpr const char* OPEN = "open";
inline constexpr const char* LOCKED = "locked";
inline constexpr const char* PURCHASED = "purchased";
}  // namespace FieldStates

namespace RaffleTicketStatus {
inline constexpr const char* EXPIRED = "expired";
inline constexpr const char* ACTIVE = "active";
inline constexpr const char* WON = "WON";
}  // namespace RaffleTicketStatus

namespace BroadcastStatus {
inline constexpr const char* FINISHED = "finished";
inline constexpr const char* ACTIVE = "active";
}  // namespace BroadcastStatus

// A field that must be a list or an object; an empty one when it is missing
// or of another type.
const nlohmann::json& listOrEmpty(const nlohmann::json& data, const char* key);
const nlohmann::json& objectOrEmpty(const nlohmann::json& data, const char* key);

// The door state from the raw `active` and `bought` values: "" (no state,
// taps do nothing) unless `active` is a boolean and, when true, `bought` is too.
std::string doorState(const nlohmann::json& entry);

struct PlusReward {
    std::string state;
    bool active = false;
    bool bought = false;
    JsonBox reward;  // null when none; a "DBCMysteryBox" carries `rewards`
    std::string title;
};

struct FieldConfig {
    bool bought = false;
    JsonBox type;  // as sent, 0 when absent
    std::int64_t day = 0;
    bool active = false;
    double prize = 0;
    std::string state;
    JsonBox reward;
    std::string title;
    bool milestone = false;
    std::string milestoneMultiplier = "2";
    // The multiplier as sent (the text "2" when absent): only a sent number
    // numbers a milestone pumpkin.
    JsonBox milestoneMultiplierSent;
    bool hasTicketInside = false;
    std::optional<PlusReward> plusReward;

    static FieldConfig from(const nlohmann::json& data);
};

struct BroadcastConfig {
    std::string slug;
    std::string session_status;
    double prestart = 0;
    double start = 0;
    double end = 0;
    double postend = 0;
    std::optional<std::string> link;
    std::string title = "XXX";
    JsonBox output;  // an object whose `drawn` is a list
    JsonBox winner;  // a list
    std::string youtube;
    double ticketPrice = 0;
    bool showVideo = false;
    JsonBox miniGame;  // a list of [image id, minimum, maximum]

    // `winners` of the answer: its list under the slug replaces the entry's own.
    static BroadcastConfig from(const nlohmann::json& data, const nlohmann::json& winners);
    const nlohmann::json& drawn() const;
};

struct RaffleConfig {
    double prize = 0;
    std::string broadcast;
    std::string type = "Raffle";
    JsonBox prizes;  // a list of {slug, title}

    static RaffleConfig from(const std::string& broadcast, const nlohmann::json& data);
};

struct Raffle {
    std::string status = RaffleTicketStatus::EXPIRED;
    JsonBox config;   // the ticket's values in order
    std::string broadcast;
    JsonBox matches;  // the ticket values drawn so far

    static Raffle from(const nlohmann::json& data);
};

// The ticket values at positions 1 to 6 that equal one of the drawn values
// at positions 1 to 6, in ticket order; equality is exact (3 is not "3").
nlohmann::json matchesOf(const nlohmann::json& ticketValues, const nlohmann::json& drawn);

// A calendar edition's theme table, read by its views through the manager.
// An absent value (nothing in an optional) reads as unset: the reader uses
// its own default.
struct ThemeConfig {
    std::string slug;
    std::string requirePath;
    bool assetPack = true;
    std::string font = "Lato-Black";
    std::optional<double> menuWidth;
    double fieldOffsetX = 275;
    std::optional<double> maxScrollWidth;
    double rightScrollPadding = 0;
    bool donation = false;
    std::optional<bool> help;
    bool graphicLocalisedMenu = true;
    std::optional<std::string> normalMenuColor;
    std::optional<std::string> activeMenuColor;
    std::optional<std::string> glowColor;
    std::optional<bool> plus;          // absent: the Plus menu shows
    std::optional<bool> hasGiftField;  // absent: no completion gift door
    // Keys only the older themes carry: a colour is hex text, a gradient
    // {"gradient": true, "top", "bottom"}; null when the theme lacks the key.
    JsonBox headlineColor;
    JsonBox headlineShadowColor;
    JsonBox currencyColor;
    std::optional<double> walletOffsetX;
    std::optional<double> walletOffsetY;

    // The value under a key of the table, null for a key it lacks.
    nlohmann::json value(const std::string& key) const;
    // The glow colour of texts, the spring's violet when the theme has none.
    std::string glow() const { return glowColor.value_or("#ac21bc"); }
};

// A vertical gradient value of a theme colour key.
nlohmann::json themeGradient(const std::string& top, const std::string& bottom);

const ThemeConfig& spring20Theme();

}  // namespace dbc
