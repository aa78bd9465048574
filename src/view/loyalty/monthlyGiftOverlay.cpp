/*
 * Gives the gift box its monthly look, a touch area over the whole screen and its sounds. The base
 * class calls these hooks in its own order: buildTop() and buildControls() while building,
 * onBoxOpened() when the claim has succeeded, then displayOrder(), makeReward() for each reward
 * shown and layout() once all are made. The order and places follow from fixed rules on the number
 * of rewards, kept in two functions that need no view. Each reward wraps an icon whose closures
 * the base calls as it rises, moves into the row and is released.
 */
#include "src/view/loyalty/monthlyGiftOverlay.h"

#include <string>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "src/view/loyalty/screenKit.h"
#include "src/view/ui/effects/sparkleEffect.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {
// The headline's rank name and the collect button stay inside the screen's
// 320-unit height.
constexpr double kGiftHeadlineY = -102, kGiftControlY = 130;
// Filled by index: the first three stand left, middle and right, the next two further out on
// either side. So the middle place belongs to index 1, not to index 0.
constexpr double kLineXs[] = {-100, 0, 110, -200, 200};

// The object check must come first, as value() throws on other JSON types. An item without a type
// compares as null and isn't chips.
bool isChips(const json& item) { return item.is_object() && item.value("type", json()) == "chips"; }
}  // namespace

std::vector<json> LoyaltyMonthlyGiftOverlay::orderOf(const json& items) {
    std::vector<json> chips, others;
    for (const auto& item : items) (isChips(item) ? chips : others).push_back(item);
    // Past this line there is exactly one chips reward, so others holds all the rest: with three
    // items others[0] and others[1] both exist.
    if (chips.size() != 1 || items.size() > 5) return std::vector<json>(items.begin(), items.end());
    std::vector<json> order;
    if (items.size() == 3) {
        // From [chips, a, b] comes [a, chips, b], which puts the chips at x 0.
        order = {others[0], chips[0], others[1]};
    } else {
        order.push_back(chips[0]);
        order.insert(order.end(), others.begin(), others.end());
    }
    return order;
}

std::vector<LoyaltyGiftOverlayBase::Place> LoyaltyMonthlyGiftOverlay::placesFor(std::size_t count) {
    if (count == 1) return {{0, -15}};
    if (count == 2) return {{-40, -30}, {30, 10}};
    std::vector<Place> places;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < std::size(kLineXs)) {
            places.push_back({kLineXs[i], -15});
            continue;
        }
        // Beyond the five places: outward on the same line, left and right in turn.
        const double step = 100.0 * static_cast<double>((i - std::size(kLineXs)) / 2 + 1);
        // Index 5 has step 100 and goes to -300, index 6 to 300, index 7 has step 200 and goes to
        // -400, index 8 to 400.
        places.push_back({(i % 2 == 1 ? -1 : 1) * (200 + step), -15});
    }
    return places;
}

void LoyaltyMonthlyGiftOverlay::buildTop(engine::Group& content) {
    rewardCount_ = 0;
    kit::_newImg(&content, "loyalty/monthlyGift/bg");
    const std::string rank = rankName();
    auto headline = kit::_newGrp(&content);
    headline->setY(kGiftHeadlineY);
    kit::Utils::createTextOption(headline.get(), {.text = loyaltyscreen::upper("loyalty.statename_" + rank),
                                                  .size = 16, .font = "Lato-Black", .y = -28, .maxWidth = 300});
    auto title = kit::_newImg(headline, "loyalty/monthlyGift/header_" + kit::_locale());
    // The rank gem is pinned over the plate's left end, so the two read as one badge.
    kit::_newImg(headline, "loyalty/ico_top_" + rank)->setX(2 - title->width() / 2);
    kit::Anim::flash(title, 0.5, 300, 800);
    loyaltyscreen::text(*headline, kit::S_("loyalty.gift_desc"), 13, 35, 360);
    loyaltyscreen::comeIn(*tweens_, headline, -50, false, 500, 0, ease::outBack);

    sparkle_ = SparkleEffect::init(SparkleEffect::createDataVo(30, 250, 250, "loyalty/monthlyGift/bg_ray_spark"), tweens_);
    content.insert(sparkle_->view());
    sparkle_->view()->setY(60);
}

void LoyaltyMonthlyGiftOverlay::buildControls(engine::Group& content) {
    // The rays' looks: the first drawn additively.
    const auto& rays = rays_->children();
    // Keeps the indexing below within range should the number of rays change in the base.
    if (rays.size() == 2) {
        engine::setBlendMode(*rays[0], engine::BlendMode::Add);
        rays[0]->setAlpha(0.8);
        rays[1]->setAlpha(0.7);
    }
    const auto [w, h] = layoutManager->getActualSize();
    open_ = kit::_newGrp(&content);
    open_->setName("loyalty.gift.open");
    auto area = engine::Rect::create(open_.get(), 0, 0, w, h);
    area->setAlpha(0);
    // The area is fully transparent, so it has to be declared hit-testable to take touches.
    area->setHitTestable(true);
    // The whole screen opens the box: the place of the collect button says so.
    kit::Utils::createTextOption(open_.get(), {.text = kit::S_("loyalty.gift_touch_open"), .size = 12,
                                               .y = kGiftControlY, .maxWidth = 360});
    loyaltyscreen::onTouchEnded(*open_, [self = self()] {
        auto s = self();
        // No sound once the box is open. While a claim is still pending, open() itself ignores the
        // repeat.
        if (!s || s->isOpened()) return;
        soundManager->playSFX("betselect");
        s->open();
    });
    collect_ = kit::Interface::createPositiveButton(&content, loyaltyscreen::upper("loyalty.gift_button_collect"),
                                                    guarded(&LoyaltyGiftOverlayBase::collect))
                   .view;
    collect_->setName("loyalty.gift.collect");
    collect_->setY(kGiftControlY);
    // Hidden until the base's timer shows it after the rewards have landed.
    collect_->setVisible(false);
}

std::vector<json> LoyaltyMonthlyGiftOverlay::displayOrder(const json& items) const { return orderOf(items); }

// Wraps the icon in closures for the base. hideBottom, release and owner hold the icon itself, so
// it lives until the base clears its rewards; showBottom and onPlace hold it weakly.
LoyaltyGiftOverlayBase::Reward LoyaltyMonthlyGiftOverlay::makeReward(const json& item) {
    json style = rewardIcon::getDefaultStyle();
    style["vipIcon"] = true;
    auto icon = rewardIcon::createItem(item, false, &style);
    const bool chips = icon->isChips();
    icon->getSymbolGrp()->setScale(chips ? 0.8 : 0.9, chips ? 0.8 : 0.9);
    if (chips) {
        icon->getBottomGrp()->setY(icon->getBottomGrp()->y() - 15);
    } else {
        icon->getSymbolGrp()->setY(icon->getSymbolGrp()->y() + 10);
    }
    Reward reward;
    reward.view = icon->getView();
    reward.hideBottom = [icon] { icon->visibleBottom(false); };
    // The base copies showBottom into a tween's completion callback; a weak pointer there doesn't
    // keep the icon alive after the close.
    std::weak_ptr<RewardIcon> weak = icon;
    reward.showBottom = [weak] {
        if (auto shown = weak.lock()) shown->showBottomDesc();
    };
    reward.release = [icon] { icon->destroy(); };
    reward.owner = icon;
    // Capturing this is sound because the closure is stored in the overlay's own rewards and
    // called from its reveal().
    reward.onPlace = [this, weak, chips](std::int64_t delayMs) {
        auto shown = weak.lock();
        if (!shown) return;
        soundManager->playDelayedSound("TreasureWinReward", delayMs);
        kit::Anim::flash(shown->getSymbolGrp(), 0.7, 300, delayMs + 100);
        // Chips start at 0.8 and grow to full size during the move, with the same delay and length
        // as the base's tween.
        if (chips) tweens_->to(shown->getSymbolGrp(), {.xScale = 1.0, .yScale = 1.0, .timeMs = kRiseMs, .delayMs = delayMs});
    };
    reward.riseRotation = static_cast<double>(kit::_random(-80, 80));
    // The reward fades out while it rises from the box; reveal() brings it back to alpha 1 on its
    // way into the row.
    reward.riseAlpha = 0;
    return reward;
}

// Only the number of rewards counts here, not the width of their views.
std::vector<LoyaltyGiftOverlayBase::Place> LoyaltyMonthlyGiftOverlay::layout(const std::vector<Reward>& rewards) const {
    return placesFor(rewards.size());
}

void LoyaltyMonthlyGiftOverlay::onBoxOpened() {
    // The base turns and fades the lid over the same 400 ms; this tween adds only the upward move.
    tweens_->to(lid_, {.y = lid_->y() - 80, .timeMs = 400, .easing = ease::inCirc});
    // A brightness flash: an opacity flash would bring the lid back after
    // it faded away, left hanging over the headline.
    engine::setFillEffect(*lid_, "brightness");
    kit::Anim::flash(lid_, 0.75, 400);
    kit::Anim::flash(boxBottom_, 0.75, 400, 100);
    soundManager->playDelayedSound("jingle1", 200);
    const auto& items = engine::json::field(engine::json::field(record_, "details"), "items");
    rewardCount_ = items.is_array() ? items.size() : 0;
    // Reward i starts to rise at 200 + 400 i ms, so its sound comes 250 ms into the rise: at 450,
    // 850 and 1250 ms for the first three.
    for (std::size_t i = 0; i < rewardCount_; ++i)
        soundManager->playDelayedSound("slide_small" + std::to_string(kit::_random(1, 5)),
                                       450 + 400 * static_cast<std::int64_t>(i));
}

// The base calls this before it drops its views. Resetting the effect makes a repeated call
// harmless to it.
void LoyaltyMonthlyGiftOverlay::onDestroy() {
    soundManager->stopAll();
    if (sparkle_) sparkle_->destroy();
    sparkle_.reset();
}
