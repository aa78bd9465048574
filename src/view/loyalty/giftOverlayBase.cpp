/*
 * Runs one showing of a gift box from its entrance to its close. init() builds the view and starts
 * the entrance; a claim sent by open() leads through claimed() and openBox() to reveal(), where a
 * timer is set to bring up the collect control. Derived classes are called at fixed points on this
 * path for pictures, controls, rewards and places. Tween groups drive the motions, while a showing
 * counter and the view pointer decide whether a late callback may still act. After destroy(),
 * init() may start a new showing on the same object.
 */
#include "src/view/loyalty/giftOverlayBase.h"

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/connectionManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/loyaltyManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/loyalty/screenKit.h"
#include "utils/kit/Globals.h"

namespace ease = engine::easing;
namespace jr = engine::json;
using nlohmann::json;

namespace {
constexpr const char* kContentMask = "assets/masks/loyalty/gift_box_mask.png";
// The closed box stands over the rays' middle, clear of the panel's lower
// edge, with room under it for the open button.
constexpr double kBottomY = 60, kBoxY = 10, kLidY = -40, kRowY = 0, kMessageY = 150;
constexpr std::size_t kMostShownRewards = 12;

// Clips the object by the mask file, its middle moved to (x, y). If the mask can't be set, scale
// and offset are skipped and the object stays unclipped.
void masked(engine::DisplayObject& object, const char* file, double x, double y) {
    if (!engine::setMask(object, file)) return;
    engine::setMaskScale(object, assetManager->getMaskSize(), assetManager->getMaskSize());
    engine::setMaskX(object, x);
    engine::setMaskY(object, y);
}
}  // namespace

LoyaltyGiftOverlayBase::~LoyaltyGiftOverlayBase() {
    if (tweens_) tweens_->cancelAll();
    if (view_) view_->removeSelf();
}

// The showing number is taken when self() is called, not when the returned function runs. A
// callback made in showing 1 thus gets null once destroy() has dropped the view, and still gets
// null after a second init() has built a new view, because showing_ is then 2. The weak pointer
// keeps a pending callback from holding the overlay alive.
std::function<std::shared_ptr<LoyaltyGiftOverlayBase>()> LoyaltyGiftOverlayBase::self() {
    std::weak_ptr<Overlay> weak = weak_from_this();
    const auto showing = showing_;
    return [weak, showing] {
        auto s = std::static_pointer_cast<LoyaltyGiftOverlayBase>(weak.lock());
        return s && s->view_ && s->showing_ == showing ? s : nullptr;
    };
}

// Calls fn only if the showing in which guarded() was called still stands; for timers and buttons
// that may fire late.
std::function<void()> LoyaltyGiftOverlayBase::guarded(void (LoyaltyGiftOverlayBase::*fn)()) {
    return [self = self(), fn] {
        if (auto s = self()) ((*s).*fn)();
    };
}

std::string LoyaltyGiftOverlayBase::rankName() const {
    const auto& level = jr::field(record_, "level");
    // A record without a level is named as level 1.
    return LoyaltyManager::getLoyaltyRankName(level.is_null() ? json(1) : level);
}

void LoyaltyGiftOverlayBase::init(const OverlayParams& params) {
    if (view_) destroy();
    // Must come before build() and enter(): the callbacks they make through self() take this
    // number.
    ++showing_;
    record_ = params.data();
    isButtonPressed_ = opened_ = revealed_ = collected_ = false;
    wobbles_ = 0;
    tweens_ = TWEEN->createTweenGroup();
    build();
    enter();
}

void LoyaltyGiftOverlayBase::build() {
    view_ = kit::_newGrp(engine::stage().topLayer());
    view_->setName("loyalty.gift");
    view_->setPosition(layoutManager->getCenterX(), layoutManager->getCenterY());
    loyaltyscreen::darkener(*view_, darkenerAlpha());
    content_ = kit::_newGrp(view_);
    // Children are drawn in the order they are made, so what buildTop() adds lies behind the box,
    // and the reward row and controls lie in front of it.
    buildTop(*content_);

    bottomPart_ = kit::_newGrp(content_);
    bottomPart_->setY(kBottomY);
    if (const char* mask = bottomMask()) masked(*bottomPart_, mask, 0, 0);
    rays_ = kit::_newGrp(bottomPart_);
    for (int i = 0; i < 2; ++i) {
        auto ray = kit::_newImg(rays_, raysImage());
        ray->setName("loyalty.gift.ray");
        if (i == 1) {
            ray->setScale(0.8, 0.8);
            ray->setRotation(180);
        }
        // The two rays turn against each other, half a turn in 8 s; relative adds to the angle
        // each one starts with.
        tweens_->to(ray, {.rotation = i == 0 ? 180.0 : -180.0, .relative = true, .timeMs = 8000, .iterations = -1});
    }
    box_ = kit::_newGrp(bottomPart_);
    box_->setName("loyalty.gift.box");
    box_->setY(kBoxY);
    boxBottom_ = kit::_newGrp(box_);
    kit::_newImg(boxBottom_, boxBottomImage());
    inner_ = kit::_newGrp(boxBottom_);
    const auto offset = contentMaskOffset();
    masked(*inner_, kContentMask, offset.x, offset.y);
    lid_ = kit::_newImg(box_, boxTopImage());
    lid_->setName("loyalty.gift.lid");
    lid_->setY(kLidY);

    row_ = kit::_newGrp(content_);
    row_->setName("loyalty.gift.row");
    row_->setY(kRowY);
    // Runs after the rays are made, since a derived class may restyle them here through rays_.
    buildControls(*content_);
    message_ = loyaltyscreen::text(*content_, "", 14, kMessageY, 360);
    message_->group()->setVisible(false);
}

// Reads the resting positions set by build(), moves the parts away from them and tweens them back,
// so it must run after build(). The box, for example, rests at y 10, starts at 130 and is back
// after 600 + 750 = 1350 ms, well before the first wobble at 4000 ms.
void LoyaltyGiftOverlayBase::enter() {
    const double partY = bottomPart_->y();
    bottomPart_->setY(partY + 100);
    bottomPart_->setAlpha(0);
    tweens_->to(bottomPart_, {.y = partY, .alpha = 1.0, .timeMs = 750, .delayMs = 300, .easing = ease::outBack});
    const double boxY = box_->y();
    box_->setY(boxY + 120);
    box_->setRotation(50);
    box_->setScale(0.7, 0.7);
    tweens_->to(box_, {.y = boxY, .xScale = 1.0, .yScale = 1.0, .rotation = 0.0, .timeMs = 750, .delayMs = 600,
                       .easing = ease::outBack});
    const double raysY = rays_->y();
    rays_->setY(raysY + 60);
    rays_->setScale(0.1, 0.1);
    rays_->setAlpha(0);
    tweens_->to(rays_, {.y = raysY, .alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .timeMs = 600, .delayMs = 600,
                        .easing = ease::outCirc});
    loyaltyscreen::comeIn(*tweens_, open_, 50, true, 400, 400, ease::outCirc);
    wobble_ = tweens_->createSubTweenGroup();
    wobble_->timer(kWobbleFirstMs, guarded(&LoyaltyGiftOverlayBase::wobble));
}

// The closed box tilts twice and swells; again every 10 s until it opens.
void LoyaltyGiftOverlayBase::wobble() {
    if (opened_) return;
    ++wobbles_;
    // Leftover motions are dropped and the box set upright, so that each round starts from the
    // same pose. The round's last motion ends at 1000 + 750 = 1750 ms, long before the next one at
    // 10000 ms.
    wobble_->cancel(box_);
    box_->setRotation(0);
    wobble_->to(box_, {.rotation = -20.0, .timeMs = 500, .delayMs = 500, .easing = ease::continuousLoop});
    wobble_->to(box_, {.rotation = -10.0, .timeMs = 500, .delayMs = 1000, .easing = ease::continuousLoop});
    wobble_->to(box_, {.xScale = 1.2, .yScale = 1.2, .timeMs = 750});
    wobble_->to(box_, {.xScale = 1.0, .yScale = 1.0, .timeMs = 750, .delayMs = 1000});
    wobble_->timer(kWobbleEveryMs, guarded(&LoyaltyGiftOverlayBase::wobble));
}

void LoyaltyGiftOverlayBase::open() {
    if (isButtonPressed_ || !view_) return;
    // Stays set after a successful claim, so further taps send nothing; only claimFailed() and a
    // new init() clear it.
    isButtonPressed_ = true;
    message_->group()->setVisible(false);
    loyaltyManager->requestClaimReward([self = self()](const json&) {
        if (auto s = self()) s->claimed();
    },
                                       [self = self()] {
                                           if (auto s = self()) s->claimFailed();
                                       });
}

// The open control works again, so the player is not left with nothing to tap.
void LoyaltyGiftOverlayBase::claimFailed() {
    engine::log::warn("loyalty gift: the claim failed; the gift can be opened again");
    isButtonPressed_ = false;
    message_->setText(kit::S_("loyalty.gift_claim_failed"));
    message_->group()->setVisible(true);
}

void LoyaltyGiftOverlayBase::claimed() {
    if (open_) open_->setVisible(false);
    // The rewards shown come from the record given to init(), not from the claim's answer. Without
    // a filled list there is nothing to open, and the overlay closes at once.
    const auto& items = jr::field(jr::field(record_, "details"), "items");
    if (!items.is_array() || items.empty()) {
        uiManager->hideOverlay();
        return;
    }
    openBox(items);
}

void LoyaltyGiftOverlayBase::openBox(const json& items) {
    opened_ = true;
    wobble_->cancelAll();
    // The player may tap during the entrance, whose tween on the box would work against the one
    // that follows.
    tweens_->cancel(box_);
    tweens_->to(box_, {.xScale = 1.0, .yScale = 1.0, .rotation = 0.0, .timeMs = 400, .easing = ease::outCirc});
    tweens_->to(lid_, {.alpha = 0.0, .rotation = 50.0, .timeMs = 400});
    tweens_->to(boxBottom_, {.y = boxBottom_->y() + 10, .timeMs = 200, .easing = ease::inCirc});
    onBoxOpened();
    std::int64_t at = kRiseFirstMs;
    for (const auto& item : displayOrder(items)) {
        // One row under the box holds them: a list of thousands would rise
        // one by one for an hour, far past the screen's edges.
        if (rewards_.size() >= kMostShownRewards) {
            engine::log::warn("loyalty gift: " + std::to_string(items.size()) + " rewards; the first " +
                              std::to_string(kMostShownRewards) + " are shown");
            break;
        }
        auto reward = makeReward(item);
        // A reward without a view is left out and takes no time step, so the others still rise
        // without a gap.
        if (!reward.view) continue;
        // hideBottom and, on landing, showBottom are called unchecked: makeReward() must fill both
        // whenever it gives a view.
        reward.hideBottom();
        inner_->insert(reward.view);
        tweens_->to(reward.view, {.y = kRiseTo, .alpha = reward.riseAlpha, .rotation = reward.riseRotation,
                                  .timeMs = kRiseMs, .delayMs = at, .easing = ease::inCirc});
        rewardViews_.push_back(reward.view);
        rewards_.push_back(std::move(reward));
        at += kRiseStepMs;
    }
    places_ = layout(rewards_);
    const auto n = static_cast<std::int64_t>(rewards_.size());
    // The last of n rewards sets off at 200 + 400 (n - 1) ms and rises for 700 ms. For three that
    // ends at 1700 ms, and the reveal follows at 900 + 1200 = 2100 ms, 400 ms later.
    tweens_->timer(kRevealAfterMs + kRiseStepMs * n, guarded(&LoyaltyGiftOverlayBase::reveal));
}

void LoyaltyGiftOverlayBase::reveal() {
    revealed_ = true;
    wobble_->cancelAll();
    tweens_->to(box_, {.xScale = 1.0, .yScale = 1.0, .rotation = 0.0, .timeMs = 400, .easing = ease::outCirc});
    tweens_->to(boxBottom_, {.y = boxBottom_->y() + 80, .alpha = 0.0, .timeMs = 200, .easing = ease::inCirc});
    onRevealed();
    std::int64_t at = kRiseFirstMs;
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        const auto& view = rewards_[i].view;
        tweens_->cancel(view);
        // Out of the clipped box into the row, where it stands where it was.
        const auto onScreen = inner_->localToContent({view->x(), view->y()});
        row_->insert(view);
        const auto inRow = row_->contentToLocal(onScreen);
        view->setPosition(inRow.x, inRow.y);
        // layout() must give at least one place for each reward; at() throws if it gives fewer.
        const auto place = places_.at(i);
        if (rewards_[i].onPlace) rewards_[i].onPlace(at);
        tweens_->to(view, {.x = place.x, .y = place.y, .alpha = 1.0, .rotation = 0.0, .timeMs = kRiseMs, .delayMs = at,
                           .easing = ease::outBack,
                           .onComplete = [show = rewards_[i].showBottom](engine::DisplayObject&) { show(); }});
        at += kRiseStepMs;
    }
    const auto n = static_cast<std::int64_t>(rewards_.size());
    // The control appears as the last reward lands: for three rewards 500 + 1200 = 1700 ms, the
    // same as 200 + 800 + 700.
    tweens_->timer(kCollectAfterMs + kRiseStepMs * n, [self = self()] {
        if (auto s = self(); s && s->collect_) s->collect_->setVisible(true);
    });
}

void LoyaltyGiftOverlayBase::collect() {
    if (collected_ || !view_ || !revealed_) return;
    // Set before the overlay is hidden, so a second tap can't send another heartbeat.
    collected_ = true;
    uiManager->hideOverlay();
    connectionManager->makeHeartbeat();
}

void LoyaltyGiftOverlayBase::destroy() {
    // Motions stop first, so none runs on a view being taken down. onDestroy() comes while the
    // members are still set, and each release before its reward is cleared. The null checks let
    // this run when nothing is built.
    if (tweens_) tweens_->cancelAll();
    onDestroy();
    for (auto& reward : rewards_)
        if (reward.release) reward.release();
    rewards_.clear();
    rewardViews_.clear();
    places_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
    content_.reset();
    bottomPart_.reset();
    rays_.reset();
    box_.reset();
    boxBottom_.reset();
    inner_.reset();
    row_.reset();
    open_.reset();
    collect_.reset();
    lid_.reset();
    message_.reset();
    wobble_.reset();
    tweens_.reset();
}
