/*
 * Checks which slugs the lobby lists show and in what order, and which tile module and size an
 * entry gets. The first table runs one fixed catalogue through buildLobbyList, varying just the
 * filter, the VIP switch, the sticky games and the play history. The second test fills a
 * favourites row from a plain list of twelve games, and the third hands single records to
 * chooseLobbyItem. Inputs are built inside the tests, so no fixture or server is involved.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "src/view/scenes/lobby/LobbyItemRegistry.h"
#include "src/view/scenes/lobby/lobbyListBuilder.h"

namespace {

using nlohmann::json;
using Slugs = std::vector<std::string>;

// Several records carry an edge the filters must handle: zeta has an empty jackpot array, untagged
// has no tags key, and vip1 gives its unlockGroup as the string "1" where vip3 and vip5 use
// numbers. zeta stands before alpha, so catalogue order can be told from sorting by slug.
json games() {
    return json::array({
        {{"slug", "zeta"}, {"tags", {"slot"}}, {"jackpots", json::array()}},
        {{"slug", "alpha"}, {"tags", {"slot"}}, {"jackpots", {{{"type", "mega"}}}}},
        {{"slug", "untagged"}, {"jackpots", {{{"type", "mega"}}}}},
        {{"slug", "money"}, {"tags", {"real-money"}}},
        {{"slug", "vip1"}, {"tags", {"slot"}}, {"unlockGroup", "1"}},
        {{"slug", "vip3"}, {"tags", {"slot"}}, {"unlockGroup", 3}},
        {{"slug", "vip5"}, {"tags", {"slot"}}, {"unlockGroup", 5}},
    });
}

struct FilterCase {
    const char* name;
    std::string filter;
    bool vipSlots;
    Slugs sticky;
    Slugs lastPlayed;
    Slugs expected;
};

TEST(LobbyListTest, FiltersByTheTable) {
    const json list = games();
    // Rank 3 with VIP slots on admits vip1 and vip3 to popular but not vip5, while vip itself
    // lists all three. Sticky slugs come first, even if the filter would drop them or if, like a,
    // the catalogue has no such game.
    const std::vector<FilterCase> cases = {
        {"popular leaves out untagged and real money", "popular", false, {}, {}, {"zeta", "alpha"}},
        {"all sorts by slug", "all", false, {}, {}, {"alpha", "zeta"}},
        {"new lists an untagged game", "new", false, {}, {}, {"untagged"}},
        {"jackpot lists an untagged game", "jackpot", false, {}, {}, {"alpha", "untagged"}},
        {"realVuzidi", "realVuzidi", false, {}, {}, {"money"}},
        {"last without plays: featured in the visible set", "last", false, {}, {}, {"zeta"}},
        {"last: newest first without the visible test", "last", false, {}, {"zeta", "vip5"}, {"vip5", "zeta"}},
        {"vip-slots on at rank 3", "popular", true, {}, {}, {"zeta", "alpha", "vip1", "vip3"}},
        {"vip lists every level", "vip", true, {}, {}, {"vip1", "vip3", "vip5"}},
        {"vip with vip-slots off: only sticky games", "vip", false, {"zeta"}, {}, {"zeta"}},
        {"two sticky games in all, each once", "all", false, {"zeta", "money"}, {}, {"zeta", "money", "alpha"}},
        {"sticky games moved and inserted", "jackpot", false, {"a", "b", "c", "zeta"}, {},
         {"a", "b", "c", "zeta", "alpha", "untagged"}},
        {"sticky games stand in an empty filter", "other", false, {"a", "zeta"}, {}, {"a", "zeta"}},
        {"an unknown filter is empty", "other", false, {}, {}, {}},
    };
    for (const auto& c : cases) {
        LobbyListInput in;
        in.games = &list;
        in.loyaltyRank = 3;
        in.vipSlots = c.vipSlots;
        in.newGames = {"untagged"};
        // vip5 is featured but not in the visible set, so the fallback for an empty history yields
        // zeta alone.
        in.featuredGames = {"vip5", "zeta"};
        in.stickyGames = c.sticky;
        in.lastPlayed = c.lastPlayed;
        EXPECT_EQ(buildLobbyList(in, c.filter), c.expected) << c.name;
    }
}

TEST(LobbyListTest, FavouritesRowFillsUpToSixWithLastPlayed) {
    json list = json::array();
    for (int i = 0; i < 12; ++i) list.push_back({{"slug", "g" + std::to_string(i)}});
    const Slugs seven = {"g0", "g1", "g2", "g3", "g4", "g5", "g6"};
    // Six is a target for filling up, not a cap: seven favourites stay seven and nothing from the
    // history is added.
    EXPECT_EQ(buildFavouritesRow(list, seven, {"g8", "g9"}), seven);
    // gone is not in the list and drops out. The history is then read from its end: g11, g10, g9,
    // past g0 as already present, g8 and g7, which makes six.
    EXPECT_EQ(buildFavouritesRow(list, {"g0", "gone"}, {"g7", "g8", "g0", "g9", "g10", "g11"}),
              (Slugs{"g0", "g11", "g10", "g9", "g8", "g7"}));
}

TEST(LobbyListTest, ChoosesTheItemByRecordEditionAndLobby) {
    using namespace lobbymodules;
    const json plain = {{"slug", "p"}, {"jackpots", json::array()}};
    const json one = {{"slug", "j"}, {"jackpots", {{{"type", "mega"}}}}};
    const json vipOne = {{"slug", "v"}, {"unlockGroup", 2}, {"jackpots", {{{"type", "mega"}}}}};
    const json tower = {{"slug", "t"}, {"jackpots", {{{"type", "minor"}}, {{"type", "grand"}}}}};
    const json pot = {{"slug", "z"}, {"jackpots", {{{"currency", "prize"}, {"prize", "car"}}}}};
    // Without a prize the module falls back to the plain jackpot icon, though the size stays that
    // of the tall prize tile.
    const json potless = {{"slug", "y"}, {"jackpots", {{{"currency", "prize"}}}}};
    struct Case {
        std::string entry;
        json record;
        LobbyItemContext ctx;
        std::string module;
        double w, h;
    };
    const std::vector<Case> cases = {
        {"p", plain, {}, kGameIcon, 103.5, 103.5},
        {"j", one, {}, kGameIconJackpot, 103.5, 103.5},
        {"j", one, {.tolvaneEdition = true}, kGameIconJackpotTolvane, 103.5, 103.5},
        {"v", vipOne, {}, kGameIconVipJackpot, 103.5, 103.5},
        {"v", vipOne, {.favouritesRow = true}, kGameIconJackpot, 103.5, 103.5},
        {"t", tower, {}, kGameIconBigJackpot, 120, 230},
        {"z", pot, {}, kGameIconPrizepot, 120, 230},
        {"y", potless, {}, kGameIconJackpot, 120, 230},
        {"p", plain, {.alternativeLobby = true}, kGameIconV2, 140, 230},
        {"seperator", json(), {}, kSeperator, 103.5, 115},
        {"vip-slots", json(), {}, kVipIcon, 103.5, 115},
        {"seperator", json(), {.alternativeLobby = true}, "", 0, 0},
        {"gone", json(), {}, "", 0, 0},
    };
    for (const auto& c : cases) {
        // Separator and VIP entries come with a null record and are recognised by the entry name;
        // an unknown name with a null record gives an empty module of size 0.
        const auto got = chooseLobbyItem(c.entry, c.record, c.ctx);
        EXPECT_EQ(got.module, c.module) << c.entry;
        EXPECT_EQ(got.width, c.w) << c.entry;
        EXPECT_EQ(got.height, c.h) << c.entry;
    }
}

}  // namespace
