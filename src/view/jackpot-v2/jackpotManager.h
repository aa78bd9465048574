#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Global.h"

// The slot jackpots' tier controller: turns a game's jackpot list into
// tier records and opens the activation layer over the running game, where
// an open tier restarts the game at its minimum bet. Made before login and
// kept for the life of the app.
class JackpotManager {
public:
    static constexpr const char* kInfoLayer = "src.view.jackpot-v2.info";
    // The layer's parameter that carries the tier choice.
    static constexpr const char* kOnChoose = "onChooseJackpotBet";
    using ChooseCallback = std::function<void(double betAmount)>;
    using Listener = std::function<void()>;

    void reset();
    void addUpdateListener(const std::string& tag, Listener callback);
    void removeUpdateListener(const std::string& tag);
    void notifyUpdateListener();
    // The feature "jackpotDisplay-v2".
    bool isFeatureEnabled() const;

    // Opens the activation layer at once for the game (else the last
    // started one) and the last bet (else the player's last bet). Nothing
    // without a game or a game without jackpots.
    void showSelection(const nlohmann::json& game = nullptr, std::optional<double> lastBetAmount = std::nullopt);
    // Restarts the last started game at the bet; the running slot reloads.
    static void chooseJackpotBet(double betAmount);

    // One tier record {minBetAmount, minUserLevel, amount} per entry, in
    // order; missing values are 0, 999 (locked for ordinary levels) and 0.
    static nlohmann::json parseJackpots(const nlohmann::json& jackpots);

    void setMinBetAmount(double value) { minBetAmount_ = value; }
    double getMinBetAmount() const { return minBetAmount_; }

private:
    std::map<std::string, Listener> callbacks_;
    double minBetAmount_ = 0;
};

extern engine::Global<JackpotManager> jackpotManager;
