#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/display/Forward.h"
#include "src/view/events-v2/bingo/bingoViewLinks.h"

class TweenGroup;
class ProgressRing2;
namespace kit {
class TextObject;
}

// The card on which a bingo game is played: the 5 by 5 fields with their
// intro, the tank with its rolling balls, the chute the drawn balls fall
// into, the balls-left counter with its ring, the hit bonus and top prize,
// the 3-2-1-GO countdown that starts the draw, the taps, the marks, the line
// pulse and the hand hint. One card per opening of the bingo overlay, which
// owns it; bingoManager drives it through BingoCardLink. Everything it starts
// runs on a sub-group of the overlay's tween group, which its destroy ends.
class BingoCard : public BingoCardLink, public std::enable_shared_from_this<BingoCard> {
public:
    static constexpr double kCellWidth = 51.4;
    static constexpr double kCellHeight = 51.7;
    static constexpr std::int64_t kFieldIntroMs = 800;
    static constexpr std::int64_t kFieldIntroStepMs = 80;
    static constexpr std::int64_t kStartGameMs = 6000;
    static constexpr std::int64_t kHintDelayMs = 5000;
    static constexpr double kChuteStart = 60;
    static constexpr double kChuteTarget = 106;
    static constexpr double kChuteEnd = 260;
    static constexpr int kRollingBalls = 20;

    struct Params {
        std::shared_ptr<TweenGroup> tweenGroup;
    };

    BingoCard();
    ~BingoCard() override;

    std::shared_ptr<engine::Group> createView(const Params& params);
    void destroy();
    bool isDestroyed() const { return destroyed_; }

    void ballReceived(int ballNumber, bool playSounds = true) override;
    void markFields(bool playSounds = true) override;
    void setBallCounter(int ballsLeft, std::int64_t nextBallMs) override;
    void animateBingo(const std::vector<BingoField>& fields) override;
    void setHitPayout(double chips);

    // --- What tests and the overlay read ----------------------------------
    const std::shared_ptr<engine::Group>& group() const { return group_; }
    // The field of column x, row y (both from 1).
    std::shared_ptr<engine::Group> fieldView(int x, int y) const;
    std::shared_ptr<engine::DisplayObject> fieldSelectorAt(int x, int y) const;
    std::size_t chuteSize() const { return chute_.size(); }
    // The chute's balls, oldest first.
    std::vector<std::shared_ptr<engine::Group>> chuteBalls() const;
    std::size_t rollingBalls() const { return rolling_.size(); }
    bool hasFrameListener() const { return static_cast<bool>(frameListener_); }
    const std::shared_ptr<ProgressRing2>& ring() const { return ring_; }
    const std::shared_ptr<kit::TextObject>& counterText() const { return timerText_; }
    const std::shared_ptr<kit::TextObject>& hitPayoutText() const { return hitPayoutText_; }
    bool hintShown() const { return hintShown_; }
    // The random draws of the lightning chance, for the intro's test.
    static bool lightningStrikes(int& chance);

private:
    struct Field {
        std::shared_ptr<engine::Group> view;
        std::shared_ptr<engine::DisplayObject> selector;
        std::shared_ptr<kit::TextObject> number;
        std::shared_ptr<engine::DisplayObject> hint;
        bool soundPlayed = false;
        bool pulsing = false;
        int ballNumber = 0;
    };
    struct ChuteBall {
        std::shared_ptr<engine::Group> view;
        double target = 0;
    };
    struct RollingBall {
        std::shared_ptr<engine::DisplayObject> view;
        std::vector<std::pair<double, double>> path;
        std::size_t at = 0;
    };

    std::string folder() const;
    std::string sound(const std::string& name) const;
    std::shared_ptr<engine::DisplayObject> image(engine::Group& parent, const std::string& name) const;
    void later(std::int64_t ms, std::function<void()> fn);
    void createField();
    void createRightColumn();
    void createProgressRing(double x, double y, std::int64_t timeMs);
    void showCountDown();
    void onTap(int x, int y);
    void clickEffect(int x, int y);
    void flash(Field& field, std::int64_t delayMs, bool withSound);
    void releaseBallWithNumber(int ballNumber, bool playSounds);
    void checkHint(int ballNumber);
    void pulse(int x, int y);
    void rollEfect();
    void newLoop(RollingBall& ball, int stepFrom, int stepTo, bool fromStart);
    void onFrame();
    Field* fieldAt(int x, int y);

    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<TweenGroup> tweens_;
    std::array<std::array<Field, 5>, 5> fields_{};  // [x - 1][y - 1]
    std::shared_ptr<engine::Group> balls_;           // the tank's rolling balls
    std::shared_ptr<engine::Group> chuteGroup_;
    std::vector<ChuteBall> chute_;
    std::vector<RollingBall> rolling_;
    std::shared_ptr<kit::TextObject> timerText_;
    std::shared_ptr<kit::TextObject> hitPayoutText_;
    std::shared_ptr<ProgressRing2> ring_;
    engine::Handle frameListener_{};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool destroyed_ = false;
    bool hintShown_ = false;
    bool lineAnimating_ = false;
};
