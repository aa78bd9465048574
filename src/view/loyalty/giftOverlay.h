#pragma once

#include "src/view/loyalty/giftOverlayBase.h"

class LoyaltyGiftRewardIcon;

// "src.view.loyalty.giftOverlay": the loyalty surprise as a gift box with
// its rank badge, opened and collected through buttons, the rewards in one
// row in record order.
class LoyaltyGiftOverlay : public LoyaltyGiftOverlayBase {
public:
    static constexpr const char* kModule = "src.view.loyalty.giftOverlay";
    static constexpr double kSlot = 120, kRowY = -15;
    // Icon i at 120 (i - 1) + half its width; the row moved by
    // -(row width) / 2 + (last width) / 4.
    static std::vector<Place> rowPlaces(const std::vector<double>& widths);

protected:
    double darkenerAlpha() const override { return 0.8; }
    const char* boxBottomImage() const override { return "loyalty/gift_box_bottom_open"; }
    const char* boxTopImage() const override { return "loyalty/gift_box_top_open"; }
    Place contentMaskOffset() const override { return {10, -88}; }
    const char* raysImage() const override { return "loyalty/gift_rays"; }
    const char* bottomMask() const override { return "assets/masks/loyalty/gift_mask_bg.png"; }
    void buildTop(engine::Group& content) override;
    void buildControls(engine::Group& content) override;
    std::vector<nlohmann::json> displayOrder(const nlohmann::json& items) const override;
    Reward makeReward(const nlohmann::json& item) override;
    std::vector<Place> layout(const std::vector<Reward>& rewards) const override;
    void onBoxOpened() override;
    void onRevealed() override;

private:
    std::shared_ptr<engine::Group> desc_;  // the panel's call to open the box
};
