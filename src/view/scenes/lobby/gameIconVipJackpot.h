#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/gameIconJackpotTolvane.h"

// The jackpot icon of a VIP game in the main list: a VIP frame with an
// amount box, three chased lights, the VIP lock before the level lock and,
// while the thumbnail is not in the file cache, the app's own copy of it.
// Every tap starts the game; removeSelf takes the icon out of the display.
class GameIconVipJackpot : public SteppingJackpotIcon {
public:
    static std::shared_ptr<GameIconVipJackpot> create(const nlohmann::json& game);
    void removeSelf() override;

    const std::shared_ptr<engine::DisplayObject>& resourceThumbnail() const { return resourceThumb_; }

    static constexpr double kThumbScale = 0.75, kLower = 7;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconVipJackpot(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::DisplayObject> box_, resourceThumb_;
    std::shared_ptr<engine::Group> plate_;  // the amount box and the amount
    double fit_ = 1;                        // the design's share of the list's cell

    void createFullDisplay(int index) override;
    void thumbnailArrived();
};

std::shared_ptr<LobbyItem> newGameIconVipJackpot(const nlohmann::json& game);
