/*
 * Makes the raffle boxes' texts in the running theme's font. raffleTitle only picks size and width
 * and hands over to raffleLine, which chooses the text kit's call by style.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/components/ClassicRaffleText.h"

#include "engine/display/Group.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "utils/kit/TextKit.h"

namespace dbc::classic {

namespace {

constexpr const char* kOutlineTop = "a161f3";
constexpr const char* kOutlineBottom = "422895";

}  // namespace

std::string raffleText(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

// The result has no parent yet; the caller inserts its group, as the ticket list does with its
// title.
std::shared_ptr<kit::TextObject> raffleLine(const std::string& text, TitleStyle style, double size, double maxWidth) {
    const auto* calendar = runningCalendar();
    kit::TextOption option{.text = text, .size = size, .color = "FFFFFF"};
    if (calendar) option.font = calendar->getThemeFont();
    option.maxWidth = maxWidth;
    if (style == TitleStyle::Outlined) {
        return kit::Utils::createBorderTextOption(option, kit::Utils::gradient(kOutlineTop, kOutlineBottom), "ffffff",
                                                  1, 1);
    }
    // The glow colour comes from the calendar's theme, so without a calendar this style falls
    // through to plain text.
    if (style == TitleStyle::Glow && calendar) {
        return kit::Utils::createGlowTextOption(option, "FFFFFF", calendar->edition().theme.glow());
    }
    return kit::Utils::createTextOption(nullptr, option);
}

std::shared_ptr<kit::TextObject> raffleTitle(const std::string& text, TitleStyle style, double boxWidth) {
    // A box 200 wide leaves 180 for an outlined title and 190 for the others.
    if (style == TitleStyle::Outlined) return raffleLine(text, style, 17, boxWidth - 20);
    return raffleLine(text, style, 16, boxWidth - 10);
}

}  // namespace dbc::classic
