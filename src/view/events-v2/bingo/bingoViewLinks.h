#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TweenGroup;
struct BingoField;

// What the bingo manager asks of the card on screen.
class BingoCardLink {
public:
    virtual ~BingoCardLink() = default;
    // A drawn ball into the chute; 0 is the blank ball of the final phase.
    virtual void ballReceived(int ballNumber, bool playSounds) = 0;
    // Shows clicked and out-of-reach fields as marked.
    virtual void markFields(bool playSounds) = 0;
    // Balls left and the time to the next one; 0 balls hides the counter.
    virtual void setBallCounter(int ballsLeft, std::int64_t nextBallMs) = 0;
    // A complete line, its fields in the order they were tested.
    virtual void animateBingo(const std::vector<BingoField>& fields) = 0;
};

// What the bingo manager asks of the open bingo overlay. The overlay hands
// itself over in its init; the manager holds it weakly, so a closed overlay
// is never asked anything.
class BingoOverlayLink {
public:
    virtual ~BingoOverlayLink() = default;
    virtual void showWelcomeView() = 0;
    virtual void showBingoFieldView() = 0;
    virtual void showRewardView() = 0;
    virtual void closeOverlay() = 0;
    // The card of the current card view; null while another view is shown.
    virtual BingoCardLink* card() = 0;
    // The overlay's tween group: the draw's timers end with the overlay.
    virtual std::shared_ptr<TweenGroup> drawTweenGroup() = 0;
};
