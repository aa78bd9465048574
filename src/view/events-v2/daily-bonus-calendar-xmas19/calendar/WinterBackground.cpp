#include "src/view/events-v2/daily-bonus-calendar-xmas19/calendar/WinterBackground.h"

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/SnowFlakesClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/meteor.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

Background::Look winterLook() {
    Background::Look look;
    look.hillTiles = WinterBackground::kHills;
    look.skyAboveTop = 0;
    return look;
}

}  // namespace

WinterBackground::WinterBackground(std::shared_ptr<TweenGroup> tweenGroup, double)
    : Background(std::move(tweenGroup), winterLook()) {
    // The timers run in the view's tween group, which ends them with it.
    std::weak_ptr<engine::Group> shown = view();
    snowTimer_ = this->tweenGroup()->timer(kSnowMs, [this, shown] {
        if (auto v = shown.lock(); v && !v->isRemoved()) snowFlakes().makeSnow(mainlayerX());
    }, 0);
    starTimer_ = this->tweenGroup()->timer(kStarMs, [this, shown] {
        if (auto v = shown.lock(); v && !v->isRemoved()) maybeStar();
    }, 0);
}

WinterBackground::~WinterBackground() {
    tweenGroup()->stopTimer(snowTimer_);
    tweenGroup()->stopTimer(starTimer_);
}

void WinterBackground::maybeStar() {
    auto& random = engine::runtime().random();
    if (random.fraction() >= kStarChance) return;
    // The first slot that can act takes the star: a finished one flies
    // again, an empty one gets a new one; flying stars are passed over.
    for (auto& slot : stars_) {
        if (slot && !slot->available()) continue;
        const double top = -kit::_screenCenterY();
        const double x = static_cast<double>(random.integer(0, static_cast<std::int64_t>(2 * kit::_screenCenterX())));
        if (slot) {
            slot->setPos(x, top);
        } else {
            const auto make = calendarModules().find<modules::MeteorMake>("components.meteor");
            if (!make) return;
            slot = make(getLayer0().get(), tweenGroup());
            slot->setPos(x, top + 50);
        }
        slot->start();
        return;
    }
}

}  // namespace dbc
