#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {

// The help page: the base's empty view, which swallows touches.
class HelpContent : public CalendarSubView {
public:
    using CalendarSubView::CalendarSubView;
    void tweenIn() override {}
};

std::shared_ptr<CalendarSubView> makeHelpContent(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
