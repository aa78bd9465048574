/*
 * Lays out a plate, an icon and a count label around a common origin and wraps them in one touch
 * button. The caller gets the label and button back to update and destroy; nothing here follows
 * the wallet's value.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/WalletCounter.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

constexpr double kInset = 5;

}  // namespace

WalletCounter makeWalletCounter(const std::string& background, const std::string& icon, double iconScale,
                                double labelWidth, std::function<void()> onTap) {
    auto content = kit::_newGrp();
    auto plate = kit::_newImg(content, themeImage(background));
    auto sign = kit::_newImg(content, themeImage(icon));
    sign->setScale(iconScale, iconScale);
    // The sign at the plate's left end, the count centred in the rest, so
    // neither covers the other.
    const double half = plate->width() / 2, signWidth = sign->width() * iconScale;
    // With a plate 100 wide and an icon 20 wide at scale 1.2, the icon takes 24 and is centred at
    // -33. The text then runs from -16 to 45, so the label is centred at 14.5 with 61 available; a
    // labelWidth of 30 keeps it at 30.
    sign->setX(-half + kInset + signWidth / 2);
    const double textLeft = -half + 2 * kInset + signWidth, textRight = half - kInset;
    kit::TextOption text;
    text.text = "000";
    const auto* calendar = runningCalendar();
    text.font = calendar ? calendar->getThemeFont() : text.font;
    text.size = 15;
    text.x = (textLeft + textRight) / 2;
    text.maxWidth = std::min(labelWidth, textRight - textLeft);
    WalletCounter counter;
    counter.label = kit::Utils::createTextOption(content.get(), text);
    auto button = kit::Interface::createTouchButton(nullptr, content, std::move(onTap));
    counter.view = button.view;
    counter.touch = button.button;
    return counter;
}

}  // namespace dbc
