/*
 * Holds the game records and the free spin entries as JSON and answers lookups by scanning the
 * list from front to back. setGames trims an incoming list before it replaces the held one, so
 * lookups work on trimmed records, plus whatever updateGameBySlug has since changed in place. Free
 * spins are joined to games when asked for, so the two lists may arrive in either order. The
 * last-played slugs are not held here: they are read from and written to the local settings
 * through self().
 */
#include "src/manager/datamanager/GameListStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonRead.h"
#include "src/manager/FeatureConfigManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/datamanager/JsonValues.h"

namespace {

constexpr std::size_t kLastPlayedKept = 6;
// A game's icon shows its jackpots at once, a few tiers at most; the record is
// copied for every icon made and every jackpot push, so a longer list is cut.
constexpr std::size_t kMostJackpots = 10;

// The static null gives the empty case something to refer to after the return.
const nlohmann::json& firstJackpot(const nlohmann::json& game) {
    const auto& jackpots = engine::json::getArray(game, "jackpots", "GameRecord");
    static const nlohmann::json none;
    return jackpots.empty() ? none : jackpots.front();
}

}  // namespace

struct GameListStore::State {
    nlohmann::json games;      // null until the list arrives
    nlohmann::json freespins;  // null until given
};

GameListStore::GameListStore() : games_(std::make_unique<State>()) {}
GameListStore::~GameListStore() = default;

// static_cast checks nothing at run time: this holds only while the object is the base part of a
// DataManager.
DataManager& GameListStore::self() { return static_cast<DataManager&>(*this); }

// Null empties the store silently, while any other value that is not a list empties it with a
// warning. In both cases the previous games are gone.
void GameListStore::setGames(const nlohmann::json& list) {
    if (!list.is_array()) {
        if (!list.is_null()) engine::log::warn("the game list is not a list; no games are held");
        games_->games = nullptr;
        return;
    }
    // The edits run on a copy that is moved in at the end, so the held list is replaced in one
    // step.
    nlohmann::json games = list;
    bool jokerJackpots = FeatureConfigManager::isValue("joker", "joker-jackpots");
    std::size_t cut = 0;
    for (auto& game : games) {
        // This comes before the length check, so a game that loses its whole list here is not
        // counted as cut.
        if (!jokerJackpots && engine::json::getString(firstJackpot(game), "type") == "joker") game.erase("jackpots");
        if (!game.is_object()) continue;
        const auto jackpots = game.find("jackpots");
        if (jackpots == game.end() || !jackpots->is_array() || jackpots->size() <= kMostJackpots) continue;
        // Of 13 jackpots the entries at index 10, 11 and 12 go; the first ten keep their order.
        jackpots->erase(jackpots->begin() + kMostJackpots, jackpots->end());
        ++cut;
    }
    if (cut > 0) {
        engine::log::warn("the game list: " + std::to_string(cut) + " games keep their first " +
                          std::to_string(kMostJackpots) + " jackpots");
    }
    games_->games = std::move(games);
}

const nlohmann::json& GameListStore::getGames() const { return games_->games; }

// Only the first game with the slug is changed. An empty fn still answers true, so the call can
// also serve as a test for the slug. fn works on the held record itself and must not call
// setGames, which would replace the list during the loop.
bool GameListStore::updateGameBySlug(const std::string& slug, const std::function<void(nlohmann::json& game)>& fn) {
    if (!games_->games.is_array()) return false;
    for (auto& game : games_->games) {
        const auto& value = engine::json::field(game, "slug");
        // get_ref throws when the value is not a string, so the type test has to come first.
        if (value.is_string() && value.get_ref<const std::string&>() == slug) {
            if (fn) fn(game);
            return true;
        }
    }
    return false;
}

nlohmann::json GameListStore::getGameBySlug(const std::optional<std::string>& slug) const {
    if (!slug || !games_->games.is_array()) return nullptr;
    for (const auto& game : games_->games) {
        const auto& value = engine::json::field(game, "slug");
        if (value.is_string() && value.get_ref<const std::string&>() == *slug) return game;
    }
    return nullptr;
}

nlohmann::json GameListStore::getGameById(const nlohmann::json& id) const {
    // A record without an id reads as null, so a null id has to be turned away before it could
    // match one.
    if (id.is_null() || !games_->games.is_array()) return nullptr;
    for (const auto& game : games_->games) {
        const auto& value = engine::json::field(game, "id");
        if (value.is_number() == id.is_number() && value == id) return game;
    }
    return nullptr;
}

nlohmann::json GameListStore::getGamesByPublisher(std::string_view publisher) const {
    nlohmann::json found = nlohmann::json::array();
    if (!games_->games.is_array()) return found;
    for (const auto& game : games_->games) {
        const auto& value = engine::json::field(game, "publisher");
        if (value.is_string() && value.get_ref<const std::string&>() == publisher) found.push_back(game);
    }
    return found;
}

// Both sides go through toNumber, so a level of "5" finds records holding 5 or "5". A game whose
// unlock level is missing or not numeric is left out.
std::vector<std::string> GameListStore::getGamesByUnlockLevel(const nlohmann::json& level) const {
    std::vector<std::string> slugs;
    auto wanted = jsonvalues::toNumber(level);
    if (!wanted || !games_->games.is_array()) return slugs;
    for (const auto& game : games_->games) {
        auto unlock = jsonvalues::toNumber(engine::json::field(engine::json::field(game, "mobile"), "unlockLevel"));
        if (unlock && *unlock == *wanted) slugs.push_back(engine::json::getString(game, "slug"));
    }
    return slugs;
}

void GameListStore::setFreeSpins(const nlohmann::json& list) { games_->freespins = list; }

// Amounts add up over all matching entries. For a game x of publisher p, the entries {publisher p,
// amount 5}, {game x, amount 3} and {game x, amount 2} give publisher 5 and game 5.
FreeSpinsForGame GameListStore::getFreeSpinsForGame(std::string_view slug) const {
    FreeSpinsForGame answer;
    const auto& list = games_->freespins;
    if (!list.is_array()) return answer;
    for (const auto& entry : list) {
        double amount = engine::json::getNumber(entry, "amount", 0, "freespins");
        // An entry that names a publisher counts through that publisher only; its "game" field is
        // not looked at, even when the publisher does not match.
        if (engine::json::has(entry, "publisher") && !entry["publisher"].is_null()) {
            std::string publisher = engine::json::getString(entry, "publisher", "", "freespins");
            // This needs the game list: until it is set, publisher entries add nothing, while
            // entries for a single game already count.
            const auto games = getGamesByPublisher(publisher);
            bool counts = std::any_of(games.begin(), games.end(), [&](const nlohmann::json& game) {
                return engine::json::getString(game, "slug") == slug;
            });
            if (counts) {
                answer.publisher += amount;
                answer.publisherSlug = publisher;
            }
        } else if (engine::json::getString(entry, "game", "", "freespins") == slug) {
            answer.game += amount;
        }
    }
    return answer;
}

nlohmann::json GameListStore::getLastPlayedGames() {
    auto list = self().getLocalConfigValue("lastPlayedGames");
    if (list.is_null()) {
        list = nlohmann::json::array();
        self().setLocalConfigValue("lastPlayedGames", list);
    }
    return list;
}

// The newest slug stands last. Playing c with a, b, c, d, e, f held gives a, b, d, e, f, c;
// playing g instead drops a from the front. Entries that are not text are dropped on the way.
void GameListStore::addLastPlayedGame(const std::string& slug) {
    auto list = getLastPlayedGames();
    nlohmann::json kept = nlohmann::json::array();
    if (list.is_array()) {
        for (const auto& entry : list) {
            if (entry.is_string() && entry != slug) kept.push_back(entry);
        }
    }
    kept.push_back(slug);
    while (kept.size() > kLastPlayedKept) kept.erase(kept.begin());
    self().setLocalConfigValue("lastPlayedGames", kept);
}

// The last-played list survives this, as it lives in the local settings.
void GameListStore::resetGameFields() {
    games_->games = nullptr;
    games_->freespins = nullptr;
}
