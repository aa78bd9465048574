#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "src/view/events-v2/gold-rush/gold-rush-service.h"

class TweenGroup;
namespace engine {
class Sprite;
}
namespace kit {
class TextObject;
}
namespace channelrace {
class RacePlayerPanel;
}

namespace channelrace::gold {

// The gold rush's strip over the running slot: the two team characters with
// the jackpot lorry between them sliding with the race, the clock between
// the team names, the player's wallet, level and avatar, the back and offer
// buttons, the team chat line, and beside the slot the side menu with the
// bucket meter (claimed from there) and the team button. The teams it last
// drew and the last jackpot outlive the frame, so a frame built between
// games shows the teams it knows and a rebuild with the same jackpot does
// not bounce it. Every animation and timer runs in the frame's tween group.
class TopFrameLayer : public TopFrame {
public:
    static constexpr const char* kListenerKey = "goldrush-topframe";
    static constexpr std::int64_t kMoveMs = 2000, kLorryMs = 2100, kSoundBlockMs = 3900, kClaimBounceMs = 500;
    static constexpr double kCharacterX = 60, kProgressWidth = 100, kFigureScale = 0.8, kFastSpeed = 5;

    ~TopFrameLayer() override;

    // TopFrame
    std::shared_ptr<engine::DisplayObject> create() override;
    void update() override;
    void destroy() override;
    void setSideBarPosition(double x) override;
    double sideMenuWidth() const override;
    void onChatMessage(const std::string& text, const std::optional<AvatarData>& sender) override;

    // A tap on the bucket button.
    void tapBucket();

    // What tests read. x: where each figure is or goes to.
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    double ownX() const { return own_.targetX; }
    double otherX() const { return other_.targetX; }
    double lorryX() const { return lorryX_; }
    double ownSpeed() const { return own_.speed; }
    double otherSpeed() const { return other_.speed; }
    bool ownBoosted() const { return own_.boosted; }
    bool otherBoosted() const { return other_.boosted; }
    bool bucketBoosted() const;
    bool claimable() const { return claimable_; }
    bool claimCountdownShown() const { return claimCountdown_ != nullptr; }
    bool percentShown() const;
    std::string framePercentText() const;
    std::string frameJackpotText() const;
    std::string frameClockText() const;
    bool sideMenuShown() const;
    bool hasChatLine() const { return chatLine_ != nullptr; }
    const RacePlayerPanel* panel() const { return panel_.get(); }
    // The remembered teams and jackpot are forgotten (a new login).
    static void forgetRemembered();

private:
    struct Figure {
        std::shared_ptr<engine::Group> view;  // what moves
        std::shared_ptr<engine::Sprite> normal, boost;
        double speed = 1, targetX = 0;
        bool boosted = false;
    };
    void buildSideMenu();
    void buildBucket(engine::Group& menu);
    void buildRaceRow(const TeamDef& own, const TeamDef& other);
    void buildFloor(const TeamDef& own, const TeamDef& other);
    void buildFigure(Figure& figure, engine::Group& row, const std::string& theme, bool rightSide, double x);
    void setSpeed(Figure& figure, double speed);
    void setBoost(Figure& figure, bool on, bool own);
    void updateRow();
    void updateBucket();
    void setClaimable(bool on);
    void showClaimCountdown(double autoClaimTime);
    void removeClaimCountdown();
    bool blockSound(int side);
    void tickClock();

    std::shared_ptr<engine::Group> view_, chatBar_, chatLine_, sideMenu_, row_, lorry_;
    // The side menu's plate: its width is the menu's, whatever its bucket's
    // pulse or marks stick out of it for a moment.
    std::shared_ptr<engine::DisplayObject> sideMenuPlate_;
    std::shared_ptr<TweenGroup> tweens_;
    std::unique_ptr<RacePlayerPanel> panel_;
    std::shared_ptr<kit::TextObject> jackpot_, clock_, percent_, claimText_;
    Figure own_, other_;
    double lorryX_ = 0, lastProgress_ = 0, lastBucket_ = -1;
    int ownIndex_ = 0;
    std::string ownTeamId_, otherTeamId_;
    // The bucket meter.
    std::shared_ptr<engine::DisplayObject> faceOff_, faceOn_, bucketEmpty_, bucketBoost_, gold_, barFill_, timerMark_,
        arrowMark_;
    std::shared_ptr<engine::Group> bucket_, bucketButton_, goldWindow_, claimCountdown_;
    double goldBaseY_ = 0, barWidth_ = 0;
    bool claimable_ = false, claiming_ = false;
    engine::Handle claimBounce_{}, claimTick_{};
    std::array<bool, 2> soundBlocked_{};
    std::array<engine::Handle, 2> soundTimers_{};
    bool backButtonLent_ = false;
    // Ends with this frame: callbacks of the service's claim check it.
    std::shared_ptr<int> alive_;
};

// Registers the frame as the race service's frame.
void registerGoldRushTopFrame();

}  // namespace channelrace::gold
