#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/misc/boardRewardIcon.h"

// After a roll, for each die that shows a prize: the prize's text on the
// display and a take button; a take closes the layer and hands the board
// back through the callback, once.
class WinDicePrizeLayer : public BoardPiece {
public:
    struct Params {
        std::string theme;
        std::shared_ptr<engine::DisplayObject> dice = {};  // the won die's view, or none
        nlohmann::json diceWinData = nullptr;               // the die's record
        std::function<void()> callback = {};
    };
    static std::shared_ptr<WinDicePrizeLayer> create(Params params);
    // The text of a die side.
    static BoardText prizeText(const nlohmann::json& side);

    void onButtonCollectPress();
    void tweenIn();
    void destroy() override;

    const std::shared_ptr<engine::Group>& prizeGroup() const { return prize_; }

private:
    using BoardPiece::BoardPiece;
    Params params_;
    std::shared_ptr<engine::DisplayObject> header_;
    std::shared_ptr<engine::Group> prize_;
    bool collected_ = false;
};
