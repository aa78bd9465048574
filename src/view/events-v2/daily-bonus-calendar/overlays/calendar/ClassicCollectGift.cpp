/*
 * Runs the page that hands over the calendar's completion gift as a chain of stages inside one
 * view. The constructor picks the entry: the Halloween look goes straight to the rewards passed in
 * its params, while the other looks draw a gift that waits for a tap. The tap starts the opening
 * tweens and a timer, and when that fires showRewardUI clears the gift away. Rewards then follow
 * one another, each scheduling the next, until the last one brings the collect button. The steps
 * that move this chain on check ended_, so a page that is already over starts no further stage.
 */
#include "src/view/events-v2/daily-bonus-calendar/overlays/calendar/ClassicCollectGift.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "src/view/events-v2/daily-bonus-calendar/overlays/donation/ClassicDonation.h"
#include "src/view/ui/effects/ParticleEffects.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TouchGroupButton.h"

using nlohmann::json;

namespace dbc {

namespace {

constexpr double kGiftPop = 1.5;
// The collect button stands low enough that a reward's two-line caption
// keeps clear of it.
constexpr double kRewardY = -12, kCollectFromFoot = 34;
// The gift box's lid stands on top of its bottom half, whose middle is the
// group's origin: the box stands that far below the page's middle so that
// the lid keeps clear of the title plate even while the box hovers bigger.
constexpr double kGiftBoxDrop = 40;
// The rewards must wait until the opening has played. The box's tweens last 500 ms, exactly its
// opening time; the suitcase's last ones start at 800 ms and run 500, so they end at 1300 and
// leave 200 ms of rest.
constexpr std::int64_t kSuitcaseOpenMs = 1500, kBoxOpenMs = 500, kPartsMs = 500;

// Falls back to the key itself when no calendar is running, so a headline or button still gets
// some text.
std::string giftText(const std::string& key) {
    const auto* calendar = runningCalendar();
    return calendar ? calendar->getLocaText(key) : key;
}

// The object test comes first because value() throws on anything else. Comparing as json lets a
// missing or non-string type count as no ticket instead of raising an error.
bool isTicket(const json& reward) { return reward.is_object() && reward.value("type", json()) == json("Raffle"); }

}  // namespace

// Splits the list in two and joins it again, keeping the given order within both halves: [ticket
// A, x, ticket B, y] becomes [x, y, ticket A, ticket B]. Anything but an array gives an empty
// array.
json ClassicCollectGift::ordered(const json& rewards) {
    json first = json::array(), last = json::array();
    if (!rewards.is_array()) return first;
    for (const auto& reward : rewards) (isTicket(reward) ? last : first).push_back(reward);
    for (auto& reward : last) first.push_back(std::move(reward));
    return first;
}

ClassicCollectGift::ClassicCollectGift(std::weak_ptr<CalendarHost> main, const json& params)
    : CompleteGiftFieldOverlay(std::move(main), params, OwnLayout{}) {
    const auto* calendar = runningCalendar();
    look_ = rewardLookOf(calendar ? calendar->getTheme() : std::string());
    auto bg = kit::_newImg(view(), themeImage("calendar/buy_layer/layer_bg"));
    // The fallback size keeps the offsets computed from width_ and height_ usable when the
    // background image can't be made.
    width_ = bg ? bg->width() : 700;
    height_ = bg ? bg->height() : 560;
    if (look_ == RewardLook::Xmas) addDonationStars(view(), tweenGroup(), width_ / 2, height_ / 2, kStarsBesideMiddle);
    if (look_ == RewardLook::Halloween) {
        // The constructor's argument hides the method of the same name, hence this->. Without a
        // "rewards" entry the list is empty and the page goes directly to the collect button.
        const auto given = this->params().find("rewards");
        showRewardUI(given != this->params().end() ? *given : json::array());
        return;
    }
    showBuyUI();
}

ClassicCollectGift::~ClassicCollectGift() { destroy(); }

// Keeps one headline at a time: the previous group is removed first, so the title of the reward
// stage replaces that of the gift stage. Positions count from the page's middle, so at the
// fallback height of 560 the headline stands at -280 + 40 = -240.
std::shared_ptr<engine::Group> ClassicCollectGift::header(const std::string& key) {
    if (headerView_) headerView_->removeSelf();
    headerView_ = kit::_newGrp(view());
    headerView_->setName("calendar.gift.headline");
    headerView_->setY(-height_ / 2 + 40);
    const bool banner = look_ == RewardLook::Xmas;
    if (banner) kit::_newImg(headerView_, themeImage("headline_banner_layer"));
    kit::TextOption option{.text = giftText(key), .size = 26};
    if (const auto* calendar = runningCalendar()) option.font = calendar->getThemeFont();
    option.color = kit::ColorSpec(banner ? "4b2e00" : "FFFFFF");
    option.shadowColor = banner ? "ffffff" : "000000";
    option.maxWidth = width_ - 60;
    kit::Utils::createTextOption(headerView_.get(), option);
    kit::Anim::bounce(headerView_, kGiftPop);
    return headerView_;
}

void ClassicCollectGift::showBuyUI() {
    header("open_present");
    giftStage_ = kit::_newGrp(view());
    ring_ = std::make_shared<ParticleEffects>(tweenGroup());
    giftStage_->insert(ring_->view());
    ring_->spawnRing(70, 0, 10, {themeImage("spark1"), themeImage("spark2")}, "bloom", 0.8);
    ring_->startAnimations();
    gift_ = kit::_newGrp();
    if (look_ == RewardLook::Summer) {
        back_ = kit::_newImg(gift_, themeImage("calendar/buy_layer/suitcase_back"));
        middle_ = kit::_newImg(gift_, themeImage("calendar/buy_layer/suitcase_middle"));
        middle_->setVisible(false);
        front_ = kit::_newImg(gift_, themeImage("calendar/buy_layer/suitcase_front"));
    } else {
        back_ = kit::_newImg(gift_, themeImage("calendar/buy_layer/reward_gift_bottom"));
        front_ = kit::_newImg(gift_, themeImage("calendar/buy_layer/reward_gift_top"));
        // Raises the lid by half the bottom's height, which puts its middle on the bottom's upper
        // edge: for a bottom 100 high, at -50.
        front_->setY(-back_->height() / 2);
    }
    // The gift stands in the middle of the page below the title, not under it.
    giftStage_->setY(kGiftBoxDrop);
    // Only the suitcase has a middle part, so the box leaves that entry empty. The parts are
    // prepared here, ahead of the flashes in openGift.
    for (const auto& part : {back_, middle_, front_}) {
        if (part) kit::Anim::prepareBrightness(*part);
    }
    auto button = kit::Interface::createTouchButton(giftStage_.get(), gift_, [this] { openGift(); });
    giftTouch_ = button.button;
    giftButton_ = button.view;
    giftButton_->setName("collectgift.gift");
    // The repeating timer holds the gift weakly, so it can't keep the picture alive after
    // showRewardUI lets go of it. Its id is what openGift uses to stop the shaking.
    std::weak_ptr<engine::Group> shaken = gift_;
    tweenGroup()->timerId(
        "giftshake", kShakeMs,
        [shaken] {
            if (auto gift = shaken.lock()) {
                kit::Anim::rotaShake(gift);
                kit::Anim::hover(gift);
            }
        },
        0);
}

// Plays the opening that fits the look and arms one timer for the reward stage; openMs has to
// cover the longest tween started here.
void ClassicCollectGift::openGift() {
    // One opening: a second tap would start a second reward stage.
    if (opening_ || ended_) return;
    opening_ = true;
    tweenGroup()->stopIdTimer("giftshake");
    kit::Anim::hover(gift_);
    std::int64_t openMs = kBoxOpenMs;
    if (look_ == RewardLook::Summer) {
        openMs = kSuitcaseOpenMs;
        kit::Anim::flash(middle_);
        kit::Anim::flash(front_);
        // The middle part grows from almost nothing to double size in the first 500 ms and shrinks
        // to normal size by 1000 ms. Its fade starts at 800 ms, so it overlaps the last 200 ms of
        // the shrinking.
        middle_->setVisible(true);
        middle_->setScale(0.001, 0.001);
        tweenGroup()->to(middle_, {.xScale = 2.0, .yScale = 2.0, .timeMs = kPartsMs, .easing = engine::easing::outBack});
        tweenGroup()->to(middle_, {.xScale = 1.0, .yScale = 1.0, .timeMs = kPartsMs, .delayMs = kPartsMs,
                                   .easing = engine::easing::inQuad});
        // From 800 ms the two halves drift apart, tilting in opposite directions while both rise
        // by 30 from where they stand.
        tweenGroup()->to(front_, {.x = -20.0, .y = front_->y() - 30, .rotation = -10.0, .timeMs = kPartsMs,
                                  .delayMs = 800, .easing = engine::easing::inQuad});
        tweenGroup()->to(back_, {.x = 20.0, .y = back_->y() - 30, .rotation = 10.0, .timeMs = kPartsMs,
                                 .delayMs = 800, .easing = engine::easing::inQuad});
        tweenGroup()->to(middle_, {.alpha = 0.0, .timeMs = kPartsMs, .delayMs = 800, .easing = engine::easing::inQuad});
    } else {
        kit::Anim::flash(back_);
        kit::Anim::flash(front_);
        tweenGroup()->to(front_, {.y = front_->y() - 30, .alpha = 0.0, .rotation = 10.0, .timeMs = kPartsMs,
                                  .easing = engine::easing::inQuad});
    }
    // The timer may outlive the page, so it holds a weak reference and also checks ended_ for a
    // page that is over but still referenced. The completion rewards are read when it fires, not
    // at the tap.
    std::weak_ptr<CalendarSubView> weak = weak_from_this();
    tweenGroup()->timer(openMs, [weak] {
        auto self = std::static_pointer_cast<ClassicCollectGift>(weak.lock());
        if (!self || self->ended_) return;
        const auto* calendar = runningCalendar();
        self->showRewardUI(calendar ? calendar->getCompletionRewards() : json::array());
    });
}

// Entered from the constructor for Halloween and from openGift's timer otherwise. In the first
// case no gift was built, which is why each part of the gift stage is tested before it is taken
// down.
void ClassicCollectGift::showRewardUI(const json& rewards) {
    if (giftTouch_) giftTouch_->destroy();
    giftTouch_.reset();
    if (giftStage_) giftStage_->removeSelf();
    giftStage_.reset();
    gift_.reset();
    giftButton_.reset();
    if (ring_) ring_->destroy();
    ring_.reset();
    const bool halloween = look_ == RewardLook::Halloween;
    rewards_ = halloween ? (rewards.is_array() ? rewards : json::array()) : ordered(rewards);
    // Only the display is capped: with five rewards outside Halloween limit_ is 3, but rewards_
    // keeps all five, so onCollect also finds a ticket that was not shown.
    limit_ = halloween ? rewards_.size() : std::min(rewards_.size(), kMostShown);
    header("your_reward");
    kit::Anim::bounce(view(), 0.8);
    // An empty list must stop here, since showReward(0) would read an element that doesn't exist.
    if (limit_ == 0) return showCollect();
    showReward(0);
}

// Shows one reward and decides what follows. shown_ is a count and index starts at 0: with a limit
// of 3, indexes 0 and 1 leave again after a while, while index 2 makes shown_ 3, stays on the page
// and brings the collect button.
void ClassicCollectGift::showReward(std::size_t index) {
    current_ = makeClassicReward(tweenGroup(), look_, rewards_[index], true, width_ - 80);
    view()->insert(current_.view);
    // Low enough that the big pictures clear the header banner.
    current_.view->setY(kRewardY);
    shown_ = index + 1;
    if (shown_ == limit_) return showCollect();
    std::weak_ptr<engine::Group> leaving = current_.view;
    // The next reward is built only after the current one has risen, faded and been removed, so
    // two never share the spot.
    tweenGroup()->timer(kShownMs, [this, leaving, index] {
        auto shown = leaving.lock();
        if (!shown || ended_) return;
        tweenGroup()->to(shown, {.y = shown->y() - 100,
                                 .alpha = 0.0,
                                 .timeMs = kLeaveMs,
                                 .easing = engine::easing::inBack,
                                 .onComplete = [this, index](engine::DisplayObject& gone) {
                                     gone.removeSelf();
                                     if (!ended_) showReward(index + 1);
                                 }});
    });
}

// Reached from the last reward or directly from an empty list. At the fallback height the button
// stands at 280 - 34 = 246.
void ClassicCollectGift::showCollect() {
    collect_ = editionConfirmButton(tweenGroup(), view().get(), giftText("collect"), [this] { onCollect(); });
    collect_->view()->setName("collectgift.collect");
    collect_->view()->setY(height_ / 2 - kCollectFromFoot);
    kit::Anim::bounce(collect_->view(), kGiftPop);
}

void ClassicCollectGift::onCollect() {
    if (ended_) return;
    const bool ticket = std::any_of(rewards_.begin(), rewards_.end(), [](const json& r) { return isTicket(r); });
    if (look_ == RewardLook::Xmas && ticket) {
        // The sheet books the gift once its numbers are chosen.
        auto self = shared_from_this();
        // The reference held in self keeps this page alive until the call returns, even if opening
        // the sheet makes its owner drop it. This path returns without closeAndBook, leaving the
        // booking to the sheet.
        if (auto owner = host()) owner->showOverlay("newrafflesheet", json{{"gift", true}});
        return;
    }
    closeAndBook();
}

// The destructor calls this as well, so ended_ guards against a second teardown. The touch area
// and the ring go before the base class takes down the rest.
void ClassicCollectGift::destroy() {
    if (ended_) return;
    if (giftTouch_) giftTouch_->destroy();
    if (ring_) ring_->destroy();
    CompleteGiftFieldOverlay::destroy();
}

std::shared_ptr<CalendarSubView> makeClassicCollectGift(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<ClassicCollectGift>(std::move(main), params);
}

}  // namespace dbc
