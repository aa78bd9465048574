#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {

class FAQScrollList;

// The calendar's questions and answers as boxes that open and close, one
// member per theme: halloween19 has no help entry and shows an empty page
// that swallows touches; summer19 lists five entries, xmas18 nine. Its close
// button closes the whole calendar, not only this page.
class ClassicHelp : public CalendarSubView {
public:
    ClassicHelp(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
    ~ClassicHelp() override;
    void tweenIn() override {}
    void destroy() override;

    // The entries handed to the list: {name, conText, convis}, the first open.
    static nlohmann::json entries(int count);
    FAQScrollList* list() const { return list_.get(); }

private:
    std::unique_ptr<FAQScrollList> list_;
};

std::shared_ptr<CalendarSubView> makeClassicHelp(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
