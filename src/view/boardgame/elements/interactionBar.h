#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/boardgame/BoardPiece.h"

class BuyDiceForJoker;

namespace kit {
class TextObject;
}

// The strip along the board's bottom edge: the dice count on the roll
// button, the progress towards the next free die, and the roll itself. A
// press blocks the button until the board reports the roll played out
// (rollPlayedOut), so one press plays one roll whatever refreshes come in
// meanwhile.
class InteractionBar : public BoardPiece {
public:
    static constexpr std::int64_t kPressHoldMs = 250, kPressFadeMs = 250, kRelabelMs = 200;
    static constexpr double kFullBar = 130;
    static constexpr const char* kRollButton = "boardgame.rollButton";

    struct Params {
        std::string theme;
        double yPos = 0;  // the base line of the slide
        std::function<void()> onClickDeactiveCallback = {};
        // The board's dice packages: one buy button each that has an exchange entry.
        nlohmann::json shopItems = nlohmann::json::array();
        // What a press finally calls; the manager's roll unless given.
        std::function<void()> roll = {};
    };
    static std::shared_ptr<InteractionBar> create(Params params);

    void setRollCount(std::optional<double> count);
    void setRollBarProgress(double progress);
    void setBlock(bool block);
    void setHideBoard(bool hide, bool instant = false);
    // The roll the last press asked for has been played out, or has failed:
    // the button follows the count again.
    void rollPlayedOut();
    // The roll button's touch start.
    void pressRoll();
    // A buy button's touch start: the purchase layer, in the board's top layer.
    void openPurchase();
    void destroy() override;
    std::size_t buyButtons() const { return buyButtons_; }
    const std::shared_ptr<BuyDiceForJoker>& purchaseLayer() const { return purchase_; }

    int shownCount() const { return count_; }
    bool isBlocked() const { return blocked_; }
    bool isAwaitingRoll() const { return awaitingRoll_; }
    const std::shared_ptr<engine::Group>& rollButton() const { return rollButton_; }
    const std::shared_ptr<kit::TextObject>& countText() const { return countText_; }
    const std::shared_ptr<kit::TextObject>& progressText() const { return progressText_; }
    const std::shared_ptr<kit::TextObject>& rollLabel() const { return rollLabel_; }

private:
    using BoardPiece::BoardPiece;
    void build();
    void relabel();
    double slideTarget(bool hide) const;

    Params params_;
    std::shared_ptr<engine::Group> rollButton_;
    std::shared_ptr<engine::DisplayObject> background_, blockedLook_, readyLook_, fillMiddle_, fillEnd_;
    std::shared_ptr<kit::TextObject> countText_, progressText_, rollLabel_;
    std::shared_ptr<TweenGroup> slide_, labelTimer_;
    std::shared_ptr<BuyDiceForJoker> purchase_;
    std::size_t buyButtons_ = 0;
    double labelX_ = 0;  // the roll label's place on the button
    double labelWidth_ = 0;  // the roll label's box: the button's right two thirds
    int count_ = 0;
    bool blocked_ = true, awaitingRoll_ = false, labelled_ = false;
};
