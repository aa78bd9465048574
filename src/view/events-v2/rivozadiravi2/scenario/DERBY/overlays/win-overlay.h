#pragma once

#include <memory>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;
class DerbyTrackAnimationLayer;
class DerbyTeamSummaryLayer;
class DerbySummaryLayer;

// The result show of a derby race: with more than one racer the final
// stretch with its photo finish and the podium of all places, then the
// player's own summary with the collect. The heartbeat rests while it is
// open; closing it sends one at once, which brings the wallet up to date.
class DerbyWinOverlay : public BaseOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2.scenario.DERBY.overlays.win-overlay";

    // params: {place, score, reward, additionalRewards}.
    void init(const OverlayParams& params) override;
    void present() override;
    void destroy() override;

    DerbyTrackAnimationLayer* raceLayer() const { return race_.get(); }
    DerbyTeamSummaryLayer* podiumLayer() const { return podium_.get(); }
    DerbySummaryLayer* summaryLayer() const { return summary_.get(); }

private:
    void showSummary();
    void dropLayers();

    std::unique_ptr<DerbyTrackAnimationLayer> race_;
    std::unique_ptr<DerbyTeamSummaryLayer> podium_;
    std::unique_ptr<DerbySummaryLayer> summary_;
    bool heartbeatPaused_ = false;
};

void registerDerbyWinOverlay(OverlayRegistry& registry);
