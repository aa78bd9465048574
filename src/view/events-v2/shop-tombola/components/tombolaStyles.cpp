/*
 * Builds the tombola's shared titles, button, sparks, shine and light pulses, and sets them moving
 * on the caller's tween group. Endless motion comes from chains: the completion of one tween calls
 * the same function again, as in pulse, twinkle, effectPulse and sweep. These callbacks hold the
 * animated object only weakly, so a chain ends once the object is gone. They hold the tween group
 * by plain reference, so the group must outlive whatever still runs on it. Clipped pictures come
 * from maskedGroup, and the effects on a picture's light start with withEffect and do nothing when
 * that fails.
 */
#include "src/view/events-v2/shop-tombola/components/tombolaStyles.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/shop-tombola/shopTombolaManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"

namespace shoptombola {

namespace ease = engine::easing;

// The text is drawn twice from one option object: first the dark copy at y 4, then the white one
// at y 0 over it. The shadow is set between the two calls, so only the white copy has it; anything
// set before the first call applies to both.
std::shared_ptr<engine::Group> createTitle(engine::Group& parent, const std::string& text, double size,
                                           double maxWidth, const std::string& align) {
    auto group = kit::_newGrp(&parent);
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = size;
    o.maxAreaWidth = maxWidth;
    o.align = align;
    if (align == "left") o.anchorX = 0;
    o.color = "1A0520";
    o.y = 4;
    auto glow = kit::Utils::createTextOption(group.get(), o);
    glow->group()->setAlpha(0.6);
    o.color = "FFFFFF";
    o.y = 0;
    o.shadowColor = "FE6822";
    o.shadowSizeX = 0;
    o.shadowSizeY = 2;
    kit::Utils::createTextOption(group.get(), o);
    return group;
}

// Larger y is lower, so the maximum picks the lower of the two places. With centreY -100, top -120
// and margin 6, a title 40 high needs -120 + 6 + 20 = -94 and moves down to it; one 20 high needs
// only -104 and stays at -100. An empty title counts as having no height.
void placeTitle(engine::DisplayObject& title, double centreY, double top, double margin) {
    const auto box = title.contentBounds();
    const double half = box.isEmpty() ? 0 : box.height() / 2;
    title.setY(std::max(centreY, top + margin + half));
}

namespace {

// Runs one leg of 2000 ms and, on completion, starts the opposite leg by passing !up.
void pulse(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, double low, double high, bool up) {
    const double to = up ? high : low;
    std::weak_ptr<engine::DisplayObject> weak = object;
    tween.to(object, {.xScale = to, .yScale = to, .timeMs = 2000, .easing = ease::inOutQuad,
                      .onComplete = [&tween, weak, low, high, up](engine::DisplayObject&) {
                          if (auto o = weak.lock()) pulse(tween, o, low, high, !up);
                      }});
}

}  // namespace

void animateButton(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                   double targetScale) {
    object->setVisible(false);
    std::weak_ptr<engine::DisplayObject> weak = object;
    tween.timer(delayMs, [&tween, weak, targetScale] {
        auto o = weak.lock();
        if (!o) return;
        o->setVisible(true);
        o->setScale(0.01, 0.01);
        o->setAlpha(0);
        // For a targetScale of 1 the button grows to 0.95. The fade-in ends at the low end of the
        // pulse, which is why the first leg goes up.
        const double low = targetScale - 0.05;
        tween.to(o, {.alpha = 1, .xScale = low, .yScale = low, .timeMs = 1000, .easing = ease::outBack,
                     .onComplete = [&tween, weak, low, targetScale](engine::DisplayObject&) {
                         if (auto again = weak.lock()) pulse(tween, again, low, targetScale, true);
                     }});
    });
}

// Call this with the object at its final place: y is read before the shift and becomes the tween's
// target. The object is hidden at once, so it stays unseen through the delay, and it ends at scale
// 1 whatever scale it had before.
void popIn(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
           std::int64_t timeMs, double fromScale) {
    const double y = object->y();
    object->setAlpha(0);
    object->setScale(fromScale, fromScale);
    object->setY(y - 30);
    tween.to(object, {.y = y, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = timeMs, .delayMs = delayMs,
                      .easing = ease::outBack});
}

std::shared_ptr<engine::Group> createBottomButton(engine::Group& parent, TweenGroup& tween, const std::string& text,
                                                  std::function<void()> onTap, std::int64_t delayMs) {
    auto content = kit::_newGrp(nullptr);
    auto image = kit::_newImg(content, shopTombolaManager->getAssetTheme() + "mytickets/btn_cta");
    kit::TextOption o;
    o.text = text;
    o.font = FNT->bold();
    o.size = 18;
    o.color = "FFFFFF";
    o.glowColor = "600900";
    o.glowSize = 3;
    // Leaves 11 units free on each side of the caption: a picture 200 wide gives it 178. The floor
    // of 10 keeps the width positive for a very narrow picture.
    o.maxAreaWidth = std::max(10.0, image->width() - 22);
    kit::Utils::createTextOption(content.get(), o);
    // An empty onTap is allowed; the button then takes taps without doing anything.
    auto button = kit::Interface::createTouchButton(&parent, content, [onTap = std::move(onTap)] {
        if (onTap) onTap();
    });
    animateButton(tween, button.view, delayMs);
    return button.view;
}

namespace {

// Maps the runtime's random fraction onto the range: 0.25 between 300 and 500 gives 350.
double randomBetween(double low, double high) { return low + (high - low) * engine::runtime().random().fraction(); }

// One twinkle: up to full size at 80 % while turning, back down while
// turning on, then the next after a pause of 1000 to 2000 ms.
void twinkle(TweenGroup& tween, const std::weak_ptr<engine::DisplayObject>& weak, std::int64_t delayMs) {
    auto spark = weak.lock();
    if (!spark) return;
    // Both halves share this one duration, because the second half's delay counts on the first
    // having ended.
    const auto stepMs = static_cast<std::int64_t>(randomBetween(300, 500));
    const double turn = randomBetween(0, 359);
    tween.to(spark, {.alpha = 0.8, .xScale = 1, .yScale = 1, .rotation = turn, .timeMs = stepMs,
                     .delayMs = delayMs});
    // With delayMs 1000, stepMs 400 and a turn of 90, the spark grows from 1000 to 1400 ms and
    // shrinks from 1400 to 1800 ms while turning on to 180.
    tween.to(spark, {.alpha = 0, .xScale = 0.1, .yScale = 0.1, .rotation = turn * 2, .timeMs = stepMs,
                     .delayMs = delayMs + stepMs,
                     .onComplete = [&tween, weak](engine::DisplayObject&) {
                         twinkle(tween, weak, static_cast<std::int64_t>(randomBetween(1000, 2000)));
                     }});
}

}  // namespace

// Each spark starts at scale 0.1 and alpha 0, the state in which a twinkle ends, so the first
// twinkle looks like the later ones. A width of 200 places sparks between -80 and 80. A count of 0
// adds none.
void addSparkles(engine::Group& parent, TweenGroup& tween, int count, double width, double height) {
    for (int i = 0; i < count; ++i) {
        auto spark = kit::_newImg(&parent, shopTombolaManager->getAssetTheme() + "getticket/spark2");
        spark->setPosition(randomBetween(-0.4, 0.4) * width, randomBetween(-0.4, 0.4) * height);
        spark->setRotation(randomBetween(0, 359));
        spark->setScale(0.1, 0.1);
        spark->setAlpha(0);
        twinkle(tween, spark, static_cast<std::int64_t>(randomBetween(100, 4000)));
    }
}

namespace {

// A pulse of a fill effect's intensity from `rest` to `peak` and back,
// 1000 ms each way, then again after pauseMs when it repeats.
void effectPulse(TweenGroup& tween, const std::weak_ptr<engine::DisplayObject>& weak, double rest, double peak,
                 std::int64_t delayMs, std::int64_t pauseMs, bool repeat) {
    auto object = weak.lock();
    if (!object) return;
    // The two tweens change the same parameter and are kept apart by the second's extra 1000 ms of
    // delay. The first delay is used once; repeats wait pauseMs instead.
    tween.to(object, {.effect = {{"intensity", peak}}, .timeMs = 1000, .delayMs = delayMs});
    tween.to(object, {.effect = {{"intensity", rest}}, .timeMs = 1000, .delayMs = delayMs + 1000,
                      .onComplete = [&tween, weak, rest, peak, pauseMs, repeat](engine::DisplayObject&) {
                          if (repeat) effectPulse(tween, weak, rest, peak, pauseMs, pauseMs, repeat);
                      }});
}

// Sets the intensity to its resting value right away, so the first pulse rises from the value that
// later pulses return to. On false the callers add no tweens.
bool withEffect(engine::DisplayObject& object, const char* name, double rest) {
    if (!engine::setFillEffect(object, name)) return false;
    engine::setEffectParam(object, "intensity", rest);
    return true;
}

}  // namespace

namespace {

void sweep(TweenGroup& tween, const std::weak_ptr<engine::DisplayObject>& weak, double width) {
    auto gloss = weak.lock();
    if (!gloss) return;
    // Half the drawn width is added on both sides so the band starts and ends wholly outside the
    // box. In a box 200 wide, a band drawn 60 wide goes from -130 to 130. The scale must therefore
    // be set before sweep is called.
    gloss->setX(-width / 2 - gloss->width() * gloss->xScale() / 2);
    tween.to(gloss, {.x = width / 2 + gloss->width() * gloss->xScale() / 2, .timeMs = 2000,
                     .delayMs = static_cast<std::int64_t>(randomBetween(1000, 3000)), .easing = ease::inQuad,
                     .onComplete = [&tween, weak, width](engine::DisplayObject&) { sweep(tween, weak, width); }});
}

}  // namespace

namespace {

// A group clipped by the pack's mask picture, or null when it cannot be read.
std::shared_ptr<engine::Group> maskedGroup(engine::Group& parent, const std::string& mask) {
    if (mask.empty()) return nullptr;
    auto clip = kit::_newGrp(&parent);
    const auto file = assetManager->getAssetMask(shopTombolaManager->getAssetTheme() + mask);
    if (file && file->applyTo(*clip)) return clip;
    // The group was already put into the parent, so it is taken out again when the mask fails;
    // otherwise an empty group would stay behind.
    clip->removeSelf();
    return nullptr;
}

}  // namespace

void addShine(engine::Group& parent, TweenGroup& tween, double width, double height, const std::string& mask) {
    if (width <= 0 || height <= 0) return;
    // The mask keeps the sweep on the picture's own shape: a box around it
    // would show the band beside a handle or a rounded end.
    std::shared_ptr<engine::Group> clip = maskedGroup(parent, mask);
    // Without a usable mask the band is clipped to the plain rectangle, so it never runs over the
    // whole parent.
    if (!clip) clip = engine::Container::create(&parent, width, height);
    auto gloss = kit::_newImg(clip.get(), "common-v2/fx/big_doublegloss");
    gloss->setAlpha(0.5);
    // Guards the division below. A band picture 400 high in a box 100 high gets scale 0.25 both
    // ways, so it keeps its proportions.
    if (gloss->height() > 0) {
        const double scale = height / gloss->height();
        gloss->setScale(scale, scale);
    }
    sweep(tween, gloss, width);
}

std::shared_ptr<engine::DisplayObject> addGloss(engine::Group& parent, const std::string& picture,
                                                const std::string& mask) {
    auto clip = maskedGroup(parent, mask);
    // Unlike addShine there is no rectangular fallback. Check the result before passing it to the
    // effects below, which dereference their object.
    if (!clip) return nullptr;
    return kit::_newImg(clip.get(), shopTombolaManager->getAssetTheme() + picture);
}

// With delayMs 200 the first rise starts at 700 ms and the fall ends at 2700; when looping, the
// next rise starts at 7700.
void exposureEffect(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                    double maxVal, bool loop) {
    if (!withEffect(*object, "brightness", 0)) return;
    effectPulse(tween, object, 0, maxVal, delayMs + 500, 5000, loop);
}

// The pause is 0 here, so a rise follows each fall directly. With delayMs 300 the rises start at
// 800, 2800, 4800 ms and so on.
void saturateEffect(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs,
                    double maxVal) {
    if (!withEffect(*object, "saturate", 1)) return;
    effectPulse(tween, object, 1, maxVal, delayMs + 500, 0, true);
}

void flash(TweenGroup& tween, const std::shared_ptr<engine::DisplayObject>& object, double peak,
           std::int64_t delayMs, std::int64_t upMs) {
    if (!withEffect(*object, "brightness", 0)) return;
    // With delayMs 100 and upMs 400 the peak comes at 500 ms and the light is back at 0 at 900.
    // Nothing is chained, so it happens once per call.
    tween.to(object, {.effect = {{"intensity", peak}}, .timeMs = upMs, .delayMs = delayMs});
    tween.to(object, {.effect = {{"intensity", 0}}, .timeMs = upMs, .delayMs = delayMs + upMs});
}

// The effect is given shared ownership of the tween group, where the other helpers borrow it by
// reference. Its view joins the parent here, but the returned object is what the caller must keep.
std::shared_ptr<ParticleEffects> createNewSparkels(engine::Group& parent, const std::shared_ptr<TweenGroup>& tween) {
    auto effect = std::make_shared<ParticleEffects>(tween);
    const std::string folder = shopTombolaManager->getAssetTheme() + "getticket/";
    // The tombola's stream is told as a life of 2000 ms, a spark every 150 ms,
    // 50 sparks and a radius of 170: read as the effect's own settings, its
    // sparks start over the whole life instead of all within 50 ms (which
    // drew them as one streak) and rise where they are instead of all
    // drifting 170 units off to one side of the ticket.
    effect->infiniteScroll(2000, 50, 2000, 0.01, 0.6, 0, {folder + "spark1", folder + "spark2"});
    parent.insert(effect->view());
    return effect;
}

}  // namespace shoptombola
