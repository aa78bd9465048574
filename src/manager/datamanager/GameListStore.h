#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class DataManager;

// Free spins that count for one game: its own, those through its publisher
// and the publisher of the last publisher entry that counted.
struct FreeSpinsForGame {
    double game = 0;
    double publisher = 0;
    std::optional<std::string> publisherSlug;
};

// The game list the server sends at casino start, its lookups, the free spins
// and the last-played games. Lookups answer copies of the records (null or an
// empty list when nothing matches or before the list arrives). Part of
// dataManager.
class GameListStore {
public:
    GameListStore();
    ~GameListStore();

    // Stores the list; a game whose first jackpot is of type "joker" loses its
    // jackpots unless the feature setting "joker"/"joker-jackpots" is true.
    void setGames(const nlohmann::json& list);
    const nlohmann::json& getGames() const;
    nlohmann::json getGameBySlug(const std::optional<std::string>& slug) const;
    // Lets fn change the held record of the game in place (pushed jackpot
    // amounts); false when no game has that slug.
    bool updateGameBySlug(const std::string& slug, const std::function<void(nlohmann::json& game)>& fn);
    // Compared exactly: the id 12 does not match the text "12".
    nlohmann::json getGameById(const nlohmann::json& id) const;
    nlohmann::json getGamesByPublisher(std::string_view publisher) const;
    // Slugs of the games unlocking at `level` (a number or numeric text).
    std::vector<std::string> getGamesByUnlockLevel(const nlohmann::json& level) const;

    void setFreeSpins(const nlohmann::json& list);
    FreeSpinsForGame getFreeSpinsForGame(std::string_view slug) const;

    // The local setting "lastPlayedGames"; stored as an empty list when unset.
    nlohmann::json getLastPlayedGames();
    // Moves the slug to the end of the list, which keeps at most 6 slugs.
    void addLastPlayedGame(const std::string& slug);

protected:
    void resetGameFields();

private:
    struct State;
    std::unique_ptr<State> games_;

    DataManager& self();
};
