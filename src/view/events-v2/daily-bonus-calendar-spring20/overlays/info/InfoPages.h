#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/Forward.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"

namespace dbc {

// The calendar's how-it-works pages: three pages of three panels, turned by
// arrows or a swipe. The calendar, raffle and cookie members differ only in
// their first page and whether closing keeps the sounds playing.
class InfoPages : public CalendarSubView {
public:
    static constexpr int kPages = 3;
    static constexpr const char* kSwipeTimer = "howToSwipe";

    InfoPages(std::weak_ptr<CalendarHost> main, const nlohmann::json& params, int firstPage, bool keepSounds);

    // Nothing beyond the last page or for the page shown.
    void showPage(int page);

    int page() const { return page_; }
    const std::shared_ptr<engine::Group>& pageView() const { return pageView_; }
    // Named parts of the page (tests): "arrowLeft", "arrowRight", "badge",
    // "swipe", "dot1".."dot3" (highlighted: visible "dotTop<n>").
    std::shared_ptr<engine::DisplayObject> pagePart(const std::string& name) const;
    const std::shared_ptr<engine::DisplayObject>& darkener() const { return darkener_; }

private:
    void addArrow(bool left);
    void addSwipeArea();

    int page_ = 0;
    bool keepSounds_ = false;
    std::shared_ptr<engine::DisplayObject> darkener_, background_;
    std::shared_ptr<engine::Group> pageView_;
};

std::shared_ptr<CalendarSubView> makeCalendarInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeRaffleInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);
std::shared_ptr<CalendarSubView> makeCookieInfo(std::weak_ptr<CalendarHost> main, const nlohmann::json& params);

}  // namespace dbc
