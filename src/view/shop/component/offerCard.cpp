/*
 * Describes the offer card as a PackageCard style and leaves the building to PackageCard::create,
 * with the decoration handed over as the style's picture function. The decoration stacks its
 * layers from back to front: two backgrounds, the balloons, the foreground and the logo. Each
 * balloon flies in from below, and a timer then starts a bobbing that renews itself. All of these
 * movements run in the card's own tween group.
 */
#include "src/view/shop/component/offerCard.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/Globals.h"

using namespace kit;
using namespace engine::easing;

namespace offerCard {

namespace {

// The same 1.62 by which the header widens kWidth over PackageCard::kWidth; a change to one calls
// for a change to the other.
constexpr double kDividerScale = 1.62;

// x and y are the resting place where the flight ends and to which the bobbing returns. They are
// kept apart from the view because its own position changes while the tweens run.
struct Balloon {
    std::shared_ptr<engine::DisplayObject> view;
    double x, y;
    double amplitude;
};

// Down by the amplitude and back up, each leg after a short random wait,
// for as long as the card's tween group runs.
void bob(const std::shared_ptr<TweenGroup>& tween, const std::shared_ptr<Balloon>& b) {
    // The callbacks get only a weak pointer: they are handed to the group itself, and a strong one
    // there could keep the group alive through its own tweens.
    std::weak_ptr<TweenGroup> weakTween = tween;
    tween->to(b->view, {.y = b->y + b->amplitude, .timeMs = _random(1000, 1500), .delayMs = _random(1, 100),
                        .easing = inOutQuad, .onComplete = [weakTween, b](engine::DisplayObject&) {
                            auto t = weakTween.lock();
                            if (!t) return;
                            // The way back aims at the stored y and not at an offset from the
                            // current position, so that no drift builds up over many rounds.
                            t->to(b->view, {.y = b->y, .timeMs = _random(2000, 3500), .delayMs = _random(1, 100),
                                            .easing = inSine, .onComplete = [weakTween, b](engine::DisplayObject&) {
                                                if (auto again = weakTween.lock()) bob(again, b);
                                            }});
                        }});
}

void launch(const std::shared_ptr<TweenGroup>& tween, const std::shared_ptr<Balloon>& b) {
    // The fade is tied to the same two numbers as the flight. With a delay of 400 and a flight of
    // 1500, the balloon moves from 400 to 1900 ms and fades in from 1000 to 1750 ms.
    const std::int64_t delay = _random(200, 600), flight = _random(1000, 2000);
    // Start place and alpha are set at once, since both tweens wait first and the balloon would
    // otherwise be seen standing still.
    b->view->setPosition(0, b->y + 100);
    b->view->setAlpha(0);
    tween->to(b->view, {.x = b->x, .y = b->y, .timeMs = flight, .delayMs = delay, .easing = inOutBack});
    tween->to(b->view, {.alpha = 1, .timeMs = flight / 2, .delayMs = static_cast<std::int64_t>(2.5 * delay)});
    std::weak_ptr<TweenGroup> weakTween = tween;
    // The bobbing starts 200 ms after a 200 ms pause that follows the flight time.
    tween->timer(flight + 400, [weakTween, b] {
        if (auto t = weakTween.lock()) bob(t, b);
    });
}

std::shared_ptr<engine::DisplayObject> decoration(PackageCard& card) {
    auto group = _newGrp(card.view());
    group->setName("offer.decoration");
    group->setY(engine::json::getNumber(card.entry(), "itemOffsetY", -70, "shop card"));
    _newImg(group, "shop/offer_shop/special_offer_bg");
    _newImg(group, "shop/offer_shop/special_offer_middleground");
    const auto& tween = card.tweenGroup();
    // The first half of the balloons goes left, the second half right, and slot counts outwards
    // within a half. For i = 6 of 8 that is right, slot 2: x = 34 + 30 = 64 and y = -22 + 28 = 6.
    // kBalloons has to be at least 2, or the modulo divides by zero.
    for (int i = 0; i < kBalloons; ++i) {
        const bool left = i < kBalloons / 2;
        const int slot = i % (kBalloons / 2);
        auto b = std::make_shared<Balloon>();
        b->view = _newImg(group, i % 2 == 0 ? "shop/offer_shop/special_offer_balloon_magenta"
                                            : "shop/offer_shop/special_offer_balloon_purple");
        b->view->setName("offer.balloon");
        // The outer balloons keep inside the picture, clear of the card's frame.
        b->x = (left ? -1 : 1) * (34 + 15 * slot);
        b->y = -22 + 14 * slot;
        b->amplitude = static_cast<double>(left ? _random(3, 6) : _random(3, 4));
        launch(tween, b);
    }
    _newImg(group, "shop/offer_shop/special_offer_foreground");
    auto logo = _newImg(group, "shop/special_offer_" + localizationManager->getLocaleShort());
    logo->setName("offer.logo");
    // Both delays count from now, so the second tween must start after the first has ended:
    // growing runs from 300 to 600 ms, shrinking from 700 to 900 ms.
    tween->to(logo, {.xScale = 1.3, .yScale = 1.3, .timeMs = 300, .delayMs = 300});
    tween->to(logo, {.xScale = 1, .yScale = 1, .timeMs = 200, .delayMs = 700});
    return group;
}

}  // namespace

std::shared_ptr<PackageCard> create(const nlohmann::json& entry, OpenAlternativeShop openAlternativeShop) {
    PackageCard::Style style;
    style.cardType = "offer";
    style.frame = "shop/card_offer";
    style.strip = "shop/extras_div_top_offer";
    style.width = kWidth;
    style.dividerScale = kDividerScale;
    style.priceField = "mobilepriceid";
    style.offerPurchase = true;
    style.tombola = true;
    // Only the function is handed over here, because the decoration needs a card with its view,
    // entry and tween group.
    style.picture = decoration;
    return PackageCard::create(entry, std::move(openAlternativeShop), std::move(style));
}

}  // namespace offerCard
