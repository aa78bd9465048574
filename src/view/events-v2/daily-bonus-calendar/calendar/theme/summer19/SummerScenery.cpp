/*
 * Builds a backdrop whose sea and cloud layers follow the scroll by different shares, which gives
 * depth, while each boat lane restarts itself when its tween ends. It also builds the gift field,
 * whose shake sets its own next timer until the field's view is gone.
 */
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/summer19/SummerScenery.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/CalendarClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

constexpr double kCloudsApart = 672;
// Scrolling by 100 moves the clouds by 10 but the sea by only 2.8, so the sea looks farther away.
constexpr double kCloudFollow = 0.1, kSeaFollow = 0.028;

// The wait comes before every crossing, not just the first, because sail() reads the lane afresh
// each time.
struct Lane {
    double fromX, fromY, toX, toY;
    std::int64_t waitMs, sailMs;
    bool mirrored;
};
// Both lanes take 50 s per round, 0 + 50 and 10 + 40, so the second boat stays 10 s behind.
constexpr Lane kLanes[] = {{0, 100, 900, -200, 0, 50000, true}, {1200, 200, 200, -200, 10000, 40000, false}};

}  // namespace

SummerBackground::SummerBackground(std::shared_ptr<TweenGroup> tweenGroup, double)
    : Background(std::move(tweenGroup), Undrawn{}) {
    if (auto* calendar = runningCalendar()) {
        calendar->playSound("jingle_zum_start_der_karte");
        calendar->playSound("ocean_loop_nach_start_jingle", kLoopAfterMs);
    }
    sea_ = layer(0);
    clouds_ = layer(1);
    seaPicture_ = kit::_newImg(sea_, themeImage("background/main_bg"));
    // With the anchor at the left edge, the sea layer's x is the picture's left edge, which
    // setScrollPosition() relies on.
    seaPicture_->setAnchorX(0);
    for (int i = 0; i < 3; ++i) {
        kit::_newImg(clouds_, themeImage("background/main_bg_clouds"))->setX(-336 + kCloudsApart * i);
    }
    sail(1);
    sail(2);
    // Comes last because it uses both layers and the sea picture's width.
    setScrollPosition(0);
}

// Replaces the lane's boat with a new one, the rarer picture in about one of ten crossings. The
// lane must be 1 or 2, as it indexes the table from 1.
void SummerBackground::sail(int lane) {
    const auto& way = kLanes[lane - 1];
    auto& boat = lane == 1 ? boat1_ : boat2_;
    if (boat) boat->removeSelf();
    const bool rare = engine::runtime().random().fraction() < 0.1;
    boat = kit::_newImg(sea_, themeImage(rare ? "background/main_bg_boat2" : "background/main_bg_boat"));
    boat->setPosition(way.fromX, way.fromY);
    if (way.mirrored) boat->setXScale(-1);
    tweenGroup()->to(boat, {.x = way.toX,
                            .y = way.toY,
                            .timeMs = way.sailMs,
                            .delayMs = way.waitMs,
                            .onComplete = [this, lane](engine::DisplayObject&) { sail(lane); }});
}

void SummerBackground::setScrollPosition(double x) {
    const double cx = kit::_screenCenterX();
    clouds_->setX(kCloudFollow * x + cx);
    // A positive x pins the left edge at -cx. With cx 240 and a picture 600 wide, x = -1000 gives
    // -268, while x = -5000 would give -380 and is held at -360.
    double sea = x > 0 ? -cx : kSeaFollow * x - cx;
    // The sea's right edge never enters the screen.
    sea = std::max(sea, -seaPicture_->width() + cx);
    sea_->setX(sea);
}

std::unique_ptr<StripField> makeSummerGiftField(Calendar& owner) {
    return makeThemeGiftField(owner, {30, -70}, "calendar/door_badge_lock");
}

std::unique_ptr<StripField> makeThemeGiftField(Calendar& owner, std::pair<double, double> giftAt,
                                               const std::string& lockPicture) {
    auto field = std::make_unique<StripField>(owner, "GiftField", "calendar.giftfield");
    auto gift = kit::_newImg(field->face(), themeImage("calendar/calendar_gift"));
    gift->setPosition(giftAt.first, giftAt.second);
    const auto* calendar = runningCalendar();
    // Without a running calendar the doors count as not all bought, so the lock is drawn.
    const bool allBought = calendar && calendar->allFieldsUnlocked();
    std::shared_ptr<engine::DisplayObject> lock;
    if (!allBought) lock = kit::_newImg(field->face(), themeImage(lockPicture));
    std::weak_ptr<engine::Group> view = field->view();
    auto tweens = owner.tweenGroup();
    auto shake = std::make_shared<std::function<void()>>();
    // The function refers to itself weakly, since a strong reference would form a cycle that is
    // never freed.
    std::weak_ptr<std::function<void()>> again = shake;
    *shake = [view, gift, lock, tweens, again] {
        const auto shown = view.lock();
        // Returning without a new timer ends the chain once the view is gone.
        if (!shown || shown->isRemoved()) return;
        // A field that is partly faded skips the shake but keeps its timer going.
        if (shown->alpha() == 1) {
            if (lock) {
                kit::Anim::rotaShake(lock);
            } else {
                kit::Anim::rotaShake(gift);
                kit::Anim::flash(gift, 0.3);
            }
        }
        if (auto next = again.lock()) tweens->timer(lock ? kit::_random(3000, 8000) : kit::_random(3000, 5000), *next);
    };
    tweens->timer(lock ? kit::_random(3000, 8000) : kit::_random(3000, 5000), *shake);
    // The timer gets a copy of the function, so this capture is what keeps the weak reference
    // alive. Without it the shake would run once and stop.
    field->view()->addFinalizeListener([shake] {});
    return field;
}

}  // namespace dbc
