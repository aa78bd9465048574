/*
 * Tells the player that no numbers are held and counts down to the next daily one. The due time is
 * read once, when the overlay opens, and a timer redraws the clock from it each second; reaching
 * it closes nothing, only the button does.
 */
#include "engine/display/Group.h"
#include "src/manager/dataManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/personal-jackpots/PJPManager.h"
#include "src/view/personal-jackpots/overlays/notices.h"
#include "src/view/personal-jackpots/ui/ScreenKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TimeKit.h"

using kit::S_;

namespace {
constexpr double kNoNumbersWidth = 420, kNoNumbersHeight = 280;
constexpr std::int64_t kTickMs = 1000;
}  // namespace

void PJPNoNumbersOverlay::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    soundManager->playSFX("alert_warn");
    auto* group = content().get();
    kit::_newImg(group, "personaljackpots/welcome_back/bg");
    pjpscreen::header(group, kNoNumbersWidth)->setY(-kNoNumbersHeight / 2);
    pjpscreen::text(group, S_("pjp.no_numbers"), 18, -60);
    pjpscreen::text(group, S_("pjp.time_left_next_lucky_num"), 13, -20);
    // 0 stands for no record. The tick below keeps this copy, so a record loaded later does not
    // move the clock.
    const std::int64_t due = PJPManager->data ? PJPManager->data->nextDailyNumberTime : 0;
    // Filled at once, so the clock is not blank until the first tick.
    auto clock = pjpscreen::text(group, kit::Utils::timestampToClock(due), 24, 20);
    clock->group()->setName("pjp.no-numbers.clock");
    // The tween group holds the text for the timer and drops both at destroy.
    tweenGroup()->timer(kTickMs, [clock, due] { clock->setText(kit::Utils::timestampToClock(due)); }, 0);
    kit::Anim::bounce(content(), 2);
    auto ok = pjpscreen::ctaButton(group, tweenGroup(), S_("pjp.ok"), [this] { close(); });
    ok.view->setY(85);
    ok.view->setName("pjp.no-numbers.ok");
}
