/*
 * Builds a card pack as a stack of shown and hidden images in one group and animates it through
 * the tween group handed to build. The struct holds shared pointers, so a copy drives the same
 * pack. After build the closed pack is seen over the sparkle ring; showHint reveals the hand, and
 * tear swaps the closed pack for the open one and its loose flap. wobble stands apart: it works on
 * an image and a tween group of the caller's choice.
 */
#include "src/view/ftue/overlays/cardPack.h"

#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Group.h"
#include "engine/display/Property.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

using namespace kit;
namespace ease = engine::easing;
using engine::Prop;

// Built at the first call and kept from then on, so the reference may be held.
const std::vector<std::string>& sparkleImages() {
    static const std::vector<std::string> images = {"welcome-flow/spark3", "welcome-flow/spark4",
                                                    "welcome-flow/spark1", "welcome-flow/spark2"};
    return images;
}

// The order of creation is the order of drawing: the closed pack covers the open one and its flap,
// and the hint lies on top.
CardPack CardPack::build(engine::Group& parent, const std::string& folder, const std::shared_ptr<TweenGroup>& tweens) {
    CardPack pack;
    pack.tweens = tweens;
    pack.group = _newGrp(&parent);
    pack.group->setName("cardpack");
    pack.ring = std::make_shared<ParticleEffects>(tweens);
    pack.group->insert(pack.ring->view());
    pack.ring->spawnRing(70, 0, 0, sparkleImages(), "bloom", 1);
    pack.ring->startAnimations();
    pack.openPack = _newImg(pack.group, folder + "card_pack_open_bottom");
    pack.openPack->setY(5);
    pack.openPack->setVisible(false);
    pack.flap = _newImg(pack.group, folder + "card_pack_open_top");
    pack.flap->setAnchor(1, 0.5);  // it turns about its right edge
    // With the anchor on the right edge, half the width centres the flap: 100 wide, it hangs from
    // x 50 and spans -50 to 50.
    pack.flap->setPosition(pack.flap->width() / 2, -97);
    pack.flap->setVisible(false);
    pack.closedPack = _newImg(pack.group, folder + "card_pack");
    pack.glow = _newImg(pack.group, folder + "card_pack_glow");
    // Anchored at its foot, the glow stands on y -77 and reaches upwards from there.
    pack.glow->setAnchor(0.5, 1);
    pack.glow->setY(-77);
    pack.glow->setVisible(false);
    pack.hint = _newGrp(pack.group);
    pack.hint->setY(-80);
    pack.hint->setVisible(false);
    pack.edge = _newImg(pack.hint, folder + "leading_edge");
    pack.ray = _newImg(pack.hint, folder + "slice_lightray");
    pack.hand = _newImg(pack.hint, folder + "hand");
    return pack;
}

// Moves the corners to one skewed pose and then to a second, each in t ms, and starts over with
// newly drawn values. It ends by itself once the tween group or the image is gone.
void CardPack::wobble(const std::shared_ptr<TweenGroup>& tweens, const std::shared_ptr<engine::DisplayObject>& image,
                      double minStrength, double maxStrength) {
    const auto t = _random(800, 1000);
    // The strength goes in steps of 0.1: 0.2 to 0.5 gives 3 steps, so m runs from 0.2 to 0.5. The
    // added 0.5 rounds, as a product of 2.9999 would otherwise be cut to 2.
    const auto steps = static_cast<std::int64_t>((maxStrength - minStrength) * 10 + 0.5);
    const double m = minStrength + 0.1 * static_cast<double>(_random(0, steps));
    auto corners = [](std::vector<double> v) {
        const Prop props[] = {Prop::CornerX1, Prop::CornerY1, Prop::CornerX2, Prop::CornerY2,
                              Prop::CornerX3, Prop::CornerY3, Prop::CornerX4, Prop::CornerY4};
        std::vector<std::pair<Prop, double>> out;
        for (std::size_t i = 0; i < 8; ++i) out.emplace_back(props[i], v[i]);
        return out;
    };
    tweens->to(image, {.more = corners({0, 0, 0, -5 * m, 8 * m, 12 * m, 15 * m, -15 * m}), .timeMs = t,
                       .easing = ease::inOutQuad});
    // Delayed by t, this pose starts as the first is reached; with t = 900 the round lasts 1800
    // ms, which is when the timer below fires.
    tweens->to(image, {.more = corners({-10 * m, -10 * m, -14 * m, 20 * m, -7 * m, 0, 0, 0}), .timeMs = t,
                       .delayMs = t, .easing = ease::inOutQuad});
    // The timer belongs to the group, so a strong pointer in its callback would make the group
    // keep itself alive.
    std::weak_ptr<TweenGroup> weakTweens = tweens;
    std::weak_ptr<engine::DisplayObject> weakImage = image;
    tweens->timer(2 * t, [weakTweens, weakImage, minStrength, maxStrength] {
        auto group = weakTweens.lock();
        auto img = weakImage.lock();
        if (group && img) wobble(group, img, minStrength, maxStrength);
    });
}

void CardPack::showHint() const {
    hint->setVisible(true);
    // For an edge 200 wide at x 0 the hand starts at -120, reaches 123 after 700 ms and drifts on
    // to 163 while it fades.
    const double left = edge->x() - edge->width() / 2, right = edge->x() + edge->width() / 2;
    edge->setAlpha(1);
    hand->setAlpha(1);
    hand->setX(left - 20);
    Anim::bounce(hand, 0.2);
    tweens->to(hand, {.x = right + 23, .timeMs = 700, .easing = ease::inQuad});
    tweens->to(hand, {.x = right + 63, .alpha = 0, .timeMs = 500, .delayMs = 700, .easing = ease::outQuad});
    ray->setXScale(0.01);
    ray->setAlpha(0);
    tweens->to(ray, {.alpha = 1, .xScale = 1, .timeMs = 700, .easing = ease::inQuad});
    Anim::fadeInFlash(ray, 0.8);
    tweens->to(ray, {.alpha = 0, .timeMs = 500, .delayMs = 700});
    tweens->to(edge, {.alpha = 0, .timeMs = 500, .delayMs = 300});
}

void CardPack::tear(std::function<void()> onFlapGone) const {
    tweens->to(closedPack, {.alpha = 0, .timeMs = 500});
    glow->setVisible(true);
    // Skewed at first, the glow straightens while it flashes.
    glow->setX(8);
    // The tween below has to name the same five corners, or the glow would stay skewed in the one
    // left out.
    for (const auto& [prop, value] : {std::pair{Prop::CornerX1, 20.0}, std::pair{Prop::CornerY1, 20.0},
                                      std::pair{Prop::CornerX3, -100.0}, std::pair{Prop::CornerX4, -110.0},
                                      std::pair{Prop::CornerY4, 30.0}}) {
        glow->setProperty(prop, value);
    }
    tweens->to(glow, {.x = 0, .more = {{Prop::CornerX1, 0}, {Prop::CornerY1, 0}, {Prop::CornerX3, 0}, {Prop::CornerX4, 0},
                               {Prop::CornerY4, 0}},
                      .timeMs = 300, .easing = ease::inOutQuad});
    Anim::flash(glow);
    openPack->setVisible(true);
    flap->setVisible(true);
    hint->setVisible(false);
    // relative holds for the whole call, so the shift is kept apart from the fade and turn, whose
    // targets are absolute. Both wait 200 ms and take 700, so onFlapGone runs about 900 ms after
    // the tear starts.
    tweens->to(flap, {.x = 60, .y = -80, .relative = true, .timeMs = 700, .delayMs = 200,
                      .easing = ease::inOutQuad});
    tweens->to(flap, {.alpha = 0, .rotation = 20, .timeMs = 700, .delayMs = 200, .easing = ease::inOutQuad,
                      .onComplete = [done = std::move(onFlapGone)](engine::DisplayObject&) {
                          // An empty onFlapGone is allowed.
                          if (done) done();
                      }});
}
