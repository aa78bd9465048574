/*
 * Builds the jackpot win screen in draw order, coins at the back and the button in front, then
 * starts its effects on the tween group it is given. Two helpers, sweep() and twinkle(), keep
 * themselves going by scheduling their own next run. They hold the group and their objects weakly,
 * so a chain ends at the first step that finds one of them gone. The returned scene keeps handles
 * to the parts that are used later, and its destroy() ends the coins and the button before letting
 * go of the rest.
 */
#include "src/view/jackpot-v2/winScene.h"

#include <functional>
#include <memory>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/transition/Easing.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/ui/effects/CoinEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

namespace {

// The headline stands between the screen's own title bar and the amount,
// and the button low, so neither covers what the screen below still shows.
constexpr double kButtonY = 138, kButtonDrop = 100, kDimFlash = 0.3, kHeadlineY = -62, kBoxY = 15;
// The spark is placed from the plate's own width: on a plate 120 wide it stands at x = 60 - 7 = 53
// and y = -12.
constexpr double kSparkInset = 7, kSparkRise = 12;
constexpr int kCoinCount = 500;
constexpr std::int64_t kButtonInDelayMs = 300, kButtonInMs = 500, kGlowEveryMs = 2000;
constexpr std::int64_t kStarsFromMs = 3200, kStarsFlashMs = 1500, kHeadlineSweepMs = 3000, kButtonSweepMs = 1000;
constexpr const char* kGloss = "common-v2/fx/big_doublegloss";

// A gloss inside a group masked to the shape it shines on.
std::shared_ptr<engine::DisplayObject> maskedGloss(const std::shared_ptr<engine::Group>& parent, const char* mask,
                                                   double maskScale) {
    auto masked = kit::_newGrp(parent);
    // The mask sits on the group and not on the gloss, so the shape stays put while the gloss
    // moves through it. The scale is set only when the mask could be applied.
    if (engine::setMask(*masked, mask)) engine::setMaskScale(*masked, maskScale, maskScale);
    auto gloss = kit::_newImg(masked, kGloss);
    gloss->setName(kGloss);
    return gloss;
}

// The gloss crosses `width` from left to right after a random pause of 1 to
// 3 s, again and again; onStart runs as each sweep begins.
void sweep(const std::weak_ptr<TweenGroup>& group, const std::weak_ptr<engine::DisplayObject>& weakGloss, double width,
           std::int64_t ms, std::function<void()> onStart) {
    // These locks last for this call only. The timer below captures the weak pointers, so a
    // waiting sweep keeps neither the group nor the gloss alive.
    auto tweens = group.lock();
    auto gloss = weakGloss.lock();
    if (!tweens || !gloss) return;
    // Each run starts over on the left. With a width of 200 the gloss goes from -200 to 200, so it
    // travels twice the width.
    gloss->setX(-width);
    tweens->timer(kit::_random(1000, 3000), [group, weakGloss, width, ms, onStart] {
        auto t = group.lock();
        auto g = weakGloss.lock();
        if (!t || !g) return;
        // The pause is over at this point, so whatever onStart lights up begins together with the
        // movement. An empty function is allowed.
        if (onStart) onStart();
        t->to(g, {.x = width, .timeMs = ms, .easing = engine::easing::inQuad,
                  .onComplete = [group, weakGloss, width, ms, onStart](engine::DisplayObject&) {
                      // The next run is scheduled only when this one has arrived, so two sweeps of
                      // one gloss never overlap.
                      sweep(group, weakGloss, width, ms, onStart);
                  }});
    });
}

// From 3200 ms the stars light up, each time followed by a pause of 2 to 3 s.
void twinkle(const std::weak_ptr<TweenGroup>& group, const std::weak_ptr<engine::DisplayObject>& weakStars,
             std::int64_t delayMs) {
    auto tweens = group.lock();
    if (!tweens) return;
    tweens->timer(delayMs, [group, weakStars] {
        auto stars = weakStars.lock();
        if (!stars) return;
        kit::Anim::fadeInFlash(stars, kDimFlash, kStarsFlashMs);
        // The next delay counts from the start of this flash, so it includes the flash's own 1500
        // ms: 1500 + 2000 to 3000 gives 3500 to 4500 ms between starts, which leaves the promised
        // pause of 2 to 3 s.
        twinkle(group, weakStars, kStarsFlashMs + kit::_random(2000, 3000));
    });
}

}  // namespace

JackpotWinScene JackpotWinScene::build(const std::shared_ptr<engine::Group>& parent, const std::shared_ptr<TweenGroup>& tweens,
                                       Options options) {
    JackpotWinScene scene;
    // The joker variant takes its stars and amount plate from its own folder. The chip, the sparks
    // and the button come from the common one in both variants.
    const std::string win = options.joker ? "jackpot-v2/win-joker/" : "jackpot-v2/win/";

    scene.coins = std::make_shared<CoinEffects>(tweens);
    parent->insert(scene.coins->view());
    scene.coins->stream(kCoinCount, false);

    auto stars = kit::_newImg(parent, win + "bg_stars");
    auto box = kit::_newGrp(parent);
    box->setY(kBoxY);
    kit::_newImg(box, win + "amount_display");
    constexpr double kChipX = -80;
    kit::_newImg(box, "jackpot-v2/win/ico_chip")->setX(kChipX);
    // The text starts empty; showScore2 fills it once the whole scene stands.
    kit::TextOption amount{.text = "", .size = 32, .font = FNT->numberCondensed()};
    scene.amount = kit::Utils::createBorderTextOption(amount, "FFFFFF", "000000");
    scene.amount->group()->setName("jackpot-v2.win.amount");
    box->insert(scene.amount->group());
    // The box's glint sits on its chip, inside the plate's rim.
    kit::_newImg(box, "jackpot-v2/win/spark")->setPosition(kChipX + 8, -7);

    const std::string headlineImage =
        options.joker ? "jackpotbet-joker/jackpot_header_" + kit::_locale() : "jackpot-v2/win/jp_headline";
    auto headline = kit::_newGrp(parent);
    headline->setY(kHeadlineY);
    // The joker has no separate glow image, so its headline is laid under itself and the flashing
    // of the lower copy serves as the glow.
    auto glow = kit::_newImg(headline, options.joker ? headlineImage : "jackpot-v2/win/jp_headline_glow");
    auto front = kit::_newImg(headline, headlineImage);
    auto headlineGloss = maskedGloss(headline, "assets/masks/jackpot-v2/mask_jp_headline.png", 0.25);
    headlineGloss->setScale(2, 2);
    // The joker's headline has no shine.
    headlineGloss->setVisible(!options.joker);

    // The face is put together without a parent. The touch button wraps it, and the button's view
    // is what enters the scene.
    auto face = kit::_newGrp();
    auto plate = kit::_newImg(face, "jackpot-v2/win/btn");
    kit::TextOption label{.text = kit::S_("button.collect"), .size = 15, .font = UiManager::getBoldFont()};
    face->insert(kit::Utils::createBorderTextOption(label, "FFFFFF", "000000")->group());
    auto buttonGloss = maskedGloss(face, "assets/masks/jackpot-v2/mask_btn.png", 0.26);
    buttonGloss->setAlpha(0.5);
    auto spark = kit::_newImg(face, "jackpot-v2/win/spark");
    spark->setName("jackpot-v2/win/spark");
    // Invisible until the first sweep over the button flashes it.
    spark->setAlpha(0);
    // At the button's upper right end, clear of its label.
    spark->setPosition(plate->width() / 2 - kSparkInset, -kSparkRise);
    scene.button = kit::TouchGroupButton::create(face, std::move(options.onCollect));
    scene.button->view()->setName("jackpot-v2.win.collect");
    parent->insert(scene.button->view());
    // The button starts at 138 + 100 = 238, waits 300 ms and rises for 500 ms, so it rests at 138
    // after 800 ms. outBack carries it a little past its place before it settles.
    scene.button->view()->setY(kButtonY + kButtonDrop);
    tweens->to(scene.button->view(),
               {.y = kButtonY, .timeMs = kButtonInMs, .delayMs = kButtonInDelayMs, .easing = engine::easing::outBack});

    kit::Anim::flash(stars, kDimFlash);
    kit::Anim::flash(glow);
    kit::Anim::flash(front, kDimFlash);
    kit::Anim::bounce(stars, 0.1);
    kit::Anim::bounce(headline, 3.1);
    kit::Anim::bounce(box, 1.5);
    kit::Utils::showScore2(scene.amount, options.amount, 0, options.countMs, {.easing = engine::easing::inExpo});
    // Started every 2000 ms and lasting 1500 ms, one glow flash is over before the next begins.
    // The closing 0 repeats the timer without end.
    tweens->timer(kGlowEveryMs, [glow] { kit::Anim::fadeInFlash(glow, 0.5, 1500); }, 0);
    twinkle(tweens, stars, kStarsFromMs);
    sweep(tweens, headlineGloss, front->width(), kHeadlineSweepMs, {});
    // The tween group stores the sweep's callback, so the spark is passed weakly and the timer
    // does not keep it alive.
    std::weak_ptr<engine::DisplayObject> weakSpark = spark;
    sweep(tweens, buttonGloss, face->width(), kButtonSweepMs, [weakSpark] {
        if (auto s = weakSpark.lock()) kit::Anim::fadeInFlash(s, 0.2, 1000);
    });
    scene.stars = stars;
    scene.headlineGloss = headlineGloss;
    scene.buttonGloss = buttonGloss;
    scene.buttonSpark = spark;
    return scene;
}

// Each owner is checked first, so this also works on a scene that was never built and may run
// twice.
void JackpotWinScene::destroy() {
    if (coins) coins->destroy();
    coins.reset();
    if (button) button->destroy();
    button.reset();
    amount.reset();
    stars.reset();
    headlineGloss.reset();
    buttonGloss.reset();
    buttonSpark.reset();
}
