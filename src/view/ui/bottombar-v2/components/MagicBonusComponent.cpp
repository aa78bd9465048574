/*
 * Drives a bonus button as two looks that swap on a one-second tick. tick() asks the manager
 * whether the bonus can be collected, removes the look that no longer fits and has the derived
 * class fill a fresh group with the other one. A tap closes an open bubble, collects a due bonus
 * or opens a bubble with the wait's text. start() must run before anything else touches the button
 * or its labels, and destroy() takes back the listeners and the bubble, which live outside the
 * entry's own group.
 */
#include "src/view/ui/bottombar-v2/components/MagicBonusComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/json/JsonRead.h"
#include "engine/transition/Easing.h"
#include "src/manager/adManager.h"
#include "src/manager/layoutManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/magicBonusManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/ui/infoBubble/infoBubble.h"
#include "src/view/ui/mainbar-v2/MainBarClass.h"
#include "src/view/ui/mainbar-v2/components/WalletComponentClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/NumberKit.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"
#include "utils/kit/TouchGroupButton.h"

using namespace kit;

namespace {
// The bubble's tip stands just over the wheel it tells about, and its long
// tip lifts the narrow box clear of the lobby carousel's corner controls.
constexpr double kClockY = kEntryLabelY, kMagicBubbleY = -22, kBubbleTip = 38;
constexpr double kPlainBubbleWidth = 160, kReduceBubbleWidth = 220, kBubbleMargin = 4, kScreenEdgeRoom = 10;
constexpr const char* kReduceImage = "common/btn_waitingtime_";
constexpr const char* kCoinImage = "common-v2/coin";
}  // namespace

// Only sets the name. Building here would reach the pure virtual look builders before the derived
// object exists, so that work waits for start().
MagicBonusComponent::MagicBonusComponent(const char* module, const char* adListenerTag) : adTag_(adListenerTag) {
    content_->setName(module);
}

MagicBonusComponent::~MagicBonusComponent() { destroy(); }

void MagicBonusComponent::start() {
    icon_ = _newGrp();
    icon_->setName(content_->name() + ".icon");
    button_ = TouchGroupButton::create(icon_, [this] { onTapComponent(); });
    button_->view()->setName(content_->name() + ".button");
    content_->insert(button_->view());
    label_ = createEntryLabel(content_.get(), "", kEntryLabelY);
    clock_ = createEntryLabel(content_.get(), "", kClockY, false);
    languageListener_ = localizationManager->addLanguageChangeListener([this] {
        label_->setText(S_(languageLabelSlug()));
    });
    // The ad manager reports other states too; just the two that concern this button are passed on
    // to the derived class.
    adManager->addEventListener(adTag_, [this](const std::string& state) {
        if (state == AdManager::MAGIC_BONUS_REDUCE_TIME || state == AdManager::MAGIC_BONUS_CHANGE) onAdState(state);
    });
    // The timer first fires after a full second, so this direct call gives the button its look and
    // text at once.
    tick();
    tween_->timer(kTickMs, [this] { tick(); }, 0);
}

// The guard makes a second call harmless: an explicit destroy() is followed by the destructor's
// own.
void MagicBonusComponent::destroy() {
    if (isDestroyed()) return;
    // The bubble's view stands on the stage's top layer, not inside content_, so it is ended
    // separately.
    if (bubble_) bubble_->destroy();
    bubble_.reset();
    // The managers may already be gone when the bar is torn down, hence the exists() checks before
    // unregistering.
    if (localizationManager.exists()) localizationManager->removeLanguageChangeListener(languageListener_);
    if (adManager.exists()) adManager->removeEventListener(adTag_);
    // Expires the weak copies held by delayed steps, which then know not to touch this object.
    alive_.reset();
    BottomBarEntry::destroy();
}

void MagicBonusComponent::tick() {
    auto& manager = *magicBonusManager;
    if (manager.checkNextBookable()) {
        label_->group()->setVisible(true);
        clock_->group()->setVisible(false);
        removeWaitingLook();
        // Label and look are set just once per due period, so a text written later, such as a won
        // amount, survives the following ticks. due_ is assigned before buildDueLook() because a
        // builder may start animations that check it.
        if (!due_) {
            label_->setText(S_("magicbonus.collectnow"));
            due_ = _newGrp(icon_);
            due_->setName("magicbonus.due");
            buildDueLook(*due_);
        }
        return;
    }
    const nlohmann::json& record = manager.getBonus();
    // A record that is no object, or whose nextBookIn is absent or not a number, counts as 0. The
    // is_object() test comes first because value() throws on other JSON types.
    const auto dueAt = record.is_object() && record.value("nextBookIn", nlohmann::json()).is_number()
                           ? record["nextBookIn"].get<double>()
                           : 0.0;
    const auto dueSeconds = engine::json::wholeNumber(dueAt, 0, engine::json::range::kTimeSeconds, "magic bonus:nextBookIn");
    clock_->setText(manager.hasBonus() ? Utils::timestampToClock(dueSeconds) : "");
    clock_->group()->setVisible(true);
    label_->group()->setVisible(false);
    removeDueLook();
    if (!waiting_) rebuildWaitingLook();
}

void MagicBonusComponent::rebuildWaitingLook() {
    removeWaitingLook();
    waiting_ = _newGrp(icon_);
    waiting_->setName("magicbonus.waiting");
    buildWaitingLook(*waiting_);
}

// Stops the look's repeating timer by its id before the pictures go, as that timer works on them.
// With no waiting look this does nothing harmful, so tick() can call it each second.
void MagicBonusComponent::removeWaitingLook() {
    tween_->stopIdTimer("inactive-anim");
    if (waiting_) waiting_->removeSelf();
    waiting_.reset();
}

void MagicBonusComponent::removeDueLook() {
    tween_->stopIdTimer("active-anim");
    if (due_) due_->removeSelf();
    due_.reset();
}

bool MagicBonusComponent::magicBonusTapBlocked() const { return button_ && button_->isBlocked(); }
void MagicBonusComponent::block() { button_->block(); }
void MagicBonusComponent::unblock() {
    if (button_) button_->unblock();
}

// The first tap opens a bubble and the next one closes it. When the wait runs out between two
// ticks, due_ is still null, so a tap opens the bubble until the next tick builds the due look.
void MagicBonusComponent::onTapComponent() {
    if (bubble_) {
        bubble_->destroy();
        bubble_.reset();
        return;
    }
    if (due_ && magicBonusManager->checkNextBookable()) {
        onCollectTap();
        return;
    }
    openBubble();
}

std::string MagicBonusComponent::waitingBubbleText(bool) const {
    return S_("topbar.label_magic_wheel_info", {{"chipvalue", Utils::formatNumber(magicBonusManager->getFullAmount())}});
}

void MagicBonusComponent::openBubble() {
    const bool reduction = adManager->isMagicBonusTimerReductionAvailable();
    const double width = reduction ? kReduceBubbleWidth : kPlainBubbleWidth;
    // The reduce button stands to the right of the text, inside the box.
    auto image = reduction ? _newImg(kReduceImage + localizationManager->getLocaleShort()) : nullptr;
    // The fourth argument reserves room for the reduce button: its picture's width plus a margin
    // of 4 on both sides, or 0 without one.
    bubble_ = InfoBubble::create(waitingBubbleText(reduction), width, false,
                                 image ? image->width() + kBubbleMargin * 2 : 0, kBubbleTip);
    const auto& view = bubble_->view();
    // Over the bar and the lobby rather than inside the entry, whose place
    // in the bar it would widen, and kept within the visible screen: the
    // entry stands at the screen's edge.
    const auto at = content_->localToContent({0, kMagicBubbleY});
    const double half = width / 2 + kScreenEdgeRoom;
    const double left = layoutManager->getLeft() + half, right = layoutManager->getRight() - half;
    engine::stage().topLayer()->insert(view);
    // The tip stays over the entry; only the box moves in from the edge.
    view->setPosition(at.x, at.y);
    // With a width of 220, half is 120. On a screen from 0 to 480 an entry at x 50 is clamped to
    // 120, giving a shift of 70; one at 240 gets 0. If the screen is too narrow for the box, left
    // is not below right and nothing shifts.
    const double shift = (left < right ? std::clamp(at.x, left, right) : at.x) - at.x;
    // Starts at 1 because child 0 is the tip, which keeps pointing at the entry.
    for (std::size_t i = 1; i < view->numChildren(); ++i) view->child(i)->setX(view->child(i)->x() + shift);
    if (image) {
        auto reduce = TouchGroupButton::create(image, [this] {
            // One video per bubble, however often it is pressed.
            if (++reducePresses_ == 1) adManager->executeReducerMagicBonusTime();
        });
        reduce->view()->setName(kReduceButton);
        // The button joins the view after the loop above, so it has to add the shift itself.
        reduce->view()->setPosition(bubble_->buttonX() + shift, bubble_->boxY());
        view->insert(reduce->view());
    }
    reducePresses_ = 0;
    bubble_->show();
    Anim::bounce(view, 0.5);
    // Held weakly so that an old timer cannot close a newer bubble. If one opens at 0 s, is tapped
    // away at 1 s and another opens at 2 s, the timer at 3 s finds a different bubble and leaves
    // it; the second closes at 5 s.
    std::weak_ptr<InfoBubble> shown = bubble_;
    tween_->timer(kBubbleMs, [this, shown] {
        if (bubble_ && bubble_ == shown.lock()) {
            bubble_->destroy();
            bubble_.reset();
        }
    });
}

std::pair<double, double> MagicBonusComponent::screenPoint(double dy) const {
    const auto p = icon_->localToContent({0, -dy});
    return {p.x, p.y};
}

void MagicBonusComponent::flyCoins(const std::shared_ptr<TweenGroup>& owner, std::pair<double, double> from,
                                   int count, double scale) {
    // Without a main bar or a wallet the chips fly to the top of the screen, around the same x.
    std::pair<double, double> to{from.first, 0};
    if (mainBar.exists() && mainBar->getWalletComponent()) to = mainBar->getWalletComponent()->getCoinIconPosition();
    // The owner's group spawns them (and stops spawning with it); a coin on
    // its way moves on the module's group, which lives with the app, so it
    // always lands and goes.
    for (int i = 0; i < count; ++i) {
        // Captures plain values only, so a chip needs nothing from the button that launched it.
        auto spawn = [from, to, scale] {
            auto run = [](const std::shared_ptr<engine::DisplayObject>& object, engine::transition::Params params) {
                TWEEN->to(object, std::move(params));
            };
            auto coin = _newImg(engine::stage().topLayer(), kCoinImage);
            coin->setName("magicbonus.coin");
            coin->setPosition(from.first, from.second);
            coin->setAlpha(0.6);
            coin->setScale(scale, scale);
            run(coin, {.alpha = 1, .xScale = 1, .yScale = 1, .rotation = 0, .timeMs = 200});
            // Three narrowings of 300 ms make the coin seem to flip. They fill the time from 200
            // ms, when the growing ends, to 1100 ms, when the final shrink begins.
            run(coin, {.xScale = 0.1, .timeMs = 300, .delayMs = 200, .easing = engine::easing::continuousLoop,
                       .iterations = 3});
            Anim::flash(coin, 0.8, 500);
            run(coin, {.rotation = static_cast<double>(_random(400, 600)), .timeMs = 1000, .delayMs = 200});
            // Drawn per coin, so the chips spread over different arcs instead of following one
            // line.
            const double midX = from.first + static_cast<double>(_random(-100, 100));
            TWEEN->curve(coin, 1000, from.first, midX, to.first, from.second, to.second / 2, to.second);
            run(coin, {.xScale = 0.01, .yScale = 0.01, .delayMs = 1100, .easing = engine::easing::inBack,
                       .onComplete = [](engine::DisplayObject& c) { c.removeSelf(); }});
        };
        if (owner) {
            // Coin i starts after i times 120 ms: the first at 0, the fifteenth at 1680 ms.
            owner->timer(kCoinGapMs * i, spawn);
        } else {
            TWEEN->timer(kCoinGapMs * i, spawn);
        }
    }
}
