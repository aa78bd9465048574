/*
 * Builds the help page through the base's own make, adding no content or logic here.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/help/theme/HelpOverlayClass.h"

namespace dbc {

std::shared_ptr<CalendarSubView> makeHelpContent(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<HelpContent>(std::move(main), params);
}

}  // namespace dbc
