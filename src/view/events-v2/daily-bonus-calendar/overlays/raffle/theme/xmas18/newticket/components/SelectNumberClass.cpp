/*
 * Draws one tappable number field and its cross, which appears in two strokes. A tap does not mark
 * the field: it passes the number to onSelect, and the owner decides and answers through
 * selected(). The field therefore keeps no selection of its own beyond which strokes are visible.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/raffle/theme/xmas18/newticket/components/SelectNumberClass.h"

#include <iterator>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace dbc::classic {

namespace {

constexpr const char* kMarkSounds[] = {"mark1", "mark2", "mark3", "mark"};

}  // namespace

RaffleNumber::RaffleNumber(std::shared_ptr<TweenGroup> tweenGroup, int number, std::function<void(int)> onSelect)
    : tweenGroup_(std::move(tweenGroup)) {
    auto content = kit::_newGrp();
    bg_ = kit::_newImg(content, themeImage("lotterie/lottery_bet/bet_field"));
    kit::TextOption text{.text = std::to_string(number), .size = 12, .font = FontManager().bold(), .color = "4b2e00"};
    kit::Utils::createTextOption(content.get(), text);
    selected1_ = kit::_newImg(content, themeImage("lotterie/lottery_bet/x1"));
    selected2_ = kit::_newImg(content, themeImage("lotterie/lottery_bet/x2"));
    selected1_->setVisible(false);
    selected2_->setVisible(false);
    // The number is copied into the callback, so one handler can serve all fields and tell them
    // apart.
    auto button = kit::Interface::createTouchButton(nullptr, content, [onSelect = std::move(onSelect), number] {
        if (onSelect) onSelect(number);
    });
    view_ = button.view;
    touch_ = button.button;
    view_->setName("raffle.sheet.field." + std::to_string(number));
}

RaffleNumber::~RaffleNumber() {
    if (touch_) touch_->destroy();
    view_->removeSelf();
}

// The first stroke stands for the mark, as the second shows up later.
bool RaffleNumber::numberMarked() const { return selected1_->isVisible(); }

// Marking plays a sound and bounces the stroke each time, even on a field already marked; clearing
// is immediate and silent.
void RaffleNumber::selected(bool flag) {
    tweenGroup_->cancel(selected2_);
    if (!flag) {
        selected1_->setVisible(false);
        selected2_->setVisible(false);
        return;
    }
    if (auto* calendar = runningCalendar()) {
        const auto pick = engine::runtime().random().integer(static_cast<std::int64_t>(std::size(kMarkSounds)));
        // The draw counts from 1, so 1 plays "mark1" and 4 plays "mark".
        calendar->playSound(kMarkSounds[pick - 1]);
    }
    selected1_->setVisible(true);
    kit::Anim::bounce(selected1_);
    // The timer holds the stroke weakly, so it neither keeps the picture alive nor touches it once
    // it is gone.
    std::weak_ptr<engine::DisplayObject> second = selected2_;
    tweenGroup_->timer(kSecondStrokeMs, [second] {
        if (auto shown = second.lock()) {
            shown->setVisible(true);
            kit::Anim::bounce(shown);
        }
    });
}

}  // namespace dbc::classic
