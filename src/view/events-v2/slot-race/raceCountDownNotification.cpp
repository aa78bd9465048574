/*
 * Plays the start lights as a fixed timetable: building the banner draws all three lights and sets
 * every timer at once. Each step then changes only what is already drawn, apart from the start
 * call, which is created when the lights go dark. The query methods read the same lights and start
 * text, so they follow the timers and not the running fades.
 */
#include "src/view/events-v2/slot-race/raceCountDownNotification.h"

#include <string>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "utils/kit/TextKit.h"

namespace {
constexpr double kLightsY = 6, kOnAlpha = 0.7;
constexpr std::int64_t kFadeMs = 300;
}  // namespace

void RaceCountDownNotification::build(Banner& banner) {
    buildFrame(banner, "slotrace_event.race_start");
    start_.reset();
    for (int i = 0; i < 3; ++i) {
        auto& light = lights_[i];
        // Centres the row on the middle light: x is -54, 0 and 54.
        const double x = (i - 1) * kLightGap;
        light.off = packPicture(banner, "top_notification/top_light_off", x, kLightsY);
        light.on = packPicture(banner, "top_notification/top_light_on", x, kLightsY);
        light.on->setVisible(false);
        light.lit = false;
        light.digit = text(banner, {.text = std::to_string(3 - i), .size = 23, .font = UiBlockers::getItalicFont(),
                                    .x = x, .y = kLightsY});
        // Only the 3 shows at first; switchOn() reveals the 2 and the 1 in turn.
        light.digit->group()->setVisible(i == 0);
    }
    for (int i = 0; i < 3; ++i) {
        // The lights go on at 1000, 2000 and 3000 ms. The last one needs 300 ms to fade in, which
        // ends just as goDark() runs at 3300.
        later(banner, kStepMs * (i + 1), [this, i](Banner& b) { switchOn(b, i); });
    }
    later(banner, kDarkAtMs, [this](Banner& b) { goDark(b); });
    later(banner, kCloseAtMs, [this](Banner&) { close(this->banner()); });
}

// The light goes on and its digit goes; the next light takes the next digit.
void RaceCountDownNotification::switchOn(Banner& banner, int i) {
    auto& light = lights_[i];
    // Set before the fade, so lightOn() is true from the first moment of the switch.
    light.lit = true;
    light.digit->group()->setVisible(false);
    if (i + 1 < 3) lights_[i + 1].digit->group()->setVisible(true);
    light.on->setVisible(true);
    light.on->setScale(0.5, 0.5);
    light.on->setAlpha(0);
    banner.tweens->to(light.on, {.alpha = kOnAlpha, .xScale = 1, .yScale = 1, .timeMs = kSwitchOnMs,
                                 .easing = engine::easing::outBack});
}

void RaceCountDownNotification::goDark(Banner& banner) {
    for (auto& light : lights_) {
        // The unlit picture goes at once, while the lit one fades out over the place where the
        // start call appears.
        light.off->setVisible(false);
        light.lit = false;
        banner.tweens->to(light.on, {.alpha = 0, .timeMs = kFadeMs});
    }
    start_ = text(banner, {.text = kit::S_("slotrace_event.start") + "!", .size = 23,
                           .font = UiBlockers::getItalicFont(), .y = kLightsY, .maxWidth = textWidth()});
}

// Gives -1 before the banner is built, when there are no digits yet, and again once the third
// light is on.
int RaceCountDownNotification::digitShown() const {
    for (int i = 0; i < 3; ++i) {
        if (lights_[i].digit && lights_[i].digit->group()->isVisible()) return i;
    }
    return -1;
}

bool RaceCountDownNotification::lightOn(int i) const { return i >= 0 && i < 3 && lights_[i].lit; }

bool RaceCountDownNotification::startShown() const { return start_ != nullptr; }
