/*
 * Decides which slugs the lobby shows, in what order, and which icon module and cell size each
 * entry gets. buildLobbyList first drops the games the player's VIP state hides, then applies the
 * filter to the rest and finally puts the sticky games in their places. buildFavouritesRow makes
 * its shorter row straight from the game list, without the VIP check. chooseLobbyItem then maps a
 * single entry to its icon. The functions work on their arguments alone and treat absent or
 * mistyped tags, jackpots and unlock groups as none.
 */
#include "src/view/scenes/lobby/lobbyListBuilder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "src/view/scenes/lobby/LobbyItemRegistry.h"

using nlohmann::json;

namespace {

bool contains(const std::vector<std::string>& list, const std::string& slug) {
    return std::find(list.begin(), list.end(), slug) != list.end();
}

// A missing or non-string slug gives an empty string, which buildLobbyList uses to skip the game.
std::string slugOf(const json& game) {
    const auto it = game.find("slug");
    return it != game.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool hasTag(const json& game, const char* tag) {
    const auto it = game.find("tags");
    if (it == game.end() || !it->is_array()) return false;
    return std::any_of(it->begin(), it->end(), [tag](const json& t) { return t.is_string() && t == tag; });
}

// An empty tags array still counts as having tags; a missing or null field does not.
bool hasTags(const json& game) {
    const auto it = game.find("tags");
    return it != game.end() && !it->is_null();
}

const json& firstJackpot(const json& game) {
    static const json none;
    const auto it = game.find("jackpots");
    if (it == game.end() || !it->is_array() || it->empty()) return none;
    return it->front();
}

std::size_t jackpotCount(const json& game) {
    const auto it = game.find("jackpots");
    return it != game.end() && it->is_array() ? it->size() : 0;
}

}  // namespace

// Takes a number or a numeric string: 3 and "3" both give 3. Text that std::stod cannot read, such
// as "gold", makes it throw and gives 0, the level of a game without a VIP lock.
double lobbyVipLevel(const json& game) {
    const auto it = game.find("unlockGroup");
    if (it == game.end()) return 0;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) {
        try {
            return std::stod(it->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

std::vector<std::string> buildLobbyList(const LobbyListInput& in, const std::string& filter) {
    std::vector<const json*> visible;
    if (in.games && in.games->is_array()) {
        for (const auto& g : *in.games) {
            if (!g.is_object() || slugOf(g).empty()) continue;
            const double vip = lobbyVipLevel(g);
            // With VIP slots on, the "vip" filter shows every game above level 0, even those above
            // the player's rank. Other filters go up to the rank, so rank 2 shows levels 0 to 2.
            // With VIP slots off, only level 0 is shown.
            const bool shown = filter == "vip" && in.vipSlots ? vip > 0
                               : in.vipSlots             ? vip <= in.loyaltyRank
                                                         : vip == 0;
            if (shown) visible.push_back(&g);
        }
    }
    std::vector<std::string> list;
    // Appends in the order of the game list, so filters that do not sort keep that order.
    auto pick = [&](auto&& keep) {
        for (const json* g : visible)
            if (keep(*g)) list.push_back(slugOf(*g));
    };
    if (filter == "popular" || filter == "all") {
        pick([](const json& g) { return hasTags(g) && !hasTag(g, "real-money"); });
        if (filter == "all") std::sort(list.begin(), list.end());
    } else if (filter == "new") {
        pick([&](const json& g) { return contains(in.newGames, slugOf(g)); });
    } else if (filter == "last") {
        // Featured games stand in only when nothing has been played; they keep their own order and
        // must be visible.
        if (in.lastPlayed.empty()) {
            for (const auto& slug : in.featuredGames)
                if (std::any_of(visible.begin(), visible.end(), [&](const json* g) { return slugOf(*g) == slug; }))
                    list.push_back(slug);
        }
        // Copied from back to front, so [a, b, c] gives c, b, a. These slugs are not checked
        // against the visible games.
        list.insert(list.end(), in.lastPlayed.rbegin(), in.lastPlayed.rend());
    } else if (filter == "jackpot") {
        pick([](const json& g) { return jackpotCount(g) > 0; });
    } else if (filter == "realVuzidi") {
        pick([](const json& g) { return hasTag(g, "real-money"); });
    } else if (filter == "vip") {
        if (in.vipSlots) pick([](const json&) { return true; });
    }
    // Sticky games are placed whatever the filter chose. Removing the slug first avoids a
    // duplicate, and the position is capped at the shortened list's end. With [a, b, c] and sticky
    // [c, x], the first pass gives [c, a, b] and the second [c, x, a, b]. Going upwards keeps the
    // slots already filled in place.
    for (std::size_t i = 0; i < in.stickyGames.size(); ++i) {
        const auto& slug = in.stickyGames[i];
        list.erase(std::remove(list.begin(), list.end(), slug), list.end());
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(i, list.size())), slug);
    }
    return list;
}

std::vector<std::string> buildFavouritesRow(const json& games, const std::vector<std::string>& favourites,
                                            const std::vector<std::string>& lastPlayed) {
    auto listed = [&](const std::string& slug) {
        if (!games.is_array()) return false;
        return std::any_of(games.begin(), games.end(), [&](const json& g) { return g.is_object() && slugOf(g) == slug; });
    };
    std::vector<std::string> row;
    for (const auto& slug : favourites)
        if (listed(slug) && !contains(row, slug)) row.push_back(slug);
    // Recent games only fill the row up to six, while favourites are not capped: four favourites
    // leave room for two, and seven leave room for none.
    for (auto it = lastPlayed.rbegin(); it != lastPlayed.rend() && row.size() < 6; ++it)
        if (listed(*it) && !contains(favourites, *it) && !contains(row, *it)) row.push_back(*it);
    return row;
}

LobbyItemChoice chooseLobbyItem(const std::string& entry, const json& record, const LobbyItemContext& ctx) {
    using namespace lobbymodules;
    const bool isGame = record.is_object();
    if (ctx.alternativeLobby) {
        if (!isGame) return {};
        return {ctx.realVuzidiList ? kGameIconRealVuzidi : kGameIconV2, 140, 230};
    }
    // These entries are known by name and need no record, so they are matched before the test that
    // turns away entries without one.
    if (entry == "seperator") return {kSeperator, 103.5, 115};
    if (entry == kLobbySlotBack) return {kLobbySlotBack, 115, 115};
    if (entry == "vip-slots") return {kVipIcon, 103.5, 115};
    if (!isGame) return {};
    const std::size_t jackpots = jackpotCount(record);
    const json& first = firstJackpot(record);
    // The is_object test comes first because value() throws on other JSON types. A missing
    // currency gives null, which does not equal "prize".
    const bool prizeCurrency = first.is_object() && first.value("currency", json()) == "prize";
    const bool hasPrize = first.is_object() && first.contains("prize") && !first["prize"].is_null();
    // The order of the tests matters: several jackpots win over a prize, and a prize wins over the
    // VIP and edition icons.
    if (jackpots > 1) return {kGameIconBigJackpot, 120, 230};
    if (prizeCurrency && hasPrize) return {kGameIconPrizepot, 120, 230};
    // A prize currency without a prize keeps its row's icon at the prize pot's size.
    const double w = prizeCurrency ? 120 : 103.5, h = prizeCurrency ? 230 : 103.5;
    // In the favourites row a VIP game with one jackpot falls through to one of the next two
    // icons.
    if (jackpots == 1 && lobbyVipLevel(record) > 0 && !ctx.favouritesRow) return {kGameIconVipJackpot, w, h};
    if (jackpots == 1 && ctx.tolvaneEdition) return {kGameIconJackpotTolvane, w, h};
    if (jackpots == 1) return {kGameIconJackpot, w, h};
    return {kGameIcon, 103.5, 103.5};
}
