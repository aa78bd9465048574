#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/CountingJackpotIcon.h"

// A game's cell in the real-money lobby: the large thumbnail at half scale
// on the real-money cell background, the jackpot ticker above it, and a
// touch area as large as the cell. The game starts without the icon as its
// start picture; the cell never adds a lock badge by itself.
class GameIconRealVuzidi : public CountingJackpotIcon {
public:
    static std::shared_ptr<GameIconRealVuzidi> create(const nlohmann::json& game);

    void init() override;
    // Only takes a badge away: the list decides whether the cell gets one.
    void refreshLock() override;
    // The design value "lobby_special_sloticon_size"; 0 without one.
    double getThumbSize() const;

    const std::shared_ptr<engine::Group>& ticker() const { return ticker_; }

    static constexpr const char* kBackground = "real-vuzidi/lobby/game_bg";
    static constexpr double kTickerY = -88, kThumbnailY = -6, kBackgroundY = 25, kThumbnailScale = 0.5;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconRealVuzidi(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::Group> ticker_;

    void createFullDisplay(int index) override;
    // A joker jackpot keeps its amount; the minimum bet still alternates.
    bool jokerStopsTicker() const override { return false; }
    double maxTextWidth() const override;
};

std::shared_ptr<LobbyItem> newGameIconRealVuzidi(const nlohmann::json& game);
