/*
 * Builds the opening picture of a level-up and supplies the moves that play on it. buildStage
 * creates the display objects in two groups and hands them back in a Stage, which the other stage
 * functions take as input; nothing is remembered here between calls. The moves expect the order
 * enterStage, raiseAmount, slideStacks, countChips, fadeAmount, because each starts from the state
 * the build or the earlier move left. Tweens and timers made through the caller's TweenGroup end
 * with that group, while the bounces and the chip count are started without it.
 */
#include "src/view/levelup/levelUpStage.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/connectionManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loginSession.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/jackpot-journey/jackpotJourneyManager2.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/RemoteSourceImage.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace levelup {

namespace {

// The level number a little above the star's middle: the title ribbon
// below it must not hide the feet of its digits.
constexpr double kStackX = 120, kStackY = 20, kStackDrop = 28, kAmountY = 100, kNumberY = 1;
constexpr double kFlashAlpha = 0.5;
constexpr double kCounterSize = 34, kBoxMargin = 50, kBanderoleY = -38, kStageTitleY = 45;

// The text stays empty until countChips writes the first number. maxWidth is missing here because
// it depends on the amount box, so buildStage adds it.
kit::TextOption counterStyle(const LookStyle& style) {
    return {.text = "", .size = kCounterSize, .font = FNT->numberCondensed(), .color = "ffffff",
            .shadowColor = std::string(style.counterShadow)};
}

// Flashes the object now and every 2000 ms while it lives, each flash fading
// it in from `alpha`.
void flashAgain(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double alpha) {
    if (!object) return;
    kit::Anim::fadeInFlash(object, alpha);
    // The timer holds the object weakly, so a repeating flash does not keep a removed picture
    // alive. Once the object is gone, lock() gives null and fadeInFlash receives that null on each
    // further tick.
    tweens.timer(kFlashEveryMs, [weak = std::weak_ptr(object), alpha] { kit::Anim::fadeInFlash(weak.lock(), alpha); },
                 0);
}

}  // namespace

// Children are created from back to front: rays, stacks, star, and the number last so that it lies
// on top. Look::Normal fills star and title, other looks fill eventStar instead, so users of a
// Stage must expect null in the unused members.
Stage buildStage(engine::Group& parent, const nlohmann::json& record, Look look, bool frenchTitle) {
    const auto& style = styleOf(look);
    const double height = layoutManager->getActualSize().second;
    Stage stage;
    stage.starGroup = kit::_newGrp(&parent);
    stage.starGroup->setName("levelup.star");
    stage.rays = kit::_newImg(stage.starGroup, style.rays);
    stage.rays->setScale(0.01, 0.01);
    // The resting height is kept in the Stage because slideStacks moves the stacks away from it
    // and needs the way back.
    stage.stackY = kStackY;
    stage.stackLeft = kit::_newImg(stage.starGroup, "levelup/chipsstack_r");
    stage.stackLeft->setScale(-1, 1);
    stage.stackLeft->setPosition(-kStackX, kStackY);
    stage.stackRight = kit::_newImg(stage.starGroup, "levelup/chipsstack_r");
    stage.stackRight->setPosition(kStackX, kStackY);
    // The stacks stay invisible until slideStacks sets their alpha to 1.
    for (const auto& stack : {stage.stackLeft, stage.stackRight}) stack->setAlpha(0);
    if (look == Look::Normal) {
        stage.star = kit::_newImg(stage.starGroup, "levelup/lvlup_star");
        stage.title = kit::_newImg(stage.starGroup, frenchTitle ? "levelup/lvlup_txt_fr" : "levelup/lvlup_txt");
        stage.title->setName("levelup.title");
        stage.title->setY(kStageTitleY);
        // The intensity belongs to the brightness effect, so it is set only when the effect could
        // be applied.
        if (engine::setFillEffect(*stage.title, "brightness")) engine::setEffectParam(*stage.title, "intensity", 2);
        kit::Anim::bounce(stage.title, 2);
    } else {
        stage.eventStar = kit::RemoteSourceImage::create({.url = eventStarPath(), .fromContentServer = true});
        stage.eventStar->getDisplayGroup()->setName("levelup.eventstar");
        // The remote star's group is inserted now, before the number is made, so the number stays
        // in front whenever the picture arrives.
        stage.starGroup->insert(stage.eventStar->getDisplayGroup());
    }
    // A record without newLevel gives an empty text, not a zero.
    const auto level = numberAt(record, {"newLevel"});
    stage.number = kit::Utils::createTextOption(
        stage.starGroup.get(),
        {.text = level ? kit::Utils::formatNumber(*level) : "", .size = 64, .font = uiManager->getBoldFont(),
         .color = kit::Utils::gradient("ffffff", style.numberBottom), .y = kNumberY,
         .shadowColor = std::string(style.numberShadow), .glowColor = std::string("000000")});
    stage.number->group()->setName("levelup.level");
    // The start pose for enterStage: squashed flat and 40 % of the height below the centre, for
    // example 256 at a height of 640. enterStage brings it to y 0 and full scale.
    stage.starGroup->setScale(0.6, 0.01);
    stage.starGroup->setY(height * 0.4);
    kit::Anim::bounce(stage.starGroup, 2);

    stage.amountGroup = kit::_newGrp(&parent);
    stage.amountGroup->setName("levelup.amount");
    stage.amountGroup->setVisible(false);
    stage.amountBox = kit::_newImg(stage.amountGroup, style.amountBox);
    const std::string bonus = loyaltyBonusText();
    // Without a loyalty bonus text no banderole is made and stage.banderole stays null.
    if (!bonus.empty()) {
        auto banderole = kit::_newGrp(stage.amountGroup);
        banderole->setName("levelup.banderole");
        banderole->setY(kBanderoleY);
        kit::_newImg(banderole, "levelup/levelup_loyalty_banderole");
        auto badge = kit::_newImg(banderole, "levelup/levelup_loyalty_badge");
        badge->setX(-90);
        auto text = kit::Utils::createDropShadowText({.text = bonus, .size = 9, .font = uiManager->getBoldFont()},
                                                     "000000", 0.8);
        text->group()->setName("levelup.banderole.text");
        banderole->insert(text->group());
        stage.banderole = banderole;
    }
    auto counter = counterStyle(style);
    // The text keeps 50 off the box width, so a box 300 wide leaves 250. The floor of 10 keeps the
    // limit positive for a box narrower than 60, such as a picture that reports width 0.
    counter.maxWidth = std::max(10.0, stage.amountBox->width() - kBoxMargin);
    stage.counter = kit::Utils::createTextOption(stage.amountGroup.get(), counter);
    stage.counter->group()->setName("levelup.counter");
    return stage;
}

void enterStage(TweenGroup& tweens, const Stage& stage, Look look) {
    tweens.to(stage.starGroup, {.y = 0, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack});
    // The rays start 200 ms after the star and end at 600 ms, 100 ms after the star has landed.
    tweens.to(stage.rays, {.xScale = 1, .yScale = 1, .timeMs = 400, .delayMs = 200, .easing = ease::outBack});
    if (look != Look::Normal) return;
    flashAgain(tweens, stage.title, kFlashAlpha);
    flashAgain(tweens, stage.rays, kFlashAlpha);
}

void raiseAmount(TweenGroup& tweens, const Stage& stage) {
    const double height = layoutManager->getActualSize().second;
    stage.amountGroup->setVisible(true);
    // The parent's origin is taken as the screen centre, so half the height puts the group's
    // origin on the bottom edge.
    stage.amountGroup->setY(height / 2);
    tweens.to(stage.amountGroup, {.y = kAmountY, .timeMs = 500, .easing = ease::outBack});
    flashBrightness(tweens, stage.amountBox, 2, 0.01, 500, 200, ease::outBack);
}

void slideStacks(TweenGroup& tweens, const Stage& stage) {
    for (const auto& stack : {stage.stackLeft, stage.stackRight}) {
        stack->setAlpha(1);
        // With the resting height 20 the stacks appear at 48 and slide back to 20.
        stack->setY(stage.stackY + kStackDrop);
        tweens.to(stack, {.y = stage.stackY, .timeMs = 500});
    }
}

// A given start is used as it is, even 0; only an absent start makes the count go on from the
// shown text.
void countChips(const Stage& stage, double target, std::optional<double> start, std::int64_t timeMs) {
    if (!stage.counter) return;
    double from = start.value_or(0);
    if (!start) {
        // Counting on from what the counter shows.
        std::string digits;
        // Grouping marks are skipped and reading ends at the first space, which is the one the
        // suffix below begins with: "1,500 CHIPS" gives 1500.
        for (char c : stage.counter->text()) {
            if (c >= '0' && c <= '9') digits += c;
            if (c == ' ') break;
        }
        // std::stod throws on an empty string, so a counter that shows no digits yet counts from
        // 0.
        from = digits.empty() ? 0 : std::stod(digits);
    }
    kit::Utils::showScore2(stage.counter, target, from, timeMs,
                           {.suffix = " " + kit::Utils::toUpper(kit::S_("rewards.reward_chips"))});
}

void fadeAmount(TweenGroup& tweens, const Stage& stage, std::int64_t timeMs) {
    for (const auto& object : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             stage.amountBox, stage.stackLeft, stage.stackRight, stage.counter ? stage.counter->group() : nullptr,
             stage.banderole}) {
        // The counter and the banderole can be missing, so null entries are passed over.
        if (object) tweens.to(object, {.alpha = 0, .timeMs = timeMs});
    }
}

void flashBrightness(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, double from, double to,
                     std::int64_t timeMs, std::int64_t delayMs, engine::easing::Fn easing) {
    if (!object || !engine::setFillEffect(*object, "brightness")) return;
    // The start value is set at once and not after delayMs, so the object already shows `from`
    // while the tween waits.
    engine::setEffectParam(*object, "intensity", from);
    tweens.to(object, {.effect = {{"intensity", to}}, .timeMs = timeMs, .delayMs = delayMs, .easing = easing,
                       .onComplete = [](engine::DisplayObject& done) { engine::clearFillEffect(done); }});
}

std::shared_ptr<engine::Group> multiplierDisplay(engine::Group* parent, double multiplier, double size,
                                                 double imageScale) {
    auto group = kit::_newGrp(parent);
    group->setName("levelup.multiplier");
    kit::_newImg(group, "levelup/multiplier_display")->setScale(imageScale, imageScale);
    char written[32];
    // %.14g drops trailing zeros: 2.0 becomes "x2" and 1.5 becomes "x1.5". Its longest result,
    // with sign and exponent, fits well within the 32 characters.
    std::snprintf(written, sizeof written, "%.14g", multiplier);
    const std::string text = std::string("x") + written;
    auto glow = kit::Utils::createGlowTextOption({.text = text, .size = size, .font = uiManager->getBoldFont()},
                                                 "ffcd48", "000000", 10, 7, 0.5);
    group->insert(glow->group());
    auto front = kit::Utils::createTextOption(
        group.get(), {.text = text, .size = size, .font = uiManager->getBoldFont(),
                      .color = kit::Utils::gradient("ffffff", "efdcbe"), .glowColor = std::string("ffcd48")});
    front->group()->setName("levelup.multiplier.text");
    return group;
}

void heartbeatAfterCollect() {
    // The token is read when the request is sent, so the answer is checked against the login that
    // asked and not against one that has started since.
    connectionManager->makeHeartbeat([token = loginSession->token()](std::optional<int>, const nlohmann::json&) {
        if (!LoginSession::isLive(token)) return;
        if (dataManager->isJourneyEnabled() && jackpotJourneyManager->hasLevelReached()) {
            jackpotJourneyManager->serverJourneyGet();
        }
    });
}

}  // namespace levelup
