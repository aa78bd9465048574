#pragma once

#include <optional>
#include <string>

#include "src/view/bookedrewards/BookedRewardsLayer.h"

// What a purchase on the out-of-store payment page brought: the page's
// purchase record itself as the parameters {goods: [{type, amount, icon}],
// alternativeTitle}. Each good shows its picture from its https address and
// its amount; a "coins" good switches the panel to its "real-" pictures.
// Without goods the overlay hides itself 15 ms after init.
class BookedRewardsAlternativeOverlay : public BookedRewardsLayer {
public:
    static constexpr const char* kName = "src.view.bookedrewardsalternative.overlay";
    static constexpr double kSpacing = 115;
    static constexpr double kShift = 30;

protected:
    const char* name() const override { return kName; }
    bool read(const OverlayParams& params, nlohmann::json& goods, std::optional<std::string>& title,
              std::string& imagePrefix) override;
    std::vector<Icon> makeIcons(const nlohmann::json& goods, engine::Group& row) override;
    double slotWidth() const override { return kSpacing; }
    double rowShift() const override { return kShift; }
};
