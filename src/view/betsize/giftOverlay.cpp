/*
 * Runs the gift box as a chain of timed steps: init() trims the item list, builds the display tree
 * and starts the entrance; a touch leads to open(), a timer from there to reveal(), and another
 * touch to collect(). build() puts the objects at their resting places and enter() reads these
 * back as targets, so build() has to come first. Transitions and timers live in tweens_ or its
 * sub-group idle_, and their callbacks reach the overlay through self(), which answers null once
 * their showing is over.
 */
#include "src/view/betsize/giftOverlay.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/fontManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/manager/uimanager/OverlayRegistry.h"
#include "src/view/betsize/components/outlinedText.h"
#include "src/view/betsize/components/rewardIcon.h"
#include "src/view/betsize/overlay.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace ease = engine::easing;
using nlohmann::json;

namespace {

constexpr const char* kStageMask = "assets/masks/betsize/mask.png";
constexpr const char* kInnerMask = "assets/masks/loyalty/gift_box_mask.png";
constexpr double kPanelRise = 100, kBoxRise = 120, kRaysRise = 60;
// The labels stand below the open box, which drops a little as it opens.
constexpr double kHeadlineY = -102, kLogoY = -136, kStageY = 20, kBoxY = 44, kLabelY = 125, kRowY = -65;
constexpr double kInnerY = 20;  // where the icons start inside the box

constexpr double kTextWidth = 360;

std::shared_ptr<kit::TextObject> smallOutlined(engine::Group& parent, const std::string& text, double y) {
    return betsizeText::outlined(parent, text, 16, y, kTextWidth);
}

// A finger lifted on `object` runs `fn`; every phase is taken, so nothing
// below reacts. Only what is seen takes touches: the hidden collect label
// lies over the open label.
void onTouchEnded(engine::DisplayObject& object, std::function<void()> fn) {
    object.addTouchListener([fn = std::move(fn)](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::Ended) fn();
        return true;
    });
}

}  // namespace

// Covers an overlay dropped without destroy(): transitions stop before the view leaves the stage.
BetSizeGiftOverlay::~BetSizeGiftOverlay() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
}

// Takes the showing number by value now and compares it when called. A callback made in showing 1
// gets null after a second init() has raised the number to 2, even though view_ is set again. The
// weak pointer keeps a pending timer from holding the overlay alive.
std::function<std::shared_ptr<BetSizeGiftOverlay>()> BetSizeGiftOverlay::self() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    const auto showing = showing_;
    return [weak, showing] {
        auto s = std::static_pointer_cast<BetSizeGiftOverlay>(weak.lock());
        return s && s->view_ && s->showing_ == showing ? s : nullptr;
    };
}

// The strong pointer s lasts for the whole call, so the overlay can't be freed under a step that
// closes it.
std::function<void()> BetSizeGiftOverlay::guarded(void (BetSizeGiftOverlay::*fn)()) {
    return [self = self(), fn] {
        if (auto s = self()) ((*s).*fn)();
    };
}

void BetSizeGiftOverlay::init(const OverlayParams& params) {
    if (view_) destroy();
    // Raised before build() and enter(), because the callbacks made there record this number.
    ++showing_;
    opened_ = revealed_ = collected_ = false;
    items_ = engine::json::field(params.data(), "items");
    // Null passes through untouched and makes open() close the screen at once. A value of another
    // type becomes an empty list, which still opens and can be collected.
    if (!items_->is_null() && !items_->is_array()) {
        engine::log::warn("bet-size gift: items are no list; the box opens empty");
        items_ = json::array();
    }
    if (items_->is_array() && items_->size() > kMostItems) {
        engine::log::warn("bet-size gift: " + std::to_string(items_->size()) + " items are listed; the first " +
                          std::to_string(kMostItems) + " are shown");
        // With five items listed, indexes 0 to 2 stay, so open() and reveal() need no limit of
        // their own.
        items_->erase(items_->begin() + static_cast<std::ptrdiff_t>(kMostItems), items_->end());
    }
    tweens_ = TWEEN->createTweenGroup();
    build();
    enter();
}

void BetSizeGiftOverlay::build() {
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("betsize.gift");
    const auto [screenW, screenH] = layoutManager->getActualSize();
    const double cx = layoutManager->getCenterX(), cy = layoutManager->getCenterY();

    // Takes the touches and taps that miss the box and the labels, so nothing under the overlay
    // reacts.
    auto darkener = engine::Rect::create(view_.get(), cx, cy, screenW, screenH);
    darkener->setName("betsize.gift.darkener");
    darkener->setFillColor(0, 0, 0);
    darkener->setAlpha(0.8);
    darkener->setHitTestable(true);
    darkener->addTouchListener([](const engine::TouchEvent&) { return true; });
    darkener->addTapListener([](const engine::TapEvent&) { return true; });
    darkener_ = darkener;

    content_ = kit::_newGrp(view_);
    content_->setPosition(cx, cy);
    panel_ = kit::_newImg(content_, "betsize/gift_bg");
    panel_->setName("betsize.gift.panel");

    headline_ = betsizeText::outlined(*content_, kit::S_("maxbetmania.gift_layer"), 26, kHeadlineY, kTextWidth, false, 2);

    stage_ = kit::_newGrp(content_);
    stage_->setName("betsize.gift.stage");
    stage_->setY(kStageY);
    if (engine::setMask(*stage_, kStageMask))
        engine::setMaskScale(*stage_, assetManager->getMaskSize(), assetManager->getMaskSize());

    rays_ = kit::_newGrp(stage_);
    rays_->setName("betsize.gift.rays");
    for (int i = 0; i < 2; ++i) {
        auto ray = kit::_newImg(rays_, "betsize/gift_rays");
        ray->setRotation(i * 180.0);
        ray->setAlpha(i == 0 ? 1 : 0.8);
        // Turning by half a turn every 8 s, the two copies against each other.
        tweens_->to(ray, {.rotation = i == 0 ? 180.0 : -180.0, .relative = true, .timeMs = 8000, .iterations = -1});
    }

    box_ = kit::_newGrp(stage_);
    box_->setName("betsize.gift.box");
    box_->setY(kBoxY);
    // Later children draw in front: the icons in inner_ rise behind the lid, and the grey cover
    // lies over both.
    bottom_ = kit::_newGrp(box_);
    kit::_newImg(bottom_, "betsize/gift_box_bottom_open");
    inner_ = kit::_newGrp(bottom_);
    inner_->setName("betsize.gift.inner");
    if (engine::setMask(*inner_, kInnerMask))
        engine::setMaskScale(*inner_, assetManager->getMaskSize(), assetManager->getMaskSize());
    lid_ = kit::_newImg(box_, "betsize/gift_box_top_open");
    lid_->setName("betsize.gift.lid");
    lid_->setY(-40);
    grey_ = kit::_newImg(box_, "betsize/gift_grey_overlay");
    grey_->setAlpha(0);
    onTouchEnded(*box_, guarded(&BetSizeGiftOverlay::open));

    logo_ = kit::_newImg(content_, "betsize/logo");
    logo_->setName("betsize.gift.logo");
    logo_->setY(kLogoY);

    openLabel_ = smallOutlined(*content_, kit::S_("maxbetmania.gift_touch_open"), kLabelY);
    openLabel_->group()->setName("betsize.gift.open");
    onTouchEnded(*openLabel_->group(), guarded(&BetSizeGiftOverlay::open));
    collectLabel_ = smallOutlined(*content_, kit::S_("maxbetmania.gift_touch_collect"), kLabelY);
    collectLabel_->group()->setName("betsize.gift.collect");
    collectLabel_->group()->setVisible(false);
    onTouchEnded(*collectLabel_->group(), guarded(&BetSizeGiftOverlay::collect));

    row_ = kit::_newGrp(content_);
    row_->setName("betsize.gift.row");
    row_->setY(kStageY + kRowY);
}

// Moves the objects away from the places build() gave them and lets them travel back. The box
// rests at 44, starts at 164 and lands after 600 + 750 = 1350 ms; the open label is there at 2400
// ms.
void BetSizeGiftOverlay::enter() {
    const double panelY = panel_->y();
    panel_->setY(panelY + kPanelRise);
    panel_->setAlpha(0);
    tweens_->to(panel_, {.y = panelY, .alpha = 1.0, .timeMs = 750, .delayMs = 300, .easing = ease::outBack});

    const double boxY = box_->y();
    box_->setY(boxY + kBoxRise);
    box_->setRotation(50);
    box_->setScale(0.7, 0.7);
    tweens_->to(box_, {.y = boxY, .xScale = 1.0, .yScale = 1.0, .rotation = 0.0, .timeMs = 750, .delayMs = 600,
                       .easing = ease::outBack});

    const double raysY = rays_->y();
    rays_->setY(raysY + kRaysRise);
    rays_->setScale(0.1, 0.1);
    rays_->setAlpha(0);
    tweens_->to(rays_, {.y = raysY, .alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .timeMs = 600, .delayMs = 600,
                        .easing = ease::outCirc});

    logo_->setScale(0.1, 0.1);
    logo_->setAlpha(0);
    tweens_->to(logo_, {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .timeMs = 600, .delayMs = 800,
                        .easing = ease::outBack, .onComplete = [self = self()](engine::DisplayObject&) {
                            if (auto s = self()) s->pulseLogo(1000);
                        }});
    if (engine::setFillEffect(*logo_, "brightness")) engine::setEffectParam(*logo_, "intensity", 0);

    auto label = openLabel_->group();
    label->setScale(0.1, 0.1);
    label->setAlpha(0);
    tweens_->to(label, {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .timeMs = 400, .delayMs = 2000,
                        .easing = ease::outCirc, .onComplete = [self = self()](engine::DisplayObject&) {
                            if (auto s = self()) s->blink(s->openLabel_->group(), false, 1000);
                        }});

    // A sub-group of its own lets open() end the rocking and the pending next round together while
    // the logo and the rays go on. The first round, at 2000 ms, finds the box already landed.
    idle_ = tweens_->createSubTweenGroup();
    idle_->timer(kIdleFirstMs, guarded(&BetSizeGiftOverlay::idle));
}

// One idle round of the closed box: it grows and shrinks back, and rocks
// twice; the next round starts 6 s later.
void BetSizeGiftOverlay::idle() {
    // The last move of a round ends at 1750 + 750 = 2500 ms, well before the next round at 6000
    // ms, so rounds don't overlap. The rocking easing goes to its target and back, which leaves
    // the box upright.
    if (opened_) return;
    idle_->to(box_, {.xScale = 1.2, .yScale = 1.2, .timeMs = 750});
    idle_->to(box_, {.xScale = 1.0, .yScale = 1.0, .timeMs = 750, .delayMs = 1750});
    idle_->to(box_, {.rotation = -20.0, .timeMs = 250, .delayMs = 500, .easing = ease::continuousLoop});
    idle_->to(box_, {.rotation = -10.0, .timeMs = 250, .delayMs = 1250, .easing = ease::continuousLoop});
    idle_->timer(kIdleEveryMs, guarded(&BetSizeGiftOverlay::idle));
}

// A round is 750 ms up, 750 ms down and 3000 ms of rest. The same self is handed on through the
// chain, which therefore ends with the showing that began it.
void BetSizeGiftOverlay::pulseLogo(std::int64_t delayMs) {
    tweens_->to(logo_, {.xScale = 1.1, .yScale = 1.1, .effect = {{"intensity", 0.15}}, .timeMs = 750,
                        .delayMs = delayMs, .easing = ease::outQuad,
                        .onComplete = [self = self()](engine::DisplayObject&) {
                            auto s = self();
                            if (!s) return;
                            s->tweens_->to(s->logo_, {.xScale = 1.0, .yScale = 1.0, .effect = {{"intensity", 0.0}},
                                                      .timeMs = 750, .easing = ease::inQuad,
                                                      .onComplete = [self](engine::DisplayObject&) {
                                                          if (auto again = self()) again->pulseLogo(3000);
                                                      }});
                        }});
}

// Fades the label in or out in 500 ms after delayMs, then the other way:
// out after 1000 ms, in after 2000 ms, for as long as it is shown.
void BetSizeGiftOverlay::blink(const std::shared_ptr<engine::DisplayObject>& label, bool in, std::int64_t delayMs) {
    // Hiding a label is enough to end its chain.
    if (!label || !label->isVisible()) return;
    std::weak_ptr<engine::DisplayObject> target = label;
    tweens_->to(label, {.alpha = in ? 1.0 : 0.0, .timeMs = 500, .delayMs = delayMs,
                        .onComplete = [self = self(), target, in](engine::DisplayObject&) {
                            // The pause depends on the fade just finished. The collect label,
                            // started with in = true and 2000 ms, fades in from 2000 to 2500, out
                            // from 3500 to 4000 and in again from 6000.
                            if (auto s = self()) s->blink(target.lock(), !in, in ? 1000 : 2000);
                        }});
}

void BetSizeGiftOverlay::open() {
    if (opened_ || !view_) return;
    opened_ = true;
    tweens_->cancel(openLabel_->group());
    openLabel_->group()->setVisible(false);
    // Without items there is nothing to collect: the screen closes and no heartbeat is asked for
    // here.
    if (items_->is_null()) {
        uiManager->hideOverlay();
        return;
    }
    // Both cancels are needed: idle_ holds the rocking, while tweens_ may still hold the box's
    // entrance. Either would pull against the scale and rotation set next.
    idle_->cancelAll();
    tweens_->cancel(box_);
    tweens_->to(box_, {.xScale = 1.0, .yScale = 1.0, .rotation = 0.0, .timeMs = 400, .easing = ease::outCirc});
    tweens_->to(lid_, {.alpha = 0.0, .rotation = 50.0, .timeMs = 400, .easing = ease::outCirc});
    tweens_->to(lid_, {.y = lid_->y() - 120, .timeMs = 400, .easing = ease::outCirc});
    tweens_->to(bottom_, {.y = bottom_->y() + 10, .timeMs = 200, .easing = ease::inCirc});

    std::int64_t at = kRiseFirstMs;  // icon i rises from 200 + 400 (i - 1)
    // Three items rise at 200, 600 and 1000 ms; the last arrives at 1700 ms and the reveal follows
    // at 2100 ms. With an empty list the reveal comes at 900 ms.
    for (const auto& item : *items_) {
        auto icon = betsizeRewardIcon::createItem(item);
        icon->visibleBottom(false);
        icon->getView()->setY(kInnerY);
        inner_->insert(icon->getView());
        tweens_->to(icon->getView(), {.y = kInnerY - kRise, .rotation = 60.0, .timeMs = kRiseMs, .delayMs = at,
                                      .easing = ease::inCirc});
        icons_.push_back(std::move(icon));
        at += kRiseStepMs;
    }
    // The reveal at 200 + 400 n + 700.
    tweens_->timer(at + kRiseMs, guarded(&BetSizeGiftOverlay::reveal));
}

void BetSizeGiftOverlay::reveal() {
    revealed_ = true;
    tweens_->to(box_, {.xScale = 1.0, .yScale = 1.0, .rotation = 0.0, .timeMs = 400, .easing = ease::outCirc});
    tweens_->to(rays_, {.alpha = 0.0, .timeMs = 300, .onComplete = [self = self()](engine::DisplayObject&) {
                            // The rays turn without end, so they are stopped once faded out;
                            // otherwise they would go on turning unseen.
                            if (auto s = self())
                                for (const auto& ray : s->rays_->children()) s->tweens_->cancel(ray);
                        }});
    tweens_->to(grey_, {.alpha = 1.0, .timeMs = 400, .delayMs = 200, .easing = ease::outCirc});

    // The icons leave the box's clipped area for the row, where they stand
    // where they were, then move into their places.
    const double n = static_cast<double>(icons_.size());
    std::int64_t at = kRiseFirstMs;  // icon i moves from 200 + 400 (i - 1)
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        const auto& view = icons_[i]->getView();
        tweens_->cancel(view);
        // The position has to be read while the icon is still in inner_, since the same x and y
        // mean another place in the row. With the box at rest, a risen icon is at 20 + 44 + 10 -
        // 160 = -86 in content_; the row is at -45, so the icon gets y = -41 there and then moves
        // to 0.
        const auto onScreen = inner_->localToContent({view->x(), view->y()});
        row_->insert(view);
        const auto inRow = row_->contentToLocal(onScreen);
        view->setPosition(inRow.x, inRow.y);
        std::weak_ptr<betsizeRewardIcon::Icon> icon = icons_[i];
        // Places are centred on the row: three icons go to -120, 0 and 120, two to -60 and 60.
        tweens_->to(view, {.x = (static_cast<double>(i) - (n - 1) / 2) * kSlot, .y = 0.0, .rotation = 0.0,
                           .timeMs = kRiseMs, .delayMs = at, .easing = ease::outBack,
                           .onComplete = [icon](engine::DisplayObject&) {
                               if (auto shown = icon.lock()) shown->showBottomDesc();
                           }});
        at += kRiseStepMs;
    }
    // The whole row takes the touch, the gaps between the icons too.
    if (!icons_.empty()) {
        // For three icons this is a plate of 360 by 120, at index 0 so that it lies behind them;
        // the hit-test flag is there because its alpha is 0. An empty box gets no plate and is
        // collected through the label.
        auto area = engine::Rect::create(nullptr, 0, 0, n * kSlot, kSlot);
        area->setAlpha(0);
        area->setHitTestable(true);
        row_->insert(0, area);
    }
    onTouchEnded(*row_, guarded(&BetSizeGiftOverlay::collect));

    // At 200 + 400 n + 300 the collect label is made visible, transparent, and blinks.
    tweens_->timer(at + kCollectLabelMs, [self = self()] {
        auto s = self();
        if (!s) return;
        auto label = s->collectLabel_->group();
        // This has to come before blink(), which gives up on a hidden label.
        label->setVisible(true);
        label->setAlpha(0);
        s->blink(label, true, kCollectBlinkInMs);
    });
}

// collected_ stops a second touch while the screen stands. destroy() clears that flag again, so
// afterwards it is the test of view_ that refuses a late call.
void BetSizeGiftOverlay::collect() {
    if (collected_ || !view_) return;
    collected_ = true;
    uiManager->hideOverlay();
    connectionManager->makeHeartbeat();
}

// Transitions are cancelled first so that none runs on an object being released. With view_ empty,
// callbacks made through self() do nothing, and a second call finds no icons and no view to
// release.
void BetSizeGiftOverlay::destroy() {
    if (tweens_) tweens_->cancelAll();
    for (auto& icon : icons_) icon->destroy();
    icons_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    content_.reset();
    stage_.reset();
    rays_.reset();
    box_.reset();
    bottom_.reset();
    inner_.reset();
    row_.reset();
    darkener_.reset();
    panel_.reset();
    logo_.reset();
    lid_.reset();
    grey_.reset();
    headline_.reset();
    openLabel_.reset();
    collectLabel_.reset();
    idle_.reset();
    items_ = json();
    opened_ = revealed_ = collected_ = false;
}

// The factories use make_shared because weak_from_this(), on which the overlays' callbacks rest,
// needs a shared owner.
void registerBetSizeOverlays(OverlayRegistry& registry) {
    registry.add(BetSizeGiftOverlay::kModule, [] { return std::make_shared<BetSizeGiftOverlay>(); });
    registry.add(BetSizeSelectionOverlay::kModule, [] { return std::make_shared<BetSizeSelectionOverlay>(); });
}
