#pragma once

#include <memory>
#include <string>

#include "src/view/events-v2/biggest-winner/GameViewTeaserClass.h"

// The inferno panel: the same ladder block on its display panel, without
// the ring; sprites fly up across it while it is in view.
class GameViewTeaserBiggestWinnerInferno final : public GameViewTeaserBiggestWinner {
public:
    static constexpr std::int64_t kBatEveryMs = 3000;
    static constexpr int kBatsPerStart = 3;

    using GameViewTeaserBiggestWinner::GameViewTeaserBiggestWinner;
    void startAnimation();
    void batAnimation();

    const std::shared_ptr<engine::Group>& batGroup() const { return batGrp_; }

protected:
    bool inferno() const override { return true; }
    void addOwnPictures(BulkImageList& list) override;
    void buildAboveBackground(BulkImageList& list) override;
    void afterBuild() override { startAnimation(); }
    void onInView(bool state) override;

private:
    std::shared_ptr<engine::Group> batGrp_;
};

class GameViewMiniTeaserBiggestWinnerInferno final : public GameViewMiniBaseClass {
public:
    using GameViewMiniBaseClass::GameViewMiniBaseClass;
};
