#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {

class CalendarButton;

// The calendar's three-step introduction: halloween19 draws the steps as one
// picture with three tilted texts and pops in at once; summer19 and xmas18
// pop three boxes in at 50, 200 and 350 ms under a written title. Its
// "understood" stores the first start of "calendar" and shows the calendar.
class ClassicCalendarInfo : public CalendarSubView {
public:
    static constexpr std::int64_t kButtonAfterMs = 400;
    static constexpr std::int64_t kBoxDelaysMs[] = {50, 200, 350};

    ClassicCalendarInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~ClassicCalendarInfo() override;
    void tweenIn() override {}
    void destroy() override;

    void understood();
    const std::shared_ptr<engine::Group>& button() const { return buttonView_; }
    const std::shared_ptr<engine::Group>& pageBox(std::size_t index) const;

private:
    void drawHalloween();
    void drawBoxes();
    std::shared_ptr<engine::Group> createBox(const std::string& desc, const std::string& imgSlug);

    std::shared_ptr<CalendarButton> button_;
    std::shared_ptr<engine::Group> buttonView_, boxes_[3];
};

std::shared_ptr<CalendarSubView> makeClassicCalendarInfo(std::weak_ptr<CalendarHost> main,
                                                         const nlohmann::json& params);

}  // namespace dbc
