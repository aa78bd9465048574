/*
 * Draws one ticket that is still in the live draw, in one of three layouts picked by the theme
 * name. The constructor does all the work: it reads the ticket's values and the matches so far,
 * picks a background, then lays the values out in a row around the centre. Symbols and marks go
 * through picture(), which also notes their names, while written numbers are noted in numbers_.
 * Nothing is updated afterwards, so a ticket with new matches needs a new object.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/video/components/ActiveDrawnTicketClass.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/rafflelist/RaffleListClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc::classic {

namespace {

// Digits as far apart and as large as on a decided ticket below (its row
// drawn at 0.8), so the rows of the list line up.
constexpr double kTicketSymbolStep = 37, kDigitStep = 16, kNumberStep = 21;
// A Christmas number's mark stands over it inside the 30 high plate, clear
// of the plate's top rim, the number in the lower half.
constexpr double kMarkAbove = 7, kMarkScale = 0.5, kMarkedNumberY = 5;

// Compares as JSON, so the number 7 and the text "7" do not match. Matches that are not an array
// count as no match.
bool inMatches(const nlohmann::json& value, const nlohmann::json& matches) {
    return matches.is_array() && std::find(matches.begin(), matches.end(), value) != matches.end();
}

}  // namespace

ActiveDrawnTicket::ActiveDrawnTicket(const std::shared_ptr<TweenGroup>& tweenGroup, const std::string& theme,
                                     const Raffle& ticket, std::function<void()> onTouch)
    : tweenGroup_(tweenGroup), content_(kit::_newGrp()) {
    // Both config and matches must be set on the ticket, as they are dereferenced here without a
    // check.
    const auto& values = *ticket.config;
    const auto& matches = *ticket.matches;
    const std::size_t wanted = theme == "summer19" ? 5 : theme == "xmas18" ? 6 : 4;
    // Values beyond the theme's count are ignored, and a config that is not an array leaves just
    // the background.
    const std::size_t count = values.is_array() ? std::min(values.size(), wanted) : 0;
    if (theme == "halloween19") {
        background_ = "lottery_main/ticket_active";
    } else {
        bool hit = false;
        // The theme test sits in the loop condition, so under xmas18 hit stays false and the plain
        // background is used.
        for (std::size_t i = 0; i < count && theme == "summer19"; ++i) hit = hit || inMatches(values[i], matches);
        background_ = hit ? "lottery_video_raffle/ticket_active_small_win" : "lottery_video_raffle/ticket_active_small";
    }
    auto bg = kit::_newImg(content_, themeImage("lotterie/" + background_));
    const double step = theme == "halloween19" ? kTicketSymbolStep : theme == "summer19" ? kDigitStep : kNumberStep;
    // The row is centred for the full count, not for the values present. Five summer19 digits
    // start at -16 * 4 / 2 = -32 and end at 32; a missing value leaves its gap on the right.
    const double first = -step * (static_cast<double>(wanted) - 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = first + step * static_cast<double>(i);
        const auto value = ticketValue(values[i]);
        if (theme == "halloween19") {
            if (!value || *value < 0 || *value > 8) {
                engine::log::info("dbc: a live ticket's symbol outside 0 to 8 is left out");
                continue;
            }
            // Values count from 0 but the pictures from 1, so value 8 shows symbol_9. A skipped
            // value leaves its place empty, because x depends on i.
            picture("raffle_ticket_symbols/symbol_" + std::to_string(*value + 1), x, 0);
            continue;
        }
        // An unreadable value becomes an empty text and is still stored, which keeps numbers_ in
        // step with the ticket's values.
        const std::string text = value ? std::to_string(*value) : std::string();
        numbers_.push_back(text);
        kit::TextOption number{.text = text, .size = theme == "summer19" ? 16.0 : 11.0, .font = FontManager().bold(),
                               .color = "000000", .x = x, .y = theme == "xmas18" ? kMarkedNumberY : 0.0};
        number.shadowColor = "FFFFFF";
        kit::Utils::createTextOption(content_.get(), number);
        if (theme == "xmas18") {
            picture(inMatches(values[i], matches) ? "lottery_main/ico_check" : "lottery_main/ico_x", x, -kMarkAbove)
                ->setScale(kMarkScale, kMarkScale);
        }
    }
    if (theme == "summer19") {
        // The hit is read back from the background's name, so renaming that picture would also
        // change the mark.
        const bool hit = background_.ends_with("_win");
        auto mark = picture(hit ? "lottery_main/ico_check" : "lottery_main/ico_x", 0, 0);
        // Puts the mark's right edge 4 inside the background's: widths of 200 and 20 give x = 100
        // - 10 - 4 = 86.
        mark->setX(bg->width() / 2 - mark->width() / 2 - 4);
    }
    if (!onTouch) {
        view_ = content_;
        return;
    }
    auto button = kit::Interface::createTouchButton(nullptr, content_, std::move(onTouch));
    view_ = button.view;
    touch_ = button.button;
}

ActiveDrawnTicket::~ActiveDrawnTicket() {
    // touch_ is set just for tickets built with onTouch.
    if (touch_) touch_->destroy();
}

std::shared_ptr<engine::DisplayObject> ActiveDrawnTicket::picture(const std::string& name, double x, double y) {
    // The name is stored without the "lotterie/" prefix that the image lookup adds.
    pictures_.push_back(name);
    auto shown = kit::_newImg(content_, themeImage("lotterie/" + name));
    shown->setPosition(x, y);
    return shown;
}

}  // namespace dbc::classic
