#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/CountingJackpotIcon.h"

// The icon of every game in the lobby's alternative layout: the thumbnail at
// its own size, the publisher's logo, a jackpot ticker that alternates the
// growing amount with the minimum bet under a light sweep, and a divider
// before every icon but the first.
class GameIconV2 : public CountingJackpotIcon {
public:
    static std::shared_ptr<GameIconV2> create(const nlohmann::json& game);

    // The design value "lobby_special_sloticon_size".
    double getThumbSize() const;

    // The publisher's logo by integration type; empty for none.
    static std::string logoFor(const std::string& integrationType);

    const std::shared_ptr<engine::DisplayObject>& divider() const { return divider_; }

    static constexpr double kSlotWidth = 140, kSlotHeight = 230;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconV2(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::DisplayObject> divider_;
    std::shared_ptr<engine::Group> ticker_;

    void createFullDisplay(int index) override;
    // A joker jackpot keeps its amount; the minimum bet still alternates.
    bool jokerStopsTicker() const override { return false; }
    double maxTextWidth() const override;
};

std::shared_ptr<LobbyItem> newGameIconV2(const nlohmann::json& game);
