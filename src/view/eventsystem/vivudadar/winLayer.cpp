// The layer that ends every game: the chips the drop won counted up between
// the buckets, and the collect button that opens a fresh board.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/theBallManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/eventsystem/vivudadar/vivudadar.h"
#include "src/view/ui/effects/CoinFountain.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TableKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;
namespace easing = engine::easing;

namespace {

constexpr std::int64_t kCountMs = 3000;

// The chips won: a number, or a numeric text, held to the amounts' range;
// 0 for anything else (a negative prize is no win).
double prizeSum(const nlohmann::json& data) {
    const nlohmann::json& v = engine::json::field(data, "prizeSum");
    std::optional<nlohmann::json> parsed;
    // The text "250" becomes the number 250. Text that yields no number fails the is_number() test
    // below and counts as 0.
    if (v.is_string()) parsed = engine::json::parse(v.get<std::string>());
    // Refers to one of the two values without copying, which is why parsed is declared outside the
    // branch: it has to outlive this reference.
    const nlohmann::json& number = parsed ? *parsed : v;
    if (!number.is_number()) return 0;
    return static_cast<double>(
        engine::json::wholeNumber(number.get<double>(), 0, engine::json::range::kAmount, "ball drop:prizeSum"));
}

// How one part comes in: the delay, then the duration. fromScale also grows it from a tenth of its
// own scale, and fromAbove reverses the slide, so {50, 700, true, true} drops a part from above
// while it grows.
struct Entrance {
    std::int64_t delayMs, timeMs;
    bool fromScale = false, fromAbove = false;
};

// Moves into place from 60 below (or above) while fading in.
void enter(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, const Entrance& e) {
    // The resting place and scale are read before they are changed, so callers must set both
    // first. The collect button, placed at y 124, starts at 184 and rises back to 124.
    const double y = object->y(), sx = object->xScale(), sy = object->yScale();
    object->setY(y + (e.fromAbove ? -60 : 60));
    object->setAlpha(0);
    if (e.fromScale) object->setScale(0.1 * sx, 0.1 * sy);
    tweens.to(object, {.y = y, .alpha = 1, .xScale = sx, .yScale = sy, .timeMs = e.timeMs, .delayMs = e.delayMs,
                       .easing = easing::inOutBack});
}

// Swings the exposure between 0 and `level`, each half in periodMs, without end.
void shimmer(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double level,
             std::int64_t periodMs) {
    // Where the effect can't be set, the object simply stays still and no tween is started.
    if (!engine::setFillEffect(*object, "exposure")) return;
    engine::setEffectParam(*object, "intensity", 1.2);
    // The first fall from 1.2 to 0 takes one period, and the loop that follows takes two per
    // round. With a level of 0.6 and a period of 1500, that is a 1500 ms fall and then rounds of
    // 3000 ms. The group is captured weakly because it holds the tween that owns this callback.
    tweens.to(object, {.effect = {{"intensity", 0}}, .timeMs = periodMs, .onComplete = [level, periodMs,
                                                                                      t = tweens.weak_from_this()](
                                                                                         engine::DisplayObject& o) {
        if (auto g = t.lock())
            g->to(o.shared_from_this(), {.effect = {{"intensity", level}}, .timeMs = 2 * periodMs,
                                         .easing = engine::easing::continuousLoop, .iterations = 0});
    }});
}

}  // namespace

// Parts are added from back to front, with the collect button last. The darkener must stay the
// first child, because collect() fades child 0 on its own.
std::shared_ptr<engine::Group> VivudaDarView::createWinLayer() {
    const bool risk = mode_ == Mode::Risk;
    const std::string look = risk ? "risk" : "normal";
    soundManager->playSFX("vivudadar/sounds/win");
    soundManager->playSFX("vivudadar/sounds/power_increase");
    soundManager->playDelayedSound("vivudadar/sounds/counter", 100);
    // Silences the counter just before the 3000 ms count ends. The timer is in the board's tween
    // group, so destroy() cancels it.
    tweens_->timer(2999, [] { soundManager->stopSound("vivudadar/sounds/counter"); });

    // The placer has done its work; left standing it would sit behind the "you win" line.
    if (placer_) tweens_->to(placer_, {.alpha = 0, .timeMs = 300});
    winLayer_ = _newGrp(view_);
    winLayer_->setName("balldrop.win");
    auto dark = engine::Rect::create(winLayer_.get(), 0, 0, _screenWidth(), _screenHeight());
    // The fill carries the 0.4, so fading the object's alpha up to 1 still leaves the board
    // showing through.
    dark->setFillColor(0, 0, 0, 0.4);
    dark->setAlpha(0);
    Utils::stopPropagation(*dark);
    tweens_->to(dark, {.alpha = 1, .timeMs = 500, .easing = easing::outQuart});

    // From the layer's bottom middle (the curves start 200 below their origin).
    coins_ = std::make_shared<CoinFountain>(
        "vivudadar/coins/", CoinFountain::Placement{.x = 0, .y = _screenCenterY() - 200, .xSpread = 20}, 2, tweens_);
    winLayer_->insert(coins_->view());
    coins_->start();

    // Buckets: left outer, left inner, right outer, right inner; inside the
    // board's frame with a clear margin, clear of the side rods.
    const double bucketX[] = {-100, -84, 100, 84};
    // These tables share the index of bucketX. Delay plus duration gives the landing times 1200,
    // 950, 1300 and 1150 ms, so the left inner bucket settles first.
    const Entrance bucketIn[] = {{600, 600}, {550, 400}, {600, 700}, {650, 500}};
    const double bucketLevel[] = {0.3, 0.4, 0.3, 0.2};
    const std::int64_t bucketPeriod[] = {1200, 1000, 600, 800};
    for (int i = 0; i < 4; ++i) {
        auto bucket = _newImg(winLayer_, "vivudadar/winlayer/chipsbucket");
        bucket->setPosition(bucketX[i], 30);
        if (i == 1) bucket->setRotation(10);
        if (i == 3) bucket->setRotation(-10);
        // The right pair reuses the same picture mirrored. This has to precede enter(), which
        // takes the current scale as its target and so keeps the -1.
        if (i >= 2) bucket->setXScale(-1);
        enter(*tweens_, bucket, bucketIn[i]);
        shimmer(*tweens_, bucket, bucketLevel[i], bucketPeriod[i]);
    }
    auto bug = _newImg(winLayer_, "vivudadar/winlayer/win_bug_" + look);
    bug->setPosition(0, -30);
    enter(*tweens_, bug, {500, 500});

    auto panel = _newGrp(winLayer_);
    panel->setY(28);
    _newImg(panel, "vivudadar/winlayer/amount_display");
    auto frame = _newImg(panel, "vivudadar/winlayer/winframe_" + look);
    // The 0.9 lasts because the entrance runs on the panel; enter() on the frame itself would fade
    // it up to 1.
    frame->setAlpha(0.9);
    shimmer(*tweens_, frame, 0.6, 1500);
    const double amount = prizeSum(*gameData_);
    winAmount_ = Utils::createBorderTextOption({.text = "0", .size = 24, .font = UiManager::getLEDFont()}, "ffffff",
                                               "d68b2a");
    panel->insert(winAmount_->group());
    // The count starts together with the panel's 700 ms entrance, so most of it runs on a settled
    // panel.
    Utils::showScore2(winAmount_, amount, 0, kCountMs);
    enter(*tweens_, panel, {0, 700});

    auto title = Utils::createGlowTextOption({.text = Utils::toUpper(S_("vivudadarevent.fantastic")), .size = 26,
                                              .font = UiManager::getBoldFont(), .y = -120},
                                             "e9e0d9", risk ? "cb3b3b" : "47cb3b");
    winLayer_->insert(title->group());
    enter(*tweens_, title->group(), {50, 700, true, true});
    auto youWin = Utils::createGlowTextOption({.text = Utils::toUpper(S_("vivudadarevent.you_win")), .size = 14,
                                               .font = UiManager::getBoldFont(), .y = -95},
                                              "f7eb98", "000000");
    winLayer_->insert(youWin->group());
    enter(*tweens_, youWin->group(), {500, 500});

    std::weak_ptr<VivudaDarView> weak = weak_from_this();
    auto image = _newImg(risk ? "vivudadar/game_risk/cta_risk" : "vivudadar/game_normal/cta_normal");
    // The board owns the button's view, so a strong pointer in the tap handler could keep the
    // board alive through its own button.
    auto button = TouchGroupButton::create(image, [weak] {
        if (auto self = weak.lock()) self->collect();
    });
    collectButton_ = button->view();
    collectButton_->setName("balldrop.win.collect");
    Utils::createTextOption(collectButton_.get(), {.text = Utils::toUpper(S_("vivudadarevent.collect")), .size = 14,
                                                   .font = UiManager::getBoldFont(), .color = risk ? "ffffff" : "ffe7b1",
                                                   .shadowColor = "1a2569", .maxWidth = 100});
    // Under the prize line, so that neither the board's frame nor the prizes
    // the bugs landed on lie under the button.
    collectButton_->setY(124);
    winLayer_->insert(collectButton_);
    enter(*tweens_, collectButton_, {200, 700, true});
    // Only the picture shimmers, not the label. The entrance tween moves the surrounding group, so
    // the two tweens work on different objects.
    shimmer(*tweens_, image, 0.6, 1000);
    return winLayer_;
}

// Only the first tap counts: collecting_ stays set while the layer leaves, so further taps can't
// start a second exit or open another board.
void VivudaDarView::collect() {
    if (collecting_ || destroyed_ || !winLayer_) return;
    collecting_ = true;
    if (coins_) coins_->removeCoins(0);
    // The darkener clears in 70 ms, well ahead of the layer, which is gone after 50 + 600 = 650
    // ms.
    if (winLayer_->numChildren() > 0) tweens_->to(winLayer_->child(0), {.alpha = 0, .timeMs = 70});
    std::weak_ptr<engine::Group> layer = winLayer_;
    tweens_->to(winLayer_, {.y = winLayer_->y() + 100, .alpha = 0, .timeMs = 600, .delayMs = 50,
                            .easing = easing::inBack, .onComplete = [](engine::DisplayObject& done) {
                                // The order matters: hiding the overlay destroys this board, and
                                // only then is the next one opened. The callback captures nothing,
                                // so it does not depend on the board still being there.
                                done.removeSelf();
                                uiManager->hideOverlay();
                                theBallManager->openBallBoard(false);
                            }});
}
