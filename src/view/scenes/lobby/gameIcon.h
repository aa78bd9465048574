#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/GameIconBase.h"

// The standard lobby's icon of a game without jackpots: the thumbnail with
// the VIP frame and rank, the free-spin display, a wobbling corner badge and
// the lock badge.
class GameIcon : public GameIconBase {
public:
    static std::shared_ptr<GameIcon> create(const nlohmann::json& game);

    static constexpr double kSlotSize = 103.5;
    static constexpr double kThumbSize = 110;
    static constexpr double kThumbScale = 0.8;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIcon(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::DisplayObject> frame_, rankIcon_;

    void createFullDisplay(int index) override;
    void thumbnailArrived();
};

std::shared_ptr<LobbyItem> newGameIcon(const nlohmann::json& game);
