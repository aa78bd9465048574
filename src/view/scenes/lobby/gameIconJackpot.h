#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/CountingJackpotIcon.h"

// The lobby icon of a game with one jackpot: a plate over the thumbnail
// whose amount counts up a little between the server's updates, in turn
// with the minimum bet, under a sweeping light. A joker jackpot gets its
// own plate and keeps its amount. Ticker and light run only in view.
class GameIconJackpot : public CountingJackpotIcon {
public:
    static std::shared_ptr<GameIconJackpot> create(const nlohmann::json& game);

    const std::shared_ptr<engine::DisplayObject>& plate() const { return plate_; }

    static constexpr double kThumbScale = 0.8;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconJackpot(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::Group> jackpotGrp_;
    std::shared_ptr<engine::DisplayObject> plate_;

    void createFullDisplay(int index) override;
    // A joker jackpot keeps the amount drawn first: no growth, no minimum bet.
    bool jokerStopsTicker() const override { return true; }
    double maxTextWidth() const override;
};

std::shared_ptr<LobbyItem> newGameIconJackpot(const nlohmann::json& game);
