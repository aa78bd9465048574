/*
 * Adapts the spring prizes page to the older themes. The look is worked out from theme and server
 * time before the base class is built, since the base constructor takes it as an argument; the
 * headline is then drawn on top of the finished page for the two themes that have one.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/prizes/theme/ClassicPrizes.h"

#include <nlohmann/json.hpp>

#include "engine/core/TimeFormat.h"
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar/components/HeadlineColour.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr int kYearEndFrom = 20181224;
constexpr double kPictureBelow = 15;

std::string runningTheme() {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getTheme() : std::string();
}

std::int64_t serverNow() { return dataManager.exists() ? dataManager->getServerTime() : 0; }

}  // namespace

// Static because it runs in the initializer list, before there is an object. Themes other than
// xmas18 get only the picture offset, whatever the time.
PrizesLook ClassicPrizes::lookOf(const std::string& theme, std::int64_t serverTime) {
    PrizesLook look;
    look.pictureY = kPictureBelow;
    if (theme != "xmas18") return look;
    const auto day = engine::toLocalTime(serverTime);
    // Year, month and day form one number that sorts by date: 23 December 2018 gives 20181223 and
    // stays below the limit, the 24th gives 20181224 and meets it, and January 2019 gives
    // 201901xx, still above. A server time of 0 falls around 1970 and gets no suffix.
    if (day.year * 10000 + day.month * 100 + day.day >= kYearEndFrom) look.folderSuffix = "_endyear";
    look.arrivalSound = "multi_bling";
    return look;
}

ClassicPrizes::ClassicPrizes(std::weak_ptr<CalendarHost> main, const nlohmann::json& params)
    : PrizesOverlay(std::move(main), params, lookOf(runningTheme(), serverNow())) {
    drawHeadline(runningTheme());
}

void ClassicPrizes::drawHeadline(const std::string& theme) {
    if (theme != "summer19" && theme != "xmas18") return;
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    auto headline = kit::_newGrp(view());
    headline->setName("calendar.prizes.headline");
    kit::TextOption title{.text = calendar->getLocaText("prizes"), .size = 22};
    title.maxWidth = 170;
    // A theme without a headline colour keeps the text option's default.
    if (auto colour = themeHeadlineColour()) title.color = *colour;
    const auto shadow = calendar->getThemeValue("headlineShadowColor");
    if (shadow.is_string()) title.shadowColor = shadow.get<std::string>();
    if (theme == "summer19") {
        headline->setY(-kit::_screenCenterY() + 22);
        title.font = FontManager().airline();
        title.shadowSizeY = 2;
        title.glowColor = "000000";
    } else {
        // The banner sits 30 below the top edge and the title 8 higher inside the group, so the
        // text ends up at 22, level with summer19's. The banner goes in first to lie behind the
        // text.
        headline->setY(-kit::_screenCenterY() + 30);
        title.font = calendar->getThemeFont();
        kit::_newImg(headline, themeImage("headline_banner"));
        title.y = -8;
    }
    kit::Utils::createTextOption(headline.get(), title);
}

std::shared_ptr<CalendarSubView> makeClassicPrizes(std::weak_ptr<CalendarHost> main, const nlohmann::json& params) {
    return CalendarSubView::make<ClassicPrizes>(std::move(main), params);
}

}  // namespace dbc
