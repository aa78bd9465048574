#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/components/GameViewMiniBaseClass.h"

namespace kit {
class TextObject;
class TouchGroupButton;
}  // namespace kit

// The spin-rewards panel beside the running slot: the logo and info button
// (the event's help), the task line over a masked bar filled to the
// period's progress, the minimum bet (written at build) and the countdown to
// the period's end. When the countdown runs out it asks once for a
// heartbeat 2 s later, whose new record starts the next period. A tap
// elsewhere shows the restart banner of the stored period.
class GameViewTeaserSpinRewards : public GameViewBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.spinrewards.GameViewTeaserClass";
    static constexpr std::int64_t kTickMs = 1000;
    static constexpr std::int64_t kHeartbeatDelayMs = 2000;

    GameViewTeaserSpinRewards(std::string teaserSlug, GameViewFrameClass* frame);
    void onTouch() override;
    void destroy() override;

    const std::shared_ptr<engine::DisplayObject>& fill() const { return fill_; }
    double fillWidth() const { return width_; }
    std::string spinRewardsCountdownText() const;
    std::string spinRewardsMinBetText() const;
    const std::shared_ptr<engine::Group>& logo() const { return logo_; }

protected:
    void loadAssets() override;
    void onAssetsComplete(BulkImageList& list) override;

private:
    void update();
    void tick();

    std::string tag_;
    std::shared_ptr<engine::Group> logo_;
    std::shared_ptr<engine::DisplayObject> fill_;
    std::shared_ptr<kit::TouchGroupButton> info_;
    std::shared_ptr<kit::TextObject> countdown_, minBet_;
    double width_ = 0;
    bool listening_ = false;
    bool heartbeatAsked_ = false;  // since the countdown last was positive
};

// The spin-rewards flag: it flashes at every change of the event while
// another panel is the full one.
class GameViewMiniTeaserSpinRewards : public GameViewMiniBaseClass {
public:
    static constexpr const char* kModule = "src.view.events-v2.spinrewards.GameViewMiniTeaserClass";

    explicit GameViewMiniTeaserSpinRewards(std::string teaserSlug);
    void destroy() override;

protected:
    void onAssetsComplete(BulkImageList& list) override;

private:
    std::string tag_;
    bool listening_ = false;
};
