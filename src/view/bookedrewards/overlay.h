#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "src/view/bookedrewards/BookedRewardsLayer.h"

class OverlayRegistry;

// What a booked purchase or a booked reward brought: the goods of the
// booking result {result: {goods, chips, alternativeTitle}} as reward icons,
// a chips entry added from `chips` when the goods hold none. Optional
// params: productIdentifier (the after-buy upsell offer is asked for on
// continue) and multiWheel (handed to the multiplier wheel); without either,
// a dice-roll good opens the board game once the overlay has gone.
class BookedRewardsOverlay : public BookedRewardsLayer {
public:
    static constexpr const char* kName = "src.view.bookedrewards.overlay";
    static constexpr double kSlot = 120;

protected:
    const char* name() const override { return kName; }
    bool read(const OverlayParams& params, nlohmann::json& goods, std::optional<std::string>& title,
              std::string& imagePrefix) override;
    std::vector<Icon> makeIcons(const nlohmann::json& goods, engine::Group& row) override;
    double slotWidth() const override { return kSlot; }
    void onContinue() override;
    void afterHidden() override;
    bool leadsOn() const override { return leadsOn_; }

private:
    std::optional<std::string> productIdentifier_;
    nlohmann::json wheel_;
    bool leadsOn_ = false;
};

// Both booked-rewards overlays under their module paths.
void registerBookedRewardsOverlays(OverlayRegistry& registry);
