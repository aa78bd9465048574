/*
 * Plays the maximum-level celebration, from the entrance through idle loops to the closing that a
 * tap starts. init() resets the flags and calls build(), which creates the views and hands the
 * timetable to the overlay's tween group as delayed tweens and timers. The loops then renew
 * themselves: breathe() schedules itself again for its card, and the hint blinks through a stored
 * function. tapped() sets closing_, which both loops check before going on, animates the parts
 * away and schedules destroy(). destroy() lets go of effects, icons and views before the base
 * class tears down.
 */
#include "src/view/levelup/overlayMaxLevel.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/ui/effects/sparkleEffect.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;

namespace {

constexpr double kRaysY = -6, kUpperY = -47, kLowerY = 18, kCardsY = 95, kCardOverlap = 7, kIconY = -10;
constexpr double kHintY = 145, kStarUpY = -30;

// Hands back the text's group rather than the text, so comeIn() and the closing can scale and fade
// a line like any other part. maxWidth holds a long translation to four fifths of the screen.
std::shared_ptr<engine::DisplayObject> titleLine(engine::Group& parent, const std::string& slug, double y) {
    auto text = kit::Utils::createTextOption(
        &parent, {.text = kit::S_(slug), .size = 60, .font = FNT->lobsterTwo(), .y = y,
                  .shadowColor = std::string("F700F9"), .shadowSizeX = 0, .shadowSizeY = 2,
                  .glowColor = std::string("F700F9"), .glowSize = 30, .glowStrength = 5,
                  .maxWidth = kit::_screenWidth() * 0.8});
    return text->group();
}

// The present scale is read as the goal before the object shrinks to a fifth of it: an image
// already scaled to 0.5 starts at 0.1 and ends at 0.5. Reading it after setScale would leave the
// object small.
void comeIn(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& object, std::int64_t delayMs) {
    const double x = object->xScale(), y = object->yScale();
    object->setScale(0.2 * x, 0.2 * y);
    object->setAlpha(0);
    tweens.to(object, {.alpha = 1, .xScale = x, .yScale = y, .timeMs = 500, .delayMs = delayMs, .easing = ease::outBack});
}

// Joins a drawn number to the stem so that repeated cues vary: "pop" with 4 can give "pop3". A
// sound is needed for each number up to count.
std::string oneOf(const char* stem, int count) { return stem + std::to_string(kit::_random(1, count)); }

}  // namespace

// Anything but an array, null included, becomes an empty list, so the overlay then opens without
// cards.
nlohmann::json LevelUpOverlayMaxLevel::overlayDataVo(const nlohmann::json& rewards) {
    return {{"rewards", rewards.is_array() ? rewards : nlohmann::json::array()}};
}

void LevelUpOverlayMaxLevel::init(const OverlayParams& params) {
    BaseOverlay::init(params);
    present();
    // Cleared before build(), whose loops and tap handler read these flags.
    tapsOpen_ = false;
    closing_ = false;
    build();
}

void LevelUpOverlayMaxLevel::build() {
    auto& tweens = *tweenGroup();
    star_ = kit::_newGrp(content());
    star_->setName("levelup.maxlevel.star");
    auto raysGroup = kit::_newGrp(star_);
    raysGroup->setY(kRaysY);
    // Both halves are anchored at the same edge, so turning the second by 180 degrees about that
    // shared point completes the circle.
    for (double turn : {0.0, 180.0}) {
        auto half = kit::_newImg(raysGroup, "levelup/maxlvl/rays");
        half->setAnchor(0.5, 1);
        half->setRotation(turn);
    }
    rays_ = raysGroup;
    starImage_ = kit::_newImg(star_, "levelup/maxlvl/lvlup_star");
    upper_ = titleLine(*star_, "maxlevel.maxtitle", kUpperY);
    lower_ = titleLine(*star_, "maxlevel.leveltitle", kLowerY);
    for (const char* image : {"levelup/maxlvl/particle_magenta", "levelup/maxlvl/particle_yellow"}) {
        // The sparkle area takes the star group's size, so the star image and titles have to be in
        // the group by now.
        auto sparkle = SparkleEffect::init(SparkleEffect::createDataVo(15, star_->width(), star_->height(), image),
                                           tweenGroup());
        content()->insert(sparkle->view());
        sparkles_.push_back(std::move(sparkle));
    }
    spin();

    const auto& rewards = params().data().value("rewards", nlohmann::json::array());
    auto style = rewardIcon::getDefaultStyle();
    style.update({{"iconScale", 0.65}, {"descSize", 11}, {"descFgColor", "FDD573"}, {"descBgColor", "000000"},
                  {"valueFgColor", "fffbf2"}, {"valueBgColor", "000000"}, {"valueChipShort", true},
                  {"valueOffsetY", -7}});
    auto row = kit::_newGrp(content());
    row->setName("levelup.maxlevel.cards");
    row->setY(kCardsY);
    double x = 0;
    if (rewards.is_array()) {
        for (const auto& reward : rewards) {
            Card card;
            card.view = kit::_newGrp(row);
            card.view->setName("levelup.maxlevel.card");
            // The background comes first because its width decides whether the card fits. With
            // cards 100 wide on a screen of 480, the left edges are 0, 93, 186, 279 and 372; a
            // sixth would end at 565, so five stay. The first card is kept whatever its width.
            auto background = kit::_newImg(card.view, "levelup/maxlvl/lvlup_stats");
            // The row stands centred in one line: cards past the screen's
            // width would only be cut off, so they are left out.
            if (!cards_.empty() && x + background->width() > kit::_screenWidth()) {
                // The group already hangs in the row, so it must be taken out again before the
                // loop ends.
                card.view->removeSelf();
                engine::log::warn("max-level overlay: " + std::to_string(rewards.size() - cards_.size()) +
                                  " reward cards beyond the " + std::to_string(cards_.size()) +
                                  " the screen's width holds were left out");
                break;
            }
            card.icon = rewardIcon::createItem(reward, false, &style);
            if (card.icon && card.icon->isValidItem()) {
                card.view->insert(card.icon->getView());
                card.icon->getView()->setY(kIconY);
            } else if (card.icon) {
                // Only the icon is dropped here: the card keeps its background and its place in
                // the row.
                card.icon->destroy();
                card.icon.reset();
            }
            const double width = background->width();
            card.view->setX(x + width / 2);
            x += width - kCardOverlap;
            cards_.push_back(std::move(card));
        }
    }
    // After the last card x is short by one overlap, which is added back. Five cards of 100 give
    // 465 + 7 = 472, and the row starts at -236.
    const double rowWidth = cards_.empty() ? 0 : x + kCardOverlap;
    row->setX(-rowWidth / 2);
    for (std::size_t k = 0; k < cards_.size(); ++k) {
        auto view = cards_[k].view;
        view->setScale(0.2, 0.2);
        view->setAlpha(0);
        // The third card (k = 2) pops up at 1550 + 500 = 2050 ms. Its breathing starts only once
        // that entrance has completed, as both tweens drive the scale.
        const auto at = kFirstCardMs + kCardStepMs * static_cast<std::int64_t>(k);
        tweens.timer(at, [this, view] {
            soundManager->playSFX(oneOf("pop", 4));
            tweenGroup()->to(view, {.alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = ease::outBack,
                                    .onComplete = [this, view](engine::DisplayObject&) { breathe(view, 0); }});
        });
    }

    comeIn(tweens, starImage_, 50);
    comeIn(tweens, rays_, 250);
    comeIn(tweens, upper_, 250);
    comeIn(tweens, lower_, 450);
    // The last entrance ends at 450 + 500 = 950 ms, so the star rises only after all its parts
    // have arrived.
    tweens.to(star_, {.y = kStarUpY, .timeMs = 500, .delayMs = 1100, .easing = ease::outBack});
    soundManager->playDelayedSound("max_level", 10);

    hint_ = kit::_newGrp(content());
    hint_->setName("levelup.maxlevel.hint");
    hint_->setY(kHintY);
    hint_->setAlpha(0);
    kit::Utils::createTextOption(hint_.get(), {.text = kit::Utils::toUpper(kit::S_("ftue.tap_continue")), .size = 9,
                                               .font = uiManager->getBoldFont(), .color = "ffffff"});
    // The hint fades in over 1000 ms, stays 1000 ms, fades out over 1000 ms.
    tweens.timer(kHintMs, [this] {
        // The function calls itself again through a weak pointer; a strong one would make it own
        // itself and never be freed. hintBlink_ is the owner between rounds, so resetting it in
        // destroy() ends the loop.
        auto blink = std::make_shared<std::function<void()>>();
        *blink = [this, weak = std::weak_ptr(blink)] {
            if (!hint_ || closing_) return;
            tweenGroup()->to(hint_, {.alpha = 1, .timeMs = 1000, .easing = ease::outQuad});
            tweenGroup()->to(hint_, {.alpha = 0, .timeMs = 1000, .delayMs = 2000, .easing = ease::outQuad,
                                     .onComplete = [weak](engine::DisplayObject&) {
                                         if (auto again = weak.lock()) (*again)();
                                     }});
        };
        (*blink)();
        hintBlink_ = blink;
    });
    tweens.timer(kTapsFromMs, [this] { tapsOpen_ = true; });
    setAlternativeBGTapEvent([this] { tapped(); });
}

void LevelUpOverlayMaxLevel::spin() {
    if (!rays_) return;
    // The turn is relative, adding 360 degrees to the angle the rays have, and touches rotation
    // only, so comeIn() can scale the same object meanwhile.
    tweenGroup()->to(rays_, {.rotation = 360, .relative = true, .timeMs = kRaySpinMs, .iterations = 0});
}

// Swells to 1.05 and back in 1000 ms each, then rests 2000 ms.
void LevelUpOverlayMaxLevel::breathe(const std::shared_ptr<engine::Group>& card, std::int64_t delayMs) {
    // Ends the loop once the closing has begun. Otherwise each round starts the next from its last
    // tween, with the rest as delay: 1000 ms up, 1000 ms down, 2000 ms still. The callbacks hold a
    // plain this, so they must not outlive the overlay.
    if (closing_) return;
    tweenGroup()->to(card, {.xScale = 1.05, .yScale = 1.05, .timeMs = 1000, .delayMs = delayMs});
    tweenGroup()->to(card, {.xScale = 1, .yScale = 1, .timeMs = 1000, .delayMs = delayMs + 1000,
                            .onComplete = [this, card](engine::DisplayObject&) { breathe(card, 2000); }});
}

void LevelUpOverlayMaxLevel::tapped() {
    if (!tapsOpen_) return;
    auto& tweens = *tweenGroup();
    // Read before closing_ is set, so the fades and the close timer below are started by one tap
    // only.
    const bool first = !closing_;
    closing_ = true;
    if (first) {
        soundManager->playDelayedSound("ww_wush", 50);
        tweens.to(getDarkener(), {.alpha = 0, .timeMs = 500, .easing = ease::outSine});
        const struct {
            std::shared_ptr<engine::DisplayObject> object;
            std::int64_t delay;
        } parts[] = {{rays_, 250}, {starImage_, 50}, {upper_, 50}, {lower_, 175}};
        for (const auto& part : parts) {
            tweens.to(part.object, {.alpha = 0, .xScale = 0.1, .yScale = 0.1, .timeMs = 500, .delayMs = part.delay,
                                    .easing = ease::inBack});
        }
        for (const auto& sparkle : sparkles_) tweens.to(sparkle->view(), {.alpha = 0, .timeMs = 250});
        hint_->setVisible(false);
        // Closes 100 ms after the last card starts to leave: three cards give 250 + 300 + 100 =
        // 650 ms. An empty row has its own value because size() - 1 would wrap around in unsigned
        // arithmetic.
        const std::int64_t closeAt =
            cards_.empty() ? 100 : 250 + 150 * static_cast<std::int64_t>(cards_.size() - 1) + 100;
        tweens.timer(closeAt, [this] {
            destroy();
            uiManager->hideOverlay();
        });
    }
    for (std::size_t k = 0; k < cards_.size(); ++k) {
        auto view = cards_[k].view;
        tweens.timer(250 + 150 * static_cast<std::int64_t>(k), [this, view] {
            // Stops a pop-in or breathing tween still running on the card, which would pull its
            // scale against the exit.
            tweenGroup()->cancel(view);
            tweenGroup()->to(view, {.y = -50, .alpha = 0, .xScale = 0.1, .yScale = 0.1, .timeMs = 250,
                                    .easing = ease::inBack});
            soundManager->playSFX(oneOf("slide_small", 5));
        });
    }
}

void LevelUpOverlayMaxLevel::destroy() {
    for (auto& sparkle : sparkles_) sparkle->destroy();
    sparkles_.clear();
    for (auto& card : cards_) {
        if (card.icon) card.icon->destroy();
    }
    cards_.clear();
    hintBlink_.reset();
    star_.reset();
    hint_.reset();
    rays_.reset();
    starImage_.reset();
    upper_.reset();
    lower_.reset();
    // The guard lets destroy() be called again after the close timer has run it, without a second
    // base teardown.
    if (!isDestroyed()) BaseOverlay::destroy();
}
