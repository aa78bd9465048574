#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/plus/PlusFeatureOverlay.h"

namespace dbc {

// The first generation's Plus offer: three lines of what Plus brings on its
// own background, then the store's price and a buy area once the store
// answered. A store that does not know the product still gets the buy area;
// a store that never answers shows neither. After the store flow the doors
// come back from the fetched state.
class ClassicPlusFeature : public PlusFeatureOverlay {
public:
    static constexpr double kBuyWidth = 130, kBuyHeight = 70;

    ClassicPlusFeature(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    void tweenIn() override { CalendarSubView::tweenIn(); }

    const std::shared_ptr<engine::Group>& buyArea() const { return buyArea_; }

protected:
    void addPriceButton() override;
    void afterPurchase() override;

private:
    double width_ = 0, height_ = 0;
    std::shared_ptr<engine::Group> buyArea_;
};

std::shared_ptr<CalendarSubView> makeClassicPlusFeature(std::weak_ptr<CalendarHost> main,
                                                        const nlohmann::json& params);

}  // namespace dbc
