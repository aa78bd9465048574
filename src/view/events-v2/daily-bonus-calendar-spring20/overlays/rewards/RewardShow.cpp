/*
 * Draws a reward as a picture with two text lines, plays its entrance and keeps the picture's
 * corners moving. makeRewardShow() first normalises the record with shownReward(), because both
 * the picture choice and the reward icon's texts read that copy. wobbleCorners() then runs one
 * out-and-back cycle and schedules itself again through the tween group, for as long as group and
 * picture live. Closing the calendar is separate and sends its heartbeat by one of two routes.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/rewards/RewardShow.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Property.h"
#include "engine/transition/Easing.h"
#include "src/manager/connectionManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/ContentClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/OverlayClass.h"
#include "src/view/ui/components/RewardIcon.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

namespace dbc {

namespace {

using engine::Prop;

// The amount line stands clear under the reward's name.
constexpr double kTextGap = 27;

// Offsets per corner from its resting place, so eight zeros give the undistorted picture.
std::vector<std::pair<Prop, double>> corners(double x1, double y1, double x2, double y2, double x3, double y3,
                                             double x4, double y4) {
    return {{Prop::CornerX1, x1}, {Prop::CornerY1, y1}, {Prop::CornerX2, x2}, {Prop::CornerY2, y2},
            {Prop::CornerX3, x3}, {Prop::CornerY3, y3}, {Prop::CornerX4, x4}, {Prop::CornerY4, y4}};
}

std::shared_ptr<kit::TextObject> line(engine::Group& parent, const std::string& text, double size, double y) {
    kit::TextOption option;
    option.text = text;
    const auto* calendar = runningCalendar();
    if (calendar) option.font = calendar->getThemeFont();
    option.size = size;
    option.y = y;
    option.maxWidth = 300;
    option.color = "FFFFFF";
    option.shadowColor = "000000";
    return kit::Utils::createTextOption(&parent, option);
}

}  // namespace

std::string shownAmount(const std::string& amountText) { return kit::Utils::formatAmountText(amountText); }

// Takes the record by value, so the caller's JSON stays unchanged: {"amount": 50} comes back with
// "value" 50 as well, and an existing "value" is overwritten.
nlohmann::json shownReward(nlohmann::json reward) {
    if (reward.is_object() && reward.contains("amount")) reward["value"] = reward["amount"];
    return reward;
}

RewardShow makeRewardShow(const std::shared_ptr<TweenGroup>& tweenGroup, const nlohmann::json& reward,
                          double textsY) {
    RewardShow show;
    const nlohmann::json shown = shownReward(reward);
    show.view = kit::_newGrp();
    show.picturePath = rewardPicture(shown);
    show.picture = kit::_newImg(show.view, show.picturePath);
    kit::Anim::prepareBrightness(*show.picture);
    const auto texts = uiRewardIcon::newRewardIcon(shown, true);
    show.title = texts.title;
    // The grouped amount is stored and drawn from the same string, so the returned record matches
    // the screen.
    show.subtitle = shownAmount(texts.subtitle);
    auto title = line(*show.view, texts.title, 18, textsY);
    auto subtitle = line(*show.view, show.subtitle, 22, textsY + kTextGap);
    kit::Anim::bounce(show.picture, 1);
    kit::Anim::flash(show.picture);
    // Delays of 100 and 150 ms let the picture start first, then the title, then the amount.
    kit::Anim::bounce(title->group(), 0.8, 100);
    kit::Anim::bounce(subtitle->group(), 0.8, 150);
    // An empty path means the placeholder is shown, which stays still, as chips do.
    show.wobbles = !show.picturePath.empty() && rewardTypeLower(shown) != "chips";
    if (show.wobbles) wobbleCorners(tweenGroup, show.picture);
    return show;
}

void wobbleCorners(const std::shared_ptr<TweenGroup>& tweenGroup,
                   const std::shared_ptr<engine::DisplayObject>& picture) {
    if (!tweenGroup || !picture) return;
    // Each half draws its own duration. With out = 900 and back = 850 the return starts at 900 ms
    // and the next cycle at 1750 ms.
    const auto out = kit::_random(800, 1000);
    const auto back = kit::_random(800, 1000);
    // A random value of 0.5 gives m = 1, which moves the first corner by (-6, -4); new values each
    // cycle keep the motion from looking mechanical.
    const double m = 0.7 + 0.6 * kit::_random();
    tweenGroup->to(picture, {.more = corners(-6 * m, -4 * m, 4 * m, 6 * m, 6 * m, -4 * m, -4 * m, -6 * m),
                             .timeMs = out,
                             .easing = engine::easing::inOutQuad});
    // Delayed by the outward time, so the two tweens on the same corner properties follow each
    // other instead of competing.
    tweenGroup->to(picture, {.more = corners(0, 0, 0, 0, 0, 0, 0, 0),
                             .timeMs = back,
                             .delayMs = out,
                             .easing = engine::easing::inOutQuad});
    // The group owns the loop: cancelling it, or removing the picture, ends it.
    std::weak_ptr<TweenGroup> weakGroup = tweenGroup;
    // Weak references keep the pending timer from prolonging the life of the picture or of the
    // group that holds the timer.
    std::weak_ptr<engine::DisplayObject> weakPicture = picture;
    tweenGroup->timer(out + back, [weakGroup, weakPicture] {
        auto group = weakGroup.lock();
        auto image = weakPicture.lock();
        if (group && image && !image->isRemoved()) wobbleCorners(group, image);
    });
}

void closeCalendarWithHeartbeat(const std::weak_ptr<CalendarHost>& calendar) {
    const auto open = calendar.lock();
    // Testing `open` first matters: with an expired calendar and another kind of overlay on
    // screen, both pointers would be null and compare equal.
    const bool onTop = open && uiManager.exists() &&
                       dynamic_cast<CalendarHost*>(uiManager->getCurrentOverlay().get()) == open.get();
    // The calendar's own close sends the heartbeat; one more would repeat it.
    if (onTop) return uiManager->hideOverlay();
    if (connectionManager.exists()) connectionManager->makeHeartbeat();
}

}  // namespace dbc
