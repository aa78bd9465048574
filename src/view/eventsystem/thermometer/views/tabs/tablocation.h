#pragma once

#include <cstddef>
#include <memory>

#include "src/view/eventsystem/thermometer/views/page.h"

namespace engine::widgets {
class ScrollView;
}

// The city choice for a postcode: one row per city (data: the location
// entries); a tap saves it behind the wait blocker and returns to the terms.
class ThermometerCityPage : public ThermometerPage {
public:
    void init(const std::string& pageId, ThermometerOverview& overview, const nlohmann::json& data) override;
    void destroy() override;
    void choose(std::size_t index);

private:
    ThermometerOverview* overview_ = nullptr;
    std::shared_ptr<nlohmann::json> entries_;
    std::shared_ptr<engine::widgets::ScrollView> list_;
    std::uint64_t showing_ = 0;
};
