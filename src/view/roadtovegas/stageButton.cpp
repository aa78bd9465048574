/*
 * Draws one stage button of the map in two steps. First a plain look is read from the journey
 * manager, then that look is turned into pictures, texts and tweens. The stacking follows the
 * order in which the parts are made: marker, shape, number, stars, bar, badge. The look is a
 * snapshot, so a stage that changes state needs a new button; the countdown text alone goes on
 * changing, once a second. Pulses and the countdown live in the caller's tween group, which the
 * countdown also refers to when it stops itself.
 */
#include "src/view/roadtovegas/stageButton.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/dataManager.h"
#include "src/manager/journeyManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/roadtovegas/introWindow.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;
namespace jr = engine::json;

namespace {

constexpr std::int64_t kPulseMs = 700;

// A brightness that swings to `peak` and back in two pulse times, without end.
void pulseBrightness(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double peak) {
    // Without the effect there is no intensity to animate, so the object simply stays still.
    if (!engine::setFillEffect(*object, "brightness")) return;
    engine::setEffectParam(*object, "intensity", 0);
    tweens.to(object, {.effect = {{"intensity", peak}},
                       .timeMs = 2 * kPulseMs,
                       .easing = engine::easing::continuousLoop,
                       .iterations = -1});
}

// The text of the time left, or empty once the end is reached. The countdown below takes the empty
// text as its sign to stop. With an end of 5000 and a server time of 4910, 90 seconds go to the
// clock format; at 5000 the difference is 0 and the text is empty.
std::string endDateLeftText(double endDate) {
    const double left = endDate - static_cast<double>(dataManager->getServerTime());
    return left > 0 ? kit::Utils::timeToClock(jr::wholeNumber(left, 0, jr::range::kSeconds, "road to vegas:endDate")) : "";
}

}  // namespace

RoadToVegasStageLook RoadToVegasStageLook::of(int stage) {
    RoadToVegasStageLook look;
    look.available = journeyManager->isAvailable(stage);
    look.running = journeyManager->isRunning(stage);
    look.tint = roadToVegasLegTint(stage);
    look.shadowKey = roadToVegasShadowKey(stage, look.available);
    look.shadowAlphaKey = roadToVegasShadowAlphaKey(look.available);
    const json* record = journeyManager->getStatus(stage);
    // A locked stage, or one without a record, keeps the defaults from here on: no stars, no
    // pulse, no bar and no badge.
    if (!look.available || !record) return look;
    look.collectedStars = static_cast<int>(jr::getInt(*record, "collectedStars", 0, "road to vegas", jr::range::kCount));
    look.pulses = look.collectedStars == 0;
    // Clamped for drawing, while the countdown test below uses the raw progress.
    look.fill = std::clamp(journeyManager->getCurrentStarProgress(), 0.0, 1.0);
    const json& end = jr::field(*record, "endDate");
    const double now = static_cast<double>(dataManager->getServerTime());
    // The three cases exclude each other. A numeric end still ahead counts down while progress is
    // below 1; with full progress it matches no case and the bar stays None. An end of JSON false
    // means a challenge without a clock, and a number does not equal false here, so 0 falls
    // through to Elapsed. A missing end also leaves None.
    if (end.is_number() && end.get<double>() > now && journeyManager->getCurrentStarProgress() < 1) {
        look.bar = Bar::Countdown;
    } else if (end == false) {
        look.bar = Bar::Active;
    } else if (end.is_number() && end.get<double>() <= now) {
        look.bar = Bar::Elapsed;
    }
    // The difference must be at least 2: with currentStar 3 and one star collected it is 2 and the
    // badge shows, with currentStar 2 it is 1 and it does not.
    look.badge = jr::getInt(*record, "currentStar", 0, "road to vegas", jr::range::kCount) - look.collectedStars > 1;
    return look;
}

std::shared_ptr<engine::Group> buildRoadToVegasStage(engine::Group& parent, int stage, double x, double y,
                                                     TweenGroup& tweens, std::function<void(int)> onOpen,
                                                     std::function<void()> onLocked) {
    const auto look = RoadToVegasStageLook::of(stage);
    const std::string name = "roadtovegas.map.stage." + std::to_string(stage);
    auto face = kit::_newGrp();
    // The button's view, once made: the countdown runs while it is shown.
    auto shown = std::make_shared<std::weak_ptr<engine::Group>>();
    if (look.running) {
        auto marker = kit::_newImg(face, roadToVegasImage("spot_position"));
        marker->setName(name + ".marker");
        tweens.to(marker, {.xScale = 1.03, .yScale = 1.03, .timeMs = 2 * kPulseMs,
                           .easing = engine::easing::continuousLoop, .iterations = -1});
        pulseBrightness(tweens, marker, 0.3);
    }
    const auto& shadowValue = themeManager->getDesignValueById(look.shadowKey);
    const auto& alphaValue = themeManager->getDesignValueById(look.shadowAlphaKey);
    // A design value of the wrong type falls back to black, and the alpha to 0.6, so a theme
    // without these keys still gives a readable number.
    const std::string shadowHex = shadowValue.is_string() ? shadowValue.get<std::string>() : "000000";
    const double shadowAlpha = alphaValue.is_number() ? alphaValue.get<double>() : 0.6;
    if (look.available) {
        kit::_newImg(face, roadToVegasImage("btn_grey"));
        auto shape = kit::_newImg(face, roadToVegasImage("btn_grey_shape"));
        shape->setName(name + ".shape");
        const auto rgb = kit::Utils::hex2rgb(look.tint);
        engine::setTint(*shape, {rgb.r, rgb.g, rgb.b, 0.4});
        if (look.pulses) pulseBrightness(tweens, shape, 0.6);
    }
    // The shade sits a hair below and right of the number on every map scale,
    // so that the two read as one number.
    auto shadow = roadToVegasText(*face, std::to_string(stage), true, look.available ? 19 : 18, 0.5, 0.5, shadowHex);
    shadow->setAlpha(shadowAlpha);
    // Made after its shade, so that it is drawn on top of it.
    auto number = roadToVegasText(*face, std::to_string(stage), true, 18, 0, 0, look.available ? "ffffff" : "bbbbbb");
    number->group()->setAlpha(0.8);
    number->group()->setName(name + ".number");
    for (int star = 1; star <= std::min(look.collectedStars, 3); ++star) {
        auto icon = kit::_newImg(face, roadToVegasImage("ico_star"));
        // Spreads the icons around the middle, 14 apart. Two stars give (1 - 1.5) * 14 = -7 and 7;
        // three give -14, 0 and 14, with the outer two drawn smaller.
        const double offset = look.collectedStars == 1 ? 0 : (star - (look.collectedStars + 1) / 2.0) * 14;
        icon->setPosition(offset, -24);
        if (look.collectedStars == 3 && star != 2) icon->setScale(0.8, 0.8);
        icon->setName(name + ".star." + std::to_string(star));
    }
    double badgeY = 22;
    if (look.available && look.bar != RoadToVegasStageLook::Bar::None) {
        auto bar = kit::_newGrp(face);
        bar->setName(name + ".bar");
        bar->setY(24);
        // The bar takes the place right under the number, so the badge moves below it.
        badgeY = 40;
        auto back = kit::_newImg(bar, roadToVegasImage("barbg"));
        std::string label;
        if (look.bar == RoadToVegasStageLook::Bar::Countdown) {
            auto fill = kit::_newImg(bar, roadToVegasImage("bar_fill"));
            fill->setName(name + ".fill");
            fill->setAnchor(0, 0.5);
            // A picture that reports no width would put the fill's left edge in the middle, hence
            // the stand-by width of 60.
            const double width = back->width() > 0 ? back->width() : 60;
            fill->setX(-width / 2);
            // Anchored at its left edge, the fill grows to the right as it is scaled. The floor of
            // 0.001 keeps the scale above zero when there is no progress yet.
            fill->setScale(std::max(look.fill, 0.001), 1);
            const json* record = journeyManager->getStatus(stage);
            const double end = record ? jr::getNumber(*record, "endDate", 0) : 0;
            auto time = roadToVegasText(*bar, endDateLeftText(end), true, 10, 0, 0, "ffffff");
            time->group()->setName(name + ".time");
            // The callback needs the handle of the timer it belongs to, which exists only after
            // the timer is made. A shared handle, filled by the assignment, solves that; `shown`
            // does the same for the button's view, which is made further down.
            auto tick = std::make_shared<engine::Handle>();
            *tick = tweens.timer(
                1000,
                [time, end, &tweens, tick, button = shown] {
                    // A replaced button's countdown stops at its next tick.
                    auto view = button->lock();
                    // Either the view is gone or it has been taken out of its parent. The callback
                    // holds the view weakly, so the timer does not keep a replaced button alive.
                    if (!view || !view->parent()) return tweens.stopTimer(*tick);
                    auto& text = time;
                    const std::string left = endDateLeftText(end);
                    if (!left.empty()) return text->setText(left);
                    // The first tick at or after the end swaps the clock for the elapsed text and
                    // ends the timer. The fill and the rest of the look stay as built.
                    text->setText(kit::S_("journey.overlay_timeelapsed"));
                    tweens.stopTimer(*tick);
                },
                -1);
        } else {
            label = look.bar == RoadToVegasStageLook::Bar::Active ? kit::S_("journey.challenge_active")
                                                                  : kit::S_("journey.overlay_timeelapsed");
            roadToVegasText(*bar, label, true, 10, 0, 0, "ffffff")->group()->setName(name + ".time");
        }
    }
    if (look.available && look.badge) {
        auto badge = kit::_newImg(face, roadToVegasImage("ico_collectable_b"));
        badge->setName(name + ".badge");
        badge->setY(badgeY);
        tweens.to(badge, {.xScale = 1.2, .yScale = 1.2, .timeMs = 600, .easing = engine::easing::continuousLoop,
                          .iterations = -1});
    }
    if (!look.available) {
        // A locked stage has no button picture to tap, so a rectangle gives it an area. It is
        // invisible at alpha 0 and must be marked hit-testable to take touches all the same.
        auto hit = engine::Rect::create(face.get(), 0, 0, 60, 45);
        hit->setName(name + ".hit");
        hit->setAlpha(0);
        hit->setHitTestable(true);
    }
    // Whether the stage is open is fixed when the button is built, and either callback may be
    // empty.
    auto button = kit::TouchGroupButton::create(face, [stage, open = look.available, onOpen, onLocked] {
        if (open) {
            if (onOpen) onOpen(stage);
        } else if (onLocked) {
            onLocked();
        }
    });
    // From here the countdown can find its view; its first tick comes a second after the timer's
    // start.
    auto view = button->view();
    *shown = view;
    view->setName(name);
    view->setPosition(x, y);
    parent.insert(view);
    return view;
}
