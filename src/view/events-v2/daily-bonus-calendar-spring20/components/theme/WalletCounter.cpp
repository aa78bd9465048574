#include "src/view/events-v2/daily-bonus-calendar-spring20/components/theme/WalletCounter.h"

#include "engine/display/Group.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace dbc {

WalletCounter makeWalletCounter(const std::string& background, const std::string& icon, double iconScale,
                                double labelWidth, std::function<void()> onTap) {
    auto content = kit::_newGrp();
    kit::_newImg(content, themeImage(background));
    kit::_newImg(content, themeImage(icon))->setScale(iconScale, iconScale);
    kit::TextOption text;
    text.text = "000";
    const auto* calendar = runningCalendar();
    text.font = calendar ? calendar->getThemeFont() : text.font;
    text.size = 15;
    text.maxWidth = labelWidth;
    WalletCounter counter;
    counter.label = kit::Utils::createTextOption(content.get(), text);
    auto button = kit::Interface::createTouchButton(nullptr, content, std::move(onTap));
    counter.view = button.view;
    counter.touch = button.button;
    return counter;
}

}  // namespace dbc
