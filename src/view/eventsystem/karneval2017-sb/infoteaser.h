#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/view/eventsystem/generic/scrapbookIntroLayer.h"

class ConfettiCannon;

// An intro whose cannon bursts at 300 ms in front of everything, a quarter
// of the screen below the centre, before the streamers drop; the burst
// ends by itself and the cannon goes with the layer.
class ConfettiIntroLayer : public ScrapbookIntroLayer {
public:
    ConfettiIntroLayer(Member member, std::vector<std::string> colours);
    ~ConfettiIntroLayer() override;
    const std::unique_ptr<ConfettiCannon>& cannon() const { return cannon_; }

protected:
    void atDecoration() override;
    void destroyScene() override;

private:
    std::vector<std::string> colours_;
    std::unique_ptr<ConfettiCannon> cannon_;
};

// The carnival intro: four balloons in front of the headline that grow in
// from 500 ms and swing in two alternating phases while the layer is open.
class CarnivalIntroLayer : public ConfettiIntroLayer {
public:
    CarnivalIntroLayer();
    const std::vector<std::shared_ptr<engine::DisplayObject>>& balloons() const { return balloons_; }
    int swingPhase() const { return phase_; }

protected:
    void buildInFront(engine::Group& top) override;
    void startScene() override;
    void atScene() override;
    void destroyScene() override;

private:
    void swing(int phase);
    std::vector<std::shared_ptr<engine::DisplayObject>> balloons_;  // balloons 1 to 4
    int phase_ = 0;
};

// The carnival and Oktoberfest intros in the registries.
void registerConfettiIntroLayers(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
