/*
 * Builds the icon of one benefit at one rank and decides from the rank's value whether it is
 * unlocked. createStatusIcon settles that flag once, and animateIn takes its sound and its ending
 * from it: locked icons lose their colour, unlocked ones start a glow whose turns set off one
 * another. Place the view in its parent before animateIn, which reads the current position and
 * scale as the flight's end.
 */
#include "src/view/loyalty/components/statusIcon.h"

#include <nlohmann/json.hpp>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/loyaltymanager/LoyaltyTables.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/components/benefitValue.h"
#include "src/view/loyalty/components/loyaltyText.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"

using namespace kit;

namespace {
// The rows set their icons 70 apart: a long name shrinks to keep clear of its
// neighbour's.
constexpr double kNameY = 34, kValueY = 48, kNameMaxWidth = 64;
constexpr std::int64_t kGlowInMs = 1200, kGlowTurnMs = 4000;
}  // namespace

std::shared_ptr<LoyaltyStatusIcon> LoyaltyStatusIcon::createStatusIcon(int statusId, int rankId) {
    auto icon = std::make_shared<LoyaltyStatusIcon>(Key{});
    icon->view_ = _newGrp(nullptr);
    icon->view_->setName("loyalty.statusIcon");
    icon->tween_ = TWEEN->createTweenGroup();
    icon->glowTween_ = icon->tween_->createSubTweenGroup();
    const std::string key = loyalty::benefitKey(statusId);
    // Made before the picture, so that the glow added later lies behind it.
    icon->glow_ = _newGrp(icon->view_);
    icon->image_ = _newImg(icon->view_, "loyalty/ico_status_" + key);
    icon->image_->setName("loyalty.statusIcon.image");

    TextOption name = loyaltyview::boldText(S_("loyalty.benefitname_" + key), 9, "ffffff", 0, kNameY);
    // Only this copy gets the width limit; the percentage is built from name, without it.
    TextOption shownName = name;
    shownName.maxWidth = kNameMaxWidth;
    Utils::createTextOption(icon->view_.get(), shownName);

    const auto value = loyaltyManager->getBenefitValueByRankAndId(rankId, statusId);
    if (loyalty::benefitValueType(statusId) == loyalty::kNumber) {
        // No fraction leaves the value blank and the icon locked; a fraction of 0 is written out
        // but stays locked too.
        if (const auto fraction = loyaltyview::benefitFraction(value)) {
            TextOption percent = name;
            percent.text = Utils::formatPercent(*fraction);
            percent.y = kValueY;
            percent.color = "f8c66d";
            Utils::createTextOption(icon->view_.get(), percent)->group()->setName("loyalty.statusIcon.value");
            icon->unlocked_ = *fraction > 0;
        }
    } else {
        icon->unlocked_ = loyaltyview::benefitOn(value);
        icon->check_ = _newImg(icon->view_, std::string("loyalty/check_") + (icon->unlocked_ ? "positive" : "negative"));
        icon->check_->setName("loyalty.statusIcon.check");
        icon->check_->setY(kValueY);
    }
    return icon;
}

LoyaltyStatusIcon::~LoyaltyStatusIcon() {
    if (tween_) tween_->cancelAll();
}

void LoyaltyStatusIcon::animateIn(std::int64_t delayMs) {
    if (destroyed_) return;
    const double targetX = view_->x(), rowY = view_->y();
    double startX = targetX;
    // The centre is turned into the parent's units, as x is; without a parent the icon starts at
    // its own x.
    if (auto* parent = view_->parent()) startX = parent->contentToLocal({_screenCenterX(), 0}).x - 50;
    view_->setPosition(startX, rowY - 40);
    view_->setAlpha(0);
    const double sx = view_->xScale(), sy = view_->yScale();
    soundManager->playDelayedSound(unlocked_ ? "reward" : "noreward", delayMs + 50);
    soundManager->playDelayedSound("slide_small2", delayMs + 350);
    // The three tweens never share a property at one time: with no delay, y rises until 250 and is
    // taken up again at 300, the scale triples until 250 and shrinks back until 500, and the slide
    // lasts until 1300.
    tween_->to(view_, {.y = rowY - 20, .alpha = 1, .xScale = sx * 3, .yScale = sy * 3, .timeMs = 250,
                       .delayMs = delayMs, .easing = engine::easing::outQuad});
    tween_->to(view_, {.xScale = sx, .yScale = sy, .timeMs = 250, .delayMs = delayMs + 250,
                       .easing = engine::easing::inOutQuad});
    tween_->to(view_, {.x = targetX, .y = rowY, .timeMs = 1000, .delayMs = delayMs + 300,
                       .easing = engine::easing::outQuad});
    if (!unlocked_) {
        for (const auto& picture : {image_, check_}) {
            // check_ is null for a percentage, and a picture that takes no effect keeps its
            // colour.
            if (!picture || !engine::setFillEffect(*picture, "desaturate")) continue;
            engine::setEffectParam(*picture, "intensity", 0);
            tween_->to(picture, {.effect = {{"intensity", 0.9}}, .timeMs = 1000, .delayMs = delayMs + 300});
        }
        return;
    }
    glowTween_->timer(delayMs + 250, [this] { startGlow(); });
}

void LoyaltyStatusIcon::startGlow() {
    for (int i = 0; i < 2; ++i) {
        glowImages_[i] = _newImg(glow_, "loyalty/ico_reward_glow");
        // The glows start half a circle off, so the turn to 0 runs on into turnGlow in the same
        // direction: 180, 0, -180 for the first and -180, 0, 180 for the second.
        glowImages_[i]->setRotation(i == 0 ? 180 : -180);
        glowImages_[i]->setAlpha(0);
        glowImages_[i]->setScale(0.01, 0.01);
    }
    glowTween_->to(glowImages_[1], {.alpha = 0.8, .xScale = 0.7, .yScale = 0.7, .rotation = 0, .timeMs = kGlowInMs});
    glowTween_->to(glowImages_[0], {.alpha = 0.7, .xScale = 0.8, .yScale = 0.8, .rotation = 0, .timeMs = kGlowInMs,
                                    .onComplete = [this](engine::DisplayObject&) { turnGlow(180); }});
}

// Each turn adds half a circle, the two glows turning against each other.
void LoyaltyStatusIcon::turnGlow(double rotation) {
    // The angle grows, 180, 360, 540, since a tween back to 0 would spin the glow backwards.
    glowTween_->to(glowImages_[1], {.alpha = 0.7, .xScale = 0.7, .yScale = 0.7, .rotation = rotation, .timeMs = kGlowTurnMs});
    // Only this tween carries the loop on; both last 4000 ms, so the glows stay in step.
    glowTween_->to(glowImages_[0], {.alpha = 0.8, .xScale = 0.8, .yScale = 0.8, .rotation = -rotation,
                                    .timeMs = kGlowTurnMs,
                                    .onComplete = [this, rotation](engine::DisplayObject&) { turnGlow(rotation + 180); }});
}

void LoyaltyStatusIcon::destory() {
    if (destroyed_) return;
    destroyed_ = true;
    // Ends the loop of turns, which would otherwise go on setting off new ones for a removed view.
    glowTween_->cancelAll();
    tween_->cancelAll();
    view_->removeSelf();
}
