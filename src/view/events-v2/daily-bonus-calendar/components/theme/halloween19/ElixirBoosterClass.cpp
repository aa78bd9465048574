#include "src/view/events-v2/daily-bonus-calendar/components/theme/halloween19/ElixirBoosterClass.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc {

ElixirBoosterClass::ElixirBoosterClass(std::weak_ptr<CalendarHost> parent) {
    const auto host = parent.lock();
    tweenGroup_ = host ? host->tweenGroup() : TweenGroup::create();
    auto content = kit::_newGrp();
    kit::_newImg(content, themeImage("elexier-booster-btn"))->setY(24);
    kit::TextOption text;
    const auto* calendar = runningCalendar();
    text.font = calendar ? calendar->getThemeFont() : text.font;
    text.size = 10;
    text.color = "000000";
    text.x = 12;
    text.y = 29;
    text.maxAreaWidth = 50;
    // The other themes borrow this button; their label fills more of the
    // room beside the flask, so it reads as the button's word, not a note.
    if (calendar && calendar->getTheme() != "halloween19") {
        text.size = 12;
        text.maxAreaWidth = 62;
        // Its two lines stand in the plate's middle (24 below the origin).
        text.y = 25;
    }
    label_ = kit::Utils::createTextOption(content.get(), text);
    auto button = kit::Interface::createTouchButton(nullptr, content, [parent] {
        if (auto owner = parent.lock()) owner->showOverlay("jokertoelixir", {{"day", 1}});
    });
    view_ = button.view;
    view_->setName("calendar.booster");
    touch_ = button.button;
    updateLabel();
    std::weak_ptr<engine::Group> weak = view_;
    tweenGroup_->timerId(
        kTimer, 1000,
        [this, weak] {
            // The button removes its view when it goes: a live view means a live button.
            if (auto view = weak.lock(); view && !view->isRemoved()) updateLabel();
        },
        0);
}

ElixirBoosterClass::~ElixirBoosterClass() {
    tweenGroup_->stopIdTimer(kTimer);
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

void ElixirBoosterClass::updateLabel() {
    const auto* calendar = runningCalendar();
    if (!calendar) return;
    const auto left = calendar->getActiveBoosterInfo();
    label_->setText(left ? calendar->getLocaText("booster_time", {{"minutes", *left / 60}, {"seconds", *left % 60}})
                         : calendar->getLocaText("get_booster"));
}

}  // namespace dbc
