#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

// The board's dice: the cup drops, the dice fall in, the cup shakes and
// throws, and the two faces the server rolled appear in their glow. Number
// dice then vanish; prize dice stay for their prize layers, which take them
// as dice1() and dice2(). One view serves every roll.
class BoardDices : public BoardPiece {
public:
    // Times from the start of a roll.
    static constexpr std::int64_t kFallInAtMs = 500, kShakeAtMs = 1700, kThrowAtMs = 3500, kFacesAtMs = 4500;
    static constexpr std::int64_t kVanishAfterFacesMs = 2000, kFinishAfterVanishMs = 500;

    static std::shared_ptr<BoardDices> create(const std::string& theme);

    void setFinishedCallback(std::function<void()> callback) { finished_ = std::move(callback); }
    // Keeps the dice list (two die records) and plays the roll.
    void rollDices(const nlohmann::json& dice);
    void showDiceWins();
    // Stops the roll: no finished callback follows.
    void clear();
    void destroy() override;

    const std::shared_ptr<engine::Group>& dice1() const { return dieGroups_[0]; }
    const std::shared_ptr<engine::Group>& dice2() const { return dieGroups_[1]; }
    // The face picture of die k (1 or 2) for its record, inside "dices/".
    static std::string faceImage(int k, const nlohmann::json& die);
    static bool showsNumber(const nlohmann::json& die);
    // The face pictures shown (tests).
    const std::shared_ptr<engine::DisplayObject>& face(int k) const { return faces_[k - 1]; }

private:
    using BoardPiece::BoardPiece;

    void dropCup();
    void fallIn();
    void shake();
    void throwDice();
    void buildGlow(engine::Group& glow);
    void twinkle();
    void pulse();
    void vanishNumbers();

    nlohmann::json dice_ = nlohmann::json::array();
    std::function<void()> finished_;
    std::shared_ptr<engine::DisplayObject> background_;
    std::shared_ptr<engine::Group> animation_, cups_;
    std::shared_ptr<engine::DisplayObject> cup_, cupBlurred_, shadow_, fallSprite_, throwSprite_;
    std::shared_ptr<engine::Group> dieGroups_[2];
    std::shared_ptr<engine::DisplayObject> faces_[2];
    std::vector<std::shared_ptr<engine::DisplayObject>> glowPieces_;
};
