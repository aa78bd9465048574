/*
 * Shows a hint in a speech bubble, with reward icons in the big one, and moves it in and out. A
 * factory builds the bubble and sets a timer whose end calls show(); unless the bubble is made to
 * stay, show() starts another that calls hide(). toggle() makes, shows or hides the bubble a
 * caller keeps. Timers and moves share one tween group, and once destroy() has dropped it, show()
 * and hide() do nothing.
 */
#include "src/view/ftue/components/infoBubble.h"

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/ftueManager.h"
#include "src/manager/localizationManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uiManager.h"
#include "src/view/bookedrewards/components/rewardIcon.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;
using kit::Utils::createTextOption;

namespace {
constexpr const char* kPurple = "6A1FB5";
constexpr const char* kPink = "E0409A";

json bigBubbleIconStyle() {
    return {{"descVisible", false}, {"valueVisible", true}, {"valueSize", 12},  {"valueFgColor", "ffffff"},
            {"valueBgColor", "8337F0"}, {"valueAlpha", 0.8}, {"valueOffsetY", -5}, {"iconScale", 0.5}};
}
}  // namespace

FtueInfoBubble::FtueInfoBubble(Key, bool stay) : stay_(stay), view_(kit::_newGrp()), tweens_(TweenGroup::create()) {}

FtueInfoBubble::~FtueInfoBubble() {
    if (tweens_) tweens_->cancelAll();
}

std::shared_ptr<FtueInfoBubble> FtueInfoBubble::createBig(std::int64_t stageId) {
    auto bubble = std::make_shared<FtueInfoBubble>(Key{}, false);
    bubble->build(true, stageId);
    return bubble;
}

std::shared_ptr<FtueInfoBubble> FtueInfoBubble::createSmall(std::int64_t stageId, bool stay) {
    auto bubble = std::make_shared<FtueInfoBubble>(Key{}, stay);
    bubble->build(false, stageId);
    return bubble;
}

// A fresh bubble is only placed and made clear; its own timer pops it in. Inserting comes before
// keepOnScreen(), which needs the screen position that the parent gives.
void FtueInfoBubble::toggle(std::shared_ptr<FtueInfoBubble>& bubble,
                            const std::function<std::shared_ptr<FtueInfoBubble>()>& make, engine::Group& parent,
                            double y, bool hideWhenShowing) {
    if (!bubble) {
        bubble = make();
        parent.insert(bubble->view());
        bubble->view()->setY(y);
        keepOnScreen(*bubble->view(), parent);
        bubble->view()->setAlpha(0);
    } else if (!bubble->isShowing()) {
        bubble->show();
    } else if (hideWhenShowing) {
        bubble->hide();
    }
}

void FtueInfoBubble::keepOnScreen(engine::Group& bubble, engine::Group& parent) {
    // A stage or chest at the screen's edge would push its hint past it.
    const engine::Bounds box = bubble.contentBounds();
    if (box.isEmpty()) return;
    const double left = kScreenMargin, right = kit::_screenWidth() - kScreenMargin;
    double shift = 0;
    if (box.width() > right - left) {
        // Too wide for the room between the margins: centre it there, so it sticks out equally on
        // both sides.
        shift = (left + right) / 2 - (box.xMin + box.xMax) / 2;
    } else if (box.xMin < left) {
        // With left at 10 and a box starting at -25, the bubble moves right by 35.
        shift = left - box.xMin;
    } else if (box.xMax > right) {
        shift = right - box.xMax;
    }
    if (shift == 0) return;
    // The shift is in screen units, so it is added in content coordinates and turned back into the
    // parent's own, which may be scaled or moved.
    const engine::Point at = bubble.localToContent({0, 0});
    bubble.setX(parent.contentToLocal({at.x + shift, at.y}).x);
}

void FtueInfoBubble::build(bool big, std::int64_t stageId) {
    view_->setName(big ? kBigModule : kSmallModule);
    const std::string bold = UiManager::getBoldFont();
    auto background = kit::_newImg(view_, big ? "ftue/bubble_big" : "ftue/bubble_small");
    const double width = background->width() - 20;
    if (big) {
        createTextOption(view_.get(), {.text = kit::S_("ftue.chest_desc", {{"number", std::to_string(stageId)}}),
                                              .size = 16, .font = bold, .color = kPurple, .y = -35,
                                              .maxHeight = 32, .maxAreaWidth = width});
        createTextOption(view_.get(), {.text = kit::S_("ftue.chest_contents"), .size = 8, .font = bold,
                                              .color = kPink, .y = -10, .maxHeight = 32, .maxAreaWidth = width});
        addRewardRow(stageId);
    } else {
        createTextOption(view_.get(), {.text = kit::S_("ftue.stage_desc"), .size = 12, .font = bold,
                                              .color = kPurple, .y = -7, .maxHeight = background->height() - 20,
                                              .maxAreaWidth = width});
    }
    // Nothing below the bubble reacts; a tap on it hides it.
    view_->setHitTestable(true);
    view_->addTouchListener([](const engine::TouchEvent&) { return true; });
    std::weak_ptr<FtueInfoBubble> weak = weak_from_this();
    view_->addTapListener([weak](const engine::TapEvent&) {
        if (auto self = weak.lock()) self->hide();
        return true;
    });
    armPopIn();
}

void FtueInfoBubble::addRewardRow(std::int64_t stageId) {
    auto row = kit::_newGrp(view_);
    row->setY(15);
    const json style = bigBubbleIconStyle();
    double x = 0;
    const json rewards = ftueManager->getRewardsById(stageId);
    if (!rewards.is_array()) return;
    for (const auto& reward : rewards) {
        // The bubble holds one row: a longer server list shows its first few.
        if (icons_.size() >= kMaxRowIcons) break;
        auto icon = rewardIcon::createItem(reward, false, &style);
        // Icons that can't be made or are invalid take no slot, as x grows only for a kept icon.
        if (!icon) continue;
        if (!icon->isValidItem()) {
            icon->destroy();
            continue;
        }
        row->insert(icon->getView());
        icon->getView()->setX(x + icon->getView()->width() / 2);
        x += kIconStep;
        icons_.push_back(std::move(icon));
    }
    // The row grows to the right from 0, so moving it left by half its width centres it: one 120
    // wide goes to -60.
    row->setX(-row->width() / 2);
}

void FtueInfoBubble::armPopIn() {
    std::weak_ptr<FtueInfoBubble> weak = weak_from_this();
    tweens_->timer(kPopInDelayMs, [weak] {
        if (auto self = weak.lock()) self->show();
    });
}

// Also pops in again a bubble that was hidden. Each call starts the hide timer afresh, so an older
// one can't cut the new showing short.
void FtueInfoBubble::show() {
    if (!view_ || !tweens_) return;
    if (!stay_) {
        tweens_->stopTimer(hideTimer_);
        std::weak_ptr<FtueInfoBubble> weak = weak_from_this();
        hideTimer_ = tweens_->timer(kHideAfterMs, [weak] {
            if (auto self = weak.lock()) self->hide();
        });
    }
    showing_ = true;
    // The resting height is taken at the first show only, since hide() leaves the view moved by
    // kRise and later readings would drift.
    if (!placed_) {
        placed_ = true;
        targetY_ = view_->y();
    }
    // A hide still under way would fight over the same properties.
    tweens_->cancel(view_);
    view_->setScale(0.02, 0.02);
    view_->setY(targetY_ + kRise);
    view_->setAlpha(0);
    tweens_->to(view_, {.y = targetY_, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = kMoveMs,
                        .easing = engine::easing::inOutBack});
    soundManager->playDelayedSound("pop2", 350);
}

void FtueInfoBubble::hide() {
    if (!view_ || !tweens_) return;
    // Cleared at once and not when the move ends, so toggle() called during the move shows the
    // bubble again.
    showing_ = false;
    tweens_->stopTimer(hideTimer_);
    hideTimer_ = {};
    tweens_->cancel(view_);
    tweens_->to(view_, {.y = view_->y() + kRise, .alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = kMoveMs,
                        .easing = engine::easing::inBack});
}

void FtueInfoBubble::destroy() {
    showing_ = false;
    // Moving the pointer out leaves tweens_ null, which show(), hide() and the destructor test; a
    // second destroy() finds nothing left to release.
    if (auto t = std::move(tweens_)) t->cancelAll();
    for (auto& icon : icons_) icon->destroy();
    icons_.clear();
    if (view_) view_->removeSelf();
    view_.reset();
}
