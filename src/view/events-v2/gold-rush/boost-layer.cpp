/*
 * Plays a short announcement as a chain of timed tweens. init() lays out the vein, rays, masked
 * tunnel, cart and title and starts everything at once; the cart's completion then leads to
 * popCart() and, after the rays have grown, to shine(). A separate timer calls leave(), which
 * fades the content and has the overlay hidden. Since the steps run later, they hold the pictures
 * weakly and check isDestroyed() before going on. The flag rocking_ keeps the handle's swing going
 * until the popped-up cart has settled.
 */
#include "src/view/events-v2/gold-rush/boost-layer.h"

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Mask.h"
#include "engine/display/Text.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/ui/effects/paticleSparkleEffect.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace channelrace::gold {

namespace {
constexpr const char* kShadow = "82510f";
// The popped-up cart and its handle stand clear below the title.
constexpr double kTitleY = -40, kSubtitleY = 62, kCartY = 20, kRaysY = 2;
}  // namespace

void BoostLayer::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    setDarkenerAlpha(0.8);
    sparkles_.clear();
    rocking_ = false;
    present();
    auto& content = *this->content();
    content.setName("gold-rush.boost");
    auto& tweens = *tweenGroup();
    auto vein = kit::_newImg(&content, "goldrushevent/boost/bg_goldader");
    vein->setY(-50);
    vein->setAlpha(0);
    tweens.to(vein, {.y = 0, .alpha = 1, .timeMs = 600, .easing = engine::easing::outCubic});

    // The rays start small and unseen; they grow only when the cart has finished its ride. They
    // are inserted after the vein and before the tunnel, so they lie between the two.
    auto rays = kit::_newImg(&content, "goldrushevent/boost/rays");
    rays->setY(kRaysY);
    rays->setScale(0.1, 0.1);
    rays->setAlpha(0);

    auto tunnel = kit::_newGrp(&content);
    // The scale belongs to the mask, so it is set only if the mask could be applied.
    if (engine::setMask(*tunnel, "assets/masks/goldrush/goldrush_gold_mask.png")) {
        const double scale = assetManager->getMaskSize();
        engine::setMaskScale(*tunnel, scale, scale);
    }
    // Five sparkles along the cart's path, 80 apart: x is -150, -70, 10, 90 and 170. They go in
    // before the cart, which therefore passes in front of them. The list keeps them for destroy().
    for (int i = 0; i < 5; ++i) {
        auto sparkle = PaticleSparkleEffect::init(tweenGroup());
        sparkle->view()->setPosition(-150 + 80 * i, kCartY);
        tunnel->insert(sparkle->view());
        sparkles_.push_back(sparkle);
    }
    // Cart and handle share a group, so riding, scaling and fading move both, while the handle can
    // still turn by itself.
    auto cart = kit::_newGrp(tunnel.get());
    cart->setName("gold-rush.boost.cart");
    kit::_newImg(cart, "goldrushevent/boost/cart");
    auto handle = kit::_newImg(cart, "goldrushevent/boost/cart_handle");
    handle->setY(-22);
    cart->setScale(0.5, 0.5);
    cart->setPosition(-180, kCartY);
    // Must be set before the call, because rockHandle() returns at once while it is false.
    rocking_ = true;
    rockHandle(handle);
    std::weak_ptr<engine::Group> rider = cart;
    std::weak_ptr<engine::DisplayObject> grip = handle, shineRays = rays;
    // The ride lasts from 200 to 1400 ms. The cart then pops up until about 1900 ms, and the rays
    // grow from about 1450 to 1950 ms, so both are in place just before leave() starts at 2000 ms.
    // Changing one of these times means checking the others.
    tweens.to(cart, {.x = 180, .timeMs = 1200, .delayMs = 200, .easing = engine::easing::inOutQuad,
                     .onComplete = [this, rider, grip, shineRays](engine::DisplayObject&) {
                         auto c = rider.lock();
                         auto h = grip.lock();
                         auto r = shineRays.lock();
                         if (!c || !h || !r || isDestroyed()) return;
                         popCart(c, h);
                         tweenGroup()->to(r, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .delayMs = 50,
                                              .easing = engine::easing::outQuad,
                                              .onComplete = [this, shineRays](engine::DisplayObject&) {
                                                  if (auto lit = shineRays.lock(); lit && !isDestroyed()) shine(lit);
                                              }});
                     }});
    // Inserted after the cart, so the title draws over it and comes under the tunnel's mask too.
    buildTitle(*tunnel);

    auto subtitle = kit::Utils::createDropShadowText(
        {.text = kit::Utils::toUpper(kit::S_("goldrushevent.if_hit_a_gold_vein")), .size = 11,
         .font = UiBlockers::getBoldFont(), .color = kit::Utils::gradient("e19a2e", "fff67f"), .y = kSubtitleY,
         .maxWidth = 350},
        kShadow, 1, 1);
    subtitle->group()->setName("gold-rush.boost.subtitle");
    content.insert(subtitle->group());
    subtitle->group()->setAlpha(0);
    tweens.to(subtitle->group(), {.alpha = 1, .timeMs = 1000, .delayMs = 300, .easing = engine::easing::outQuad});

    soundManager->playSFX("goldrushevent/sounds/gold_shine");
    soundManager->playSFX("goldrushevent/sounds/minecar_min");
    // This only starts the fade, which takes another 500 ms: the overlay is hidden about 2500 ms
    // after init().
    tweens.timer(kShowMs, [this] { leave(); });
}

// Builds the title twice from single letters, a dark blurred copy under a gradient one, and lets
// the letters of both fall in step.
void BoostLayer::buildTitle(engine::Group& tunnel) {
    const std::string title = kit::S_("goldrushevent.found_a_gold_vein");
    const auto font = UiBlockers::getBoldFont();
    auto shadow = kit::Utils::buildLetterText(title, font, 20, kShadow, {}, -1);
    const auto paint = kit::Utils::toPaint(kit::Utils::gradient("e19a2e", "fff67f"));
    auto front = kit::Utils::buildLetterText(title, font, 20, "ffffff",
                                             [&paint](engine::Text& letter) { letter.setFill(paint); }, -1);
    front->setName("gold-rush.boost.title");
    // The shadow is first in the loop and so ends up beneath the front letters. Each group is
    // centred by moving it left by half its own width.
    for (auto* group : {shadow.get(), front.get()}) {
        group->setPosition(-group->width() / 2, kTitleY);
        tunnel.insert(group == shadow.get() ? shadow : front);
    }
    shadow->setY(kTitleY + 2);
    const auto drop = [this](const std::shared_ptr<engine::Group>& letters, bool blurred) {
        const auto children = letters->children();
        for (std::size_t n = 0; n < children.size(); ++n) {
            const auto& letter = children[n];
            if (blurred && engine::setFillEffect(*letter, "blurGaussian")) {
                engine::setEffectParam(*letter, "horizontal.blurSize", 10);
                engine::setEffectParam(*letter, "horizontal.sigma", 75);
                engine::setEffectParam(*letter, "vertical.blurSize", 10);
                engine::setEffectParam(*letter, "vertical.sigma", 75);
            }
            // The laid-out height is read before the letter is moved, since it is the value the
            // tween must return to. The letter starts 40 higher and almost flat.
            const double y = letter->y();
            letter->setY(y - 40);
            letter->setYScale(0.01);
            // The first letter waits 275 ms and each further one 75 ms more, so the tenth starts
            // at 950 and lands at 1350 ms. Shadow and front use the same delays, which keeps each
            // pair together.
            tweenGroup()->to(letter, {.y = y, .yScale = 1, .timeMs = 400, .delayMs = 200 + 75 * static_cast<std::int64_t>(n + 1),
                                      .easing = engine::easing::outBack});
        }
    };
    drop(shadow, true);
    drop(front, false);
}

// Swings the handle to 50 degrees, then to -10, and starts over from the second completion. One
// round takes 1200 ms. The flag is tested before each half, so clearing it lets no new swing
// begin.
void BoostLayer::rockHandle(const std::shared_ptr<engine::DisplayObject>& handle) {
    if (isDestroyed() || !rocking_) return;
    std::weak_ptr<engine::DisplayObject> held = handle;
    tweenGroup()->to(handle, {.rotation = 50, .timeMs = 600, .easing = engine::easing::outBack,
                              .onComplete = [this, held](engine::DisplayObject&) {
                                  auto h = held.lock();
                                  if (!h || isDestroyed() || !rocking_) return;
                                  tweenGroup()->to(h, {.rotation = -10, .timeMs = 600, .easing = engine::easing::outBack,
                                                       .onComplete = [this, held](engine::DisplayObject&) {
                                                           if (auto again = held.lock()) rockHandle(again);
                                                       }});
                              }});
}

void BoostLayer::popCart(const std::shared_ptr<engine::Group>& cart, const std::shared_ptr<engine::DisplayObject>& handle) {
    // Out of the tunnel, above the vein: inserting moves it (a removed
    // object could not be inserted again, and the cart would vanish).
    content()->insert(cart);
    // The cart still has its place from the end of the ride, x = 180, so it is reset to the
    // centre, 20 below its goal, and rises from there.
    cart->setPosition(0, kRaysY + 20);
    cart->setScale(0.1, 0.1);
    cart->setAlpha(0);
    std::weak_ptr<engine::DisplayObject> held = handle;
    tweenGroup()->to(cart, {.y = kRaysY, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500,
                            .easing = engine::easing::outQuad, .onComplete = [this, held](engine::DisplayObject&) {
                                auto h = held.lock();
                                if (!h || isDestroyed()) return;
                                // The flag goes first so that no further swing can start, then the
                                // running one is cancelled; otherwise it would pull against the
                                // tween that brings the handle back to 0.
                                rocking_ = false;
                                tweenGroup()->cancel(h);
                                tweenGroup()->to(h, {.rotation = 0, .timeMs = 600, .easing = engine::easing::outBack});
                            }});
}

// Without the exposure effect there is no intensity to animate, and the rays simply stay lit.
void BoostLayer::shine(const std::shared_ptr<engine::DisplayObject>& rays) {
    if (isDestroyed() || !engine::setFillEffect(*rays, "exposure")) return;
    engine::setEffectParam(*rays, "intensity", 0);
    // Up to 0.4 and back in 3 s, then to 0.25 and back in 3 s, again and
    // again: both swells are one endless tween, which ends with the rays.
    tweenGroup()->to(rays, {.effect = {{"intensity", kShinePeak}}, .timeMs = 2 * kSwellMs,
                            .easing = [](double t) {
                                return t < 0.5 ? engine::easing::continuousLoop(2 * t)
                                               : kSecondPeak / kShinePeak * engine::easing::continuousLoop(2 * t - 1);
                            },
                            .iterations = -1});
}

void BoostLayer::leave() {
    if (isDestroyed()) return;
    if (auto darkener = getDarkener()) tweenGroup()->to(darkener, {.alpha = 0, .timeMs = 50});
    auto layer = content();
    // The completion captures nothing of this layer; hiding goes through uiManager.
    tweenGroup()->to(layer, {.y = layer->y() + 100, .alpha = 0, .xScale = 0.5, .yScale = 0.5, .timeMs = kFadeMs,
                             .easing = engine::easing::outQuad,
                             .onComplete = [](engine::DisplayObject&) { uiManager->hideOverlay(); }});
}

void BoostLayer::destroy() {
    soundManager->stopAll();
    // Cleared before the base class tears down, so that a late completion finds no reason to swing
    // the handle again.
    rocking_ = false;
    for (auto& sparkle : sparkles_) sparkle->destroy();
    sparkles_.clear();
    BaseOverlay::destroy();
}

}  // namespace channelrace::gold
