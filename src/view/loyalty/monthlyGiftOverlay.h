#pragma once

#include "src/view/loyalty/giftOverlayBase.h"

class SparkleEffect;

// "src.view.loyalty.monthlyGiftOverlay": the later twin of the gift
// overlay, with the rank in its headline, a touch anywhere to open, the
// shared reward icons (the chips one in the middle of three) and sounds.
class LoyaltyMonthlyGiftOverlay : public LoyaltyGiftOverlayBase {
public:
    static constexpr const char* kModule = "src.view.loyalty.monthlyGiftOverlay";

    // With exactly one chips reward among at most five: one or two rewards
    // chips first; three the first other, chips, the second other; four or
    // five chips first. Any other gift keeps the record's order.
    static std::vector<nlohmann::json> orderOf(const nlohmann::json& items);
    // By the number of rewards: one at (0, -15); two at (-40, -30) and
    // (30, 10); else x -100, 0, 110, -200, 200 at y -15, and any further
    // ones outward on the same line.
    static std::vector<Place> placesFor(std::size_t count);

protected:
    double darkenerAlpha() const override { return 0.75; }
    const char* boxBottomImage() const override { return "loyalty/monthlyGift/gift_bottom"; }
    const char* boxTopImage() const override { return "loyalty/monthlyGift/gift_top"; }
    Place contentMaskOffset() const override { return {12, -84}; }
    const char* raysImage() const override { return "loyalty/monthlyGift/bg_ray"; }
    const char* bottomMask() const override { return nullptr; }
    void buildTop(engine::Group& content) override;
    void buildControls(engine::Group& content) override;
    std::vector<nlohmann::json> displayOrder(const nlohmann::json& items) const override;
    Reward makeReward(const nlohmann::json& item) override;
    std::vector<Place> layout(const std::vector<Reward>& rewards) const override;
    void onBoxOpened() override;
    void onDestroy() override;

private:
    std::shared_ptr<SparkleEffect> sparkle_;
    std::size_t rewardCount_ = 0;
};
