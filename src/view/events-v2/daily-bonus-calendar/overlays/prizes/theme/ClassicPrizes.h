#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/prizes/theme/PrizesOverlayClass.h"

namespace dbc {

// The prizes page of the first generation: the spring page with a headline
// per theme; xmas18 shows the year-end prizes from the 24th of December on
// and rings once its picture has arrived.
class ClassicPrizes : public PrizesOverlay {
public:
    ClassicPrizes(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

    // The look of a theme on a server moment (seconds, read in the device's zone).
    static PrizesLook lookOf(const std::string& theme, std::int64_t serverTime);

private:
    void drawHeadline(const std::string& theme);
};

std::shared_ptr<CalendarSubView> makeClassicPrizes(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
