#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// What the lobby's games list is built from, read by the scene from the
// managers so that the rules below stay plain functions.
struct LobbyListInput {
    const nlohmann::json* games = nullptr;  // the game list, in order
    int loyaltyRank = 0;
    bool vipSlots = false;  // the feature "vip-slots"
    std::vector<std::string> newGames, featuredGames, stickyGames;
    std::vector<std::string> lastPlayed;  // oldest first, as stored
};

// A game's VIP level: its unlockGroup as a number, 0 when missing or no number.
double lobbyVipLevel(const nlohmann::json& game);

// The slugs (or placeholder entries) of the filter in list order, sticky
// entries placed at their positions; a sticky position beyond the end
// appends the entry.
std::vector<std::string> buildLobbyList(const LobbyListInput& in, const std::string& filter);

// The favourites row: every favourite in the game list, then last-played
// games (newest first) up to 6 entries in all.
std::vector<std::string> buildFavouritesRow(const nlohmann::json& games, const std::vector<std::string>& favourites,
                                            const std::vector<std::string>& lastPlayed);

// The item module and size of one entry.
struct LobbyItemChoice {
    std::string module;  // empty: the entry makes no item
    double width = 0, height = 0;
};
struct LobbyItemContext {
    bool alternativeLobby = false;
    bool realVuzidiList = false;   // real-money lobby visible and the filter "realVuzidi"
    bool tolvaneEdition = false;   // the Tolvane edition or the edition "ambrelle"
    bool favouritesRow = false;    // VIP jackpot games get the single jackpot icon
};
// record is the entry's game, or null for a placeholder entry.
LobbyItemChoice chooseLobbyItem(const std::string& entry, const nlohmann::json& record, const LobbyItemContext& ctx);

inline constexpr const char* kLobbySlotBack = "slot-back";
