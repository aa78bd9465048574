/*
 * Shows the player's gem count and the time left in the game. update() takes both from the service
 * and stores the end as an absolute server time, so the one-second tick() needs only the server
 * clock to redraw the countdown.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/StatusBar.h"

#include <cmath>
#include <cstdint>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/rivozadiravi2-service.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace pacman {

namespace {
constexpr double kCounterX = 35, kIconX = -18, kTextX = 6, kTextSize = 11, kFlashAlpha = 0.6;
constexpr std::int64_t kFlashMs = 200, kTickMs = 1000;

double serverSeconds() { return static_cast<double>(dataManager->getServerTime()); }
}  // namespace

std::shared_ptr<StatusBar> StatusBar::create(const std::shared_ptr<TweenGroup>& parentTweens) {
    auto bar = std::make_shared<StatusBar>();
    bar->tweens_ = TWEEN->createSubTweenGroup(parentTweens);
    bar->view_ = kit::_newGrp();
    // Builds one icon-and-text counter and returns its text. The background is handed out only
    // when bg is given, as just the gem counter flashes.
    const auto counter = [&](double x, const char* icon, const char* start, std::shared_ptr<engine::DisplayObject>* bg) {
        auto group = kit::_newGrp(bar->view_);
        group->setX(x);
        auto background = kit::_newImg(group, asset("db_counter"));
        if (bg) *bg = background;
        kit::_newImg(group, asset(icon))->setX(kIconX);
        return kit::Utils::createTextOption(
            group.get(), {.text = start, .size = kTextSize, .font = UiBlockers::getBoldFont(), .x = kTextX});
    };
    bar->count_ = counter(-kCounterX, "db_ico_gem", "0", &bar->countBackground_);
    bar->time_ = counter(kCounterX, "db_ico_timer_small", "00:00", nullptr);
    // Comes before update(), whose first call may already flash this background.
    kit::Anim::prepareBrightness(*bar->countBackground_);
    bar->update();
    // The weak pointer keeps the repeating timer from holding the bar alive. Until its first tick
    // the clock reads "00:00".
    bar->tweens_->timer(kTickMs, [self = std::weak_ptr<StatusBar>(bar)] {
        if (auto me = self.lock()) me->tick();
    }, 0);
    return bar;
}

// The end time is refreshed even when the coins are unchanged or no user is found. shown_ starts
// empty, so a first count of 0 is still written and flashed.
void StatusBar::update() {
    gameEnd_ = serverSeconds() + Rivozadiravi2->getSecondsTillGameEnd();
    const auto user = Rivozadiravi2->getCurrentGameUser();
    if (!user || (shown_ && *shown_ == user->coins)) return;
    shown_ = user->coins;
    count_->setText(kit::Utils::formatNumber(user->coins));
    kit::Anim::flash(countBackground_, kFlashAlpha, kFlashMs);
}

// With the end at 1090.5 and the server at 1030, 60.5 seconds remain and the clock shows 60.
void StatusBar::tick() {
    time_->setText(kit::Utils::timeToClock(engine::json::wholeNumber(std::floor(gameEnd_ - serverSeconds()), 0, engine::json::range::kSeconds), true));
}

}  // namespace pacman
