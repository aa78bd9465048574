#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace kit {
class TextObject;
}
class TeaserClassRegistry;

// Bingo beside the running slot: the tank with the balls collected, the
// count against the most, the bar toward the next ball, and once a game can
// start, the balls tumbling as in a lottery drum under the call to play.
// A tap on the tank opens the game, one on the logo or info button the help.
class BingoGameViewTeaser : public GameViewBaseClass {
public:
    static constexpr double kCircleRad = 53;
    static constexpr int kMostDropped = 20;
    static constexpr int kDrumBalls = 20;

    BingoGameViewTeaser(std::string teaserSlug, GameViewFrameClass* frame);
    ~BingoGameViewTeaser() override;

    void destroy() override;
    // Follows the manager's record: counter, bar and balls.
    void update();
    void refreshBalls(bool playSounds);

    // What is shown (tests read these).
    std::string counterText() const;
    int currentBallsInTank() const { return currentBallsInTank_; }
    std::size_t restingBalls() const;
    bool drumShown() const;
    bool isRollEffectShow() const { return isRollEffectShow_; }
    std::size_t drumBalls() const { return coinList_.size(); }
    std::pair<double, double> drumBallPosition(std::size_t i) const;
    bool hasFrameListener() const { return static_cast<bool>(frameListener_); }
    bool glowShown() const;
    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    const std::string& listenerTag() const { return tag_; }
    static double fillX(double width, double progress) { return -width + (width - 20) * progress + 20; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    struct DrumBall {
        std::shared_ptr<engine::DisplayObject> view;
        std::vector<std::pair<double, double>> path;
        std::size_t at = 0;
    };

    void createTankBalls(bool playSounds);
    void rollEfect(bool playSounds);
    void newPath(DrumBall& ball, int stepFrom, int stepTo, std::pair<double, double> from, std::pair<double, double> to);
    void gameLoop();
    void moveBar();
    void playBallSound(std::int64_t atMs);

    std::string tag_;
    int currentBallsInTank_ = 0;
    bool isRollEffectShow_ = false;
    bool listening_ = false;
    std::shared_ptr<engine::Group> tank_, drumLayer_, restLayer_;
    std::shared_ptr<engine::DisplayObject> glow_, fill_;
    std::shared_ptr<kit::TextObject> counter_;
    std::vector<std::shared_ptr<engine::DisplayObject>> tankBalls_;
    std::vector<DrumBall> coinList_;
    engine::Handle frameListener_{};
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Bingo's flag in the folded side bar: the badge at 1 and a flash when the
// ball count changed while the flag is not the active one.
class BingoGameViewMiniTeaser : public GameViewMiniBaseClass {
public:
    explicit BingoGameViewMiniTeaser(std::string teaserSlug);
    ~BingoGameViewMiniTeaser() override;

    void destroy() override;
    void update();
    int flashes() const { return flashes_; }
    const std::string& listenerTag() const { return tag_; }

protected:
    void onAssetsComplete(BulkImageList& list) override;

private:
    std::string tag_;
    bool listening_ = false;
    int noted_ = 0;
    int flashes_ = 0;
};

// Both under the teaser source "bingo".
void registerBingoTeasers(TeaserClassRegistry& teasers);
