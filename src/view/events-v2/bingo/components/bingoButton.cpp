/*
 * Supplies the pieces the bingo screens share: the captioned button, its entrance and idle pulse,
 * the look of a button whose request is running, and the glow pulse of the titles. All motion runs
 * on the TweenGroup the caller passes in, so it lasts no longer than that group. Callbacks hold
 * the group weakly, because the group owns the callbacks and a strong pointer back would keep both
 * alive.
 */
#include "src/view/events-v2/bingo/components/bingoButton.h"

#include <utility>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/bingo/bingoManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {
constexpr double kInFlightAlpha = 0.6;
// The refusal line stays within the welcome and reward panels, on their middle.
constexpr double kNoteWidth = 330;
}  // namespace

namespace bingo {

std::string folder() { return "bingo" + bingoManager->getTheme(); }

std::shared_ptr<engine::Group> button(engine::Group& parent, const std::string& picture, const std::string& caption,
                                      double size, const std::string& name, std::function<void()> onTap, bool glow) {
    auto group = kit::_newGrp(&parent);
    group->setName(name);
    kit::_newImg(group, folder() + "/" + picture);
    const kit::TextOption option{.text = caption, .size = size, .font = "Lato-Black", .color = {"ffffff"}, .maxWidth = 200};
    auto text = glow ? kit::Utils::createGlowTextOption(option, "ffffff", "ffd75a", 8, 6, 0.6)
                     : kit::Utils::createTextOption(nullptr, option);
    group->insert(text->group());
    // An empty onTap is allowed: the button still takes the tap and does nothing.
    group->addTapListener([onTap = std::move(onTap)](const engine::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
    return group;
}

void popAndPulse(TweenGroup& tweens, const std::shared_ptr<engine::Group>& button, std::int64_t delayMs,
                 std::int64_t pulseMs) {
    // The current y is taken as the place of rest, so the button must be positioned before this
    // call.
    const double y = button->y();
    button->setY(y - 30);
    button->setScale(0.01, 0.01);
    button->setAlpha(0);
    tweens.to(button, {.y = y, .alpha = 1, .xScale = 0.95, .yScale = 0.95, .timeMs = 500, .delayMs = delayMs,
                       .easing = ease::outBack});
    tweens.timer(delayMs, [] { soundManager->playSFX("pop3"); });
    std::weak_ptr<TweenGroup> weak = tweens.shared_from_this();
    // The entrance ends at delayMs + 500, so pulseMs should not be earlier, or both tweens would
    // work on the scale together. The callback keeps the button object alive, hence the test
    // whether it was removed from the screen.
    tweens.timer(pulseMs, [weak, button] {
        auto group = weak.lock();
        if (!group || button->isRemoved()) return;
        group->to(button, {.xScale = 1, .yScale = 1, .timeMs = 2000, .easing = ease::inOutSine});
        group->to(button, {.xScale = 0.95, .yScale = 0.95, .timeMs = 2000, .delayMs = 2000, .easing = ease::inOutSine});
    });
    // One cycle takes 2000 ms up and 2000 ms down. With pulseMs 1000 the first runs from 1000 to
    // 5000, which is when this repeating timer first fires.
    tweens.timer(pulseMs + 4000, [weak, button] {
        auto group = weak.lock();
        if (!group || button->isRemoved()) return;
        group->to(button, {.xScale = 1, .yScale = 1, .timeMs = 2000, .easing = ease::inOutSine});
        group->to(button, {.xScale = 0.95, .yScale = 0.95, .timeMs = 2000, .delayMs = 2000, .easing = ease::inOutSine});
    }, 0);
}

void showInFlight(TweenGroup& tweens, const std::shared_ptr<engine::Group>& button, std::function<bool()> inFlight,
                  std::function<bool()> refused, double noteOffsetY) {
    std::shared_ptr<kit::TextObject> note;
    // Without a parent there is nowhere to put the line, so a button not yet inserted gets only
    // the dimming.
    if (refused && button->parent()) {
        note = kit::Utils::createTextOption(button->parent(), {.text = "",
                                                               .size = 11,
                                                               .font = "Lato-Black",
                                                               .color = {"ffd27a"},
                                                               .maxWidth = kNoteWidth});
        note->group()->setName(button->name() + ".refused");
    }
    std::weak_ptr<engine::Group> weak = button;
    // The state is polled every 100 ms instead of being reported by the request. The two flags are
    // shared pointers because the lambda's own captures are const; they remember what is shown
    // now, so the button and line are touched only on a change.
    tweens.timer(
        100,
        [weak, inFlight = std::move(inFlight), refused = std::move(refused), note, noteOffsetY,
         dimmed = std::make_shared<bool>(false), noted = std::make_shared<bool>(false)] {
            auto b = weak.lock();
            if (!b) return;
            const bool busy = inFlight();
            // A refusal may come and go between two looks; what counts is the state now.
            if (note && (!busy && refused()) != *noted) {
                *noted = !*noted;
                note->setText(*noted ? kit::S_("bingoevent.request_refused") : std::string());
                // Across the panel's middle, by the button where it has come to rest.
                note->group()->setPosition(0, b->y() + noteOffsetY);
            }
            // Leaving the alpha alone while nothing changed keeps this poll from disturbing the
            // fade of the entrance.
            if (busy == *dimmed) return;
            *dimmed = busy;
            b->setAlpha(busy ? kInFlightAlpha : 1);
        },
        0);
}

namespace {

// Plays one rise and fall, then starts itself again from the end of the fall. With waitMs 500 it
// rises from 500 to 1500 and falls until 2500; the next rise starts pauseMs later. The chain ends
// once the group is gone or the object removed.
void pulseOnce(const std::weak_ptr<TweenGroup>& weak, const std::shared_ptr<engine::DisplayObject>& object,
               std::int64_t waitMs, std::int64_t pauseMs) {
    auto group = weak.lock();
    if (!group || object->isRemoved()) return;
    group->to(object, {.effect = {{"intensity", 1}}, .timeMs = 1000, .delayMs = waitMs, .easing = ease::outQuad});
    group->to(object, {.effect = {{"intensity", 0}}, .timeMs = 1000, .delayMs = waitMs + 1000, .easing = ease::inQuad,
                       .onComplete = [weak, object, pauseMs](engine::DisplayObject&) {
                           pulseOnce(weak, object, pauseMs, pauseMs);
                       }});
}

}  // namespace

void exposurePulse(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t pauseMs) {
    if (!object) return;
    // The effect has to be on the object, at intensity 0, before a tween can move that intensity.
    engine::setFillEffect(*object, "exposure");
    engine::setEffectParam(*object, "intensity", 0);
    pulseOnce(tweens.shared_from_this(), object, 500, pauseMs);
}

}  // namespace bingo
