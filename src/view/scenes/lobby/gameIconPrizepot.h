#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/view/scenes/lobby/GameIconBase.h"

// The lobby icon of a game whose jackpot is a prize: the game's tower
// picture, the prize's image and title on a display, two phases of lights
// in turn and a pulsing play badge. init draws everything; every tap starts
// the game.
class GameIconPrizepot : public GameIconBase {
public:
    static std::shared_ptr<GameIconPrizepot> create(const nlohmann::json& game);
    void init() override;
    void removeSelf() override;

    // Phase A's lights, then phase B's.
    const std::vector<std::shared_ptr<engine::DisplayObject>>& phaseLights(bool a) const { return a ? phaseA_ : phaseB_; }
    const std::shared_ptr<engine::DisplayObject>& playBadge() const { return play_; }
    const std::shared_ptr<kit::RemoteSourceImage>& prizeImage() const { return prize_; }
    // "games-live/<slug>/jackpot_tower[_<locale>]<suffix>.png".
    std::string towerPath() const;

    static constexpr double kTowerWidth = 110, kTowerHeight = 205;

private:
    struct Key {
        explicit Key() = default;
    };

public:
    GameIconPrizepot(Key, const nlohmann::json& game);

private:
    std::shared_ptr<engine::Group> jackpotGrp_, top_;
    std::shared_ptr<engine::DisplayObject> resourceTower_, play_;
    std::shared_ptr<kit::RemoteSourceImage> tower_, prize_;
    std::vector<std::shared_ptr<engine::DisplayObject>> phaseA_, phaseB_;
    bool phaseANext_ = true;

    void createFullDisplay(int index) override;
    void towerArrived();
    void lightStep() override;
    void pulse();
};

std::shared_ptr<LobbyItem> newGameIconPrizepot(const nlohmann::json& game);
