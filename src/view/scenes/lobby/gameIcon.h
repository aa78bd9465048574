#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/GameIconBase.h"

class LobbyItemPart;

// The standard lobby's icon of a game without jackpots: the thumbnail with
// the VIP frame and rank, the free-spin display, a wobbling corner badge and
// the lock badge.
class GameIcon : public GameIconBase {
public:
    static std::shared_ptr<GameIcon> create(const nlohmann::json& game);
    void removeSelf() override;

    // The corner badge by priority: premium game, own free spins, new game;
    // empty for none.
    static std::string cornerBadgeFor(const nlohmann::json& game, double ownFreeSpins);

    const std::shared_ptr<engine::DisplayObject>& cornerBadge() const { return badge_; }
    const std::shared_ptr<LobbyItemPart>& freeSpinDisplay() const { return freeSpins_; }
    double drawnFreeSpins() const { return drawnFreeSpins_; }

    static constexpr double kSlotSize = 103.5;
    static constexpr double kThumbSize = 110;
    static constexpr double kThumbScale = 0.8;
    static constexpr double kWobbleDegrees = 8;
    static constexpr std::int64_t kWobbleMs = 2000;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIcon(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::DisplayObject> frame_, rankIcon_, badge_;
    std::shared_ptr<LobbyItemPart> freeSpins_;
    double drawnFreeSpins_ = 0;

    void createFullDisplay(int index) override;
    void wobble(bool out);
    void thumbnailArrived();
};

std::shared_ptr<LobbyItem> newGameIcon(const nlohmann::json& game);
