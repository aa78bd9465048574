/*
 * Shows a list of rewards one at a time, then a collect button that closes the view and books the
 * gift with the running calendar. The constructor chooses the list and hands it to showRewardUI,
 * which draws the heading and starts showReward. From there showReward leads to itself through a
 * timer and a tween until the last entry brings up the button. The steps share rewards_, current_
 * and shown_, and ended_ breaks the chain once destroy has run.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/collectGift/CollectGiftOverlay.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/buttons/ButtonClass.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

using nlohmann::json;

namespace dbc {

namespace {

// Types whose game starts once booked, as the server spells them.
bool startsAGame(const json& rewards) {
    // Entries that are not objects, or whose type is absent or not a string, are skipped rather
    // than ending the search, so one odd entry cannot hide a game listed after it.
    for (const auto& reward : rewards) {
        const auto type = reward.is_object() ? reward.find("type") : reward.end();
        if (!reward.is_object() || type == reward.end() || !type->is_string()) continue;
        const auto& name = type->get_ref<const std::string&>();
        if (name == "MatchThree" || name == "MatchThreeChips" || name == "MatchThreePrize" || name == "TreasureCards") {
            return true;
        }
    }
    return false;
}

}  // namespace

// A virtual call made during construction stops at this class, so an override of showRewardUI in a
// subclass is not reached from here. Such a subclass uses the OwnLayout constructor and draws its
// stages itself.
CompleteGiftFieldOverlay::CompleteGiftFieldOverlay(std::weak_ptr<CalendarHost> main, const json& params)
    : CalendarSubView(std::move(main), params) {
    background_ = kit::_newImg(view(), themeImage("popup/bg_big"));
    const auto given = this->params().find("rewards");
    if (given != this->params().end() && given->is_array()) {
        showRewardUI(*given);
    } else {
        // The gift door's road: the rewards of the calendar's completion.
        const auto* calendar = runningCalendar();
        // One arm is a temporary, so the whole conditional yields one, and binding it to a const
        // reference keeps it alive until the block ends. showRewardUI takes its own copy.
        const json& completion = calendar ? calendar->getCompletionRewards() : json::array();
        showRewardUI(completion.is_array() ? completion : json::array());
    }
}

CompleteGiftFieldOverlay::CompleteGiftFieldOverlay(std::weak_ptr<CalendarHost> main, const json& params, OwnLayout)
    : CalendarSubView(std::move(main), params) {}

CompleteGiftFieldOverlay::~CompleteGiftFieldOverlay() { destroy(); }

void CompleteGiftFieldOverlay::showRewardUI(const json& rewards) {
    // Copied because later steps index the list from timers, long after the argument may be gone.
    // Anything but an array becomes an empty one.
    rewards_ = rewards.is_array() ? rewards : json::array();
    kit::TextOption heading;
    heading.text = calendarText("your_reward");
    if (const auto* calendar = runningCalendar()) heading.font = calendar->getThemeFont();
    heading.size = 26;
    heading.y = -kPopupHalfHeight + 45;
    auto title = kit::Utils::createBorderTextOption(heading, "FFFFFF", "000000", 1, 1);
    view()->insert(title->group());
    kit::Anim::bounce(title->group(), 1);
    // An empty list goes straight to the button, as showReward(0) would read past the end.
    if (rewards_.empty()) return showCollect();
    showReward(0);
}

// Needs index < rewards_.size(). With three rewards, index 2 sets shown_ to 3, which equals the
// size: the button appears, no timer is started and the last reward stays on show.
void CompleteGiftFieldOverlay::showReward(std::size_t index) {
    current_ = makeRewardShow(tweenGroup(), rewards_[index]);
    view()->insert(current_.view);
    // Between the heading and the Collect button's place, so the panel's
    // lower half is not left empty while the rewards pass.
    current_.view->setY(35);
    shown_ = index + 1;
    if (shown_ == rewards_.size()) return showCollect();
    // The steps are the tween group's, which ends with the view.
    std::weak_ptr<engine::Group> leaving = current_.view;
    const double top = -kPopupHalfHeight;
    tweenGroup()->timer(kShownMs, [this, leaving, top, index] {
        auto shown = leaving.lock();
        if (!shown || ended_) return;
        tweenGroup()->to(shown, {.y = top,
                                 .alpha = 0.0,
                                 .timeMs = kLeaveMs,
                                 .easing = engine::easing::inBack,
                                 .onComplete = [this, index](engine::DisplayObject& gone) {
                                     // The old reward leaves the display before the next call
                                     // overwrites current_.
                                     gone.removeSelf();
                                     if (!ended_) showReward(index + 1);
                                 }});
    });
}

void CompleteGiftFieldOverlay::showCollect() {
    collect_ = editionConfirmButton(tweenGroup(), view().get(), calendarText("collect"), [this] { onCollect(); });
    collect_->view()->setName("collectgift.collect");
    collect_->view()->setY(kPopupHalfHeight - 45);
    kit::Anim::bounce(collect_->view(), 1);
}

void CompleteGiftFieldOverlay::onCollect() { closeAndBook(); }

void CompleteGiftFieldOverlay::closeAndBook() {
    if (ended_) return;
    // Keeps this object alive should close() drop the last other owner. Everything the answer
    // needs is read before that call, and the callback captures no pointer to the view.
    auto self = shared_from_this();
    auto* calendar = runningCalendar();
    const bool closesCalendar = startsAGame(rewards_);
    const std::weak_ptr<CalendarHost> calendarOverlay = host();
    close();
    if (!calendar) return engine::log::warn("dbc: the gift was collected without a running calendar");
    // Whatever the answer says: the game the rewards start needs the calendar gone.
    calendar->collectGift(json::array(), [closesCalendar, calendarOverlay](bool, const std::string&) {
        if (closesCalendar) closeCalendarWithHeartbeat(calendarOverlay);
    });
}

// Also reached from the destructor, so the flag makes a second run do nothing. It is set before
// the teardown, which lets pending reward steps see it and stop.
void CompleteGiftFieldOverlay::destroy() {
    if (ended_) return;
    ended_ = true;
    if (collect_) collect_->destroy();
    CalendarSubView::destroy();
}

std::shared_ptr<CalendarSubView> makeCollectGiftOverlay(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<CompleteGiftFieldOverlay>(std::move(main), params);
}

}  // namespace dbc
