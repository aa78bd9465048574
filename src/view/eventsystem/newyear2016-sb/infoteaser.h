#pragma once

#include <memory>

#include "src/view/eventsystem/generic/scrapbookIntroLayer.h"

// The new-year intro: a second background behind a sky of rockets launched
// every 400 to 600 ms from 1000 ms on, a headline star swinging in on a
// wide arc, and a don't-show-again box whose tick the go button stores
// before the callback runs.
class NewYearIntroLayer : public ScrapbookIntroLayer {
public:
    static constexpr std::int64_t kRocketsMs = 1000;
    NewYearIntroLayer();

    bool isTicked() const;
    const std::shared_ptr<engine::Group>& checkbox() const { return checkbox_; }
    int launched() const { return launched_; }

protected:
    std::string topBackground() const override { return "background1"; }
    void buildBehindFireworks(engine::Group& top) override;
    void buildInFront(engine::Group& top) override;
    void buildFront(engine::Group& root) override;
    void startScene() override;
    void beforeCallBack() override;
    void destroyScene() override;

private:
    void rocketStep();

    std::shared_ptr<engine::DisplayObject> background2_, star_, tick_;
    std::shared_ptr<engine::Group> checkbox_;
    int launched_ = 0;
};

void registerNewYearIntroLayer(OverlayRegistry& overlays, LegacyTeaserRegistry& teasers);
