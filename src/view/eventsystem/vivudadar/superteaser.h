#pragma once

#include <memory>

#include "src/view/eventsystem/generic/superteaserBase.h"

// The ball-drop card: up to three bug icons, one per collected ball, in a
// row above the button layer in the lower left, drawn once per view in
// the order the icons arrive.
class BallDropSuperTeaser : public SuperTeaserBase {
public:
    static constexpr int kMaxBugs = 3;
    static constexpr double kBugWidth = 33, kBugHeight = 35, kBugGap = 5;
    BallDropSuperTeaser();

    void showBugProgress();
    const std::shared_ptr<engine::Group>& bugRow() const { return bugRow_; }

protected:
    void requestExtras() override;
    void beforeCountdown() override { showBugProgress(); }
    void onDestroy() override { bugRow_.reset(); }

private:
    std::shared_ptr<engine::Group> bugRow_;
    double nextBugX_ = 0;
    int placedBugs_ = 0;
};

void registerBallDropSuperTeaser(LegacyTeaserRegistry& registry);
