/*
 * Turns the scroll view's offset into which doors are active, how strongly their animation shows
 * and where the strip comes to rest. The constructor hooks up a frame listener that runs update()
 * and a scroll listener that runs onScroll(). After a swipe onScroll() arms the snap, update()
 * notes the door near the middle and starts a delay, and the delay ends in snap(). addFields()
 * takes ownership of each new build's doors and drops the old ones. Scroll positions become more
 * negative towards later doors, so "further" means "less than" in the comparisons.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/ScrollContentClass.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/layoutManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/CalendarViewModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/FieldClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/fields/StripField.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/Background.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/calendar/theme/PlusReward.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

double maxScrollWidth() {
    const auto* calendar = runningCalendar();
    const auto width = calendar ? calendar->getThemeMaxScrollWidth() : std::nullopt;
    return width.value_or(24000);
}

}  // namespace

ScrollContent::ScrollContent(const std::shared_ptr<TweenGroup>& parentTween, DoorRules rules)
    : rules_(std::move(rules)), tweenGroup_(parentTween->createSubTweenGroup()), view_(kit::_newGrp()) {
    // An edition may register no background, so background_ can stay null; later uses check for
    // that and fall back to a plain group at x -150.
    if (auto make = calendarModules().find<modules::BackgroundMake>("calendar.theme.Background")) {
        background_ = make(tweenGroup_, maxScrollWidth());
    }
    if (background_) view_->insert(background_->view());

    const double lx = layoutManager->getCenterX(), ly = layoutManager->getCenterY();
    engine::widgets::ScrollViewOptions options;
    options.left = -lx;
    options.top = -ly;
    options.width = layoutManager->getWidth();
    options.height = layoutManager->getHeight();
    options.verticalLocked = true;
    options.bounce = true;
    options.scrollBar = false;
    const auto* calendar = runningCalendar();
    options.rightPadding = calendar ? calendar->edition().theme.rightScrollPadding : 0;
    options.listener = [this](const engine::widgets::ScrollEvent& event) { onScroll(event); };
    scrollView_ = engine::widgets::ScrollView::create(view_.get(), options);

    // The callback captures this, so destroy() has to remove the listener before the object goes
    // away.
    frameListener_ = engine::runtime().addFrameListener(*view_, [this](const engine::FrameEvent&) { update(); });
}

ScrollContent::~ScrollContent() { destroy(); }

// The -150 fallback must equal the x that addFields() gives fieldGroup_ when there is no main
// layer, or the visibility sums in update() would be off.
double ScrollContent::mainLayerX() const {
    return background_ && background_->getMainLayer() ? background_->getMainLayer()->x() : -150;
}

double ScrollContent::snapTargetX() const { return snapTarget_ ? snapTarget_->view()->x() : 0; }

// Forgetting the last offset makes the next frame work through the doors again although the strip
// has not moved; deactivate() had switched them all off.
void ScrollContent::activate() {
    isActive_ = true;
    scrollView_->setHorizontalLocked(false);
    lastScrollX_.reset();
}

void ScrollContent::deactivate() {
    isActive_ = false;
    scrollView_->setHorizontalLocked(true);
    for (const auto& field : fields_) field->deactivate();
    for (const auto& field : strip_) field->deactivate();
}

void ScrollContent::addFields(std::vector<std::unique_ptr<ContentField>> fields,
                              std::vector<std::shared_ptr<PlusRewardView>> plus,
                              std::vector<std::unique_ptr<StripField>> strip) {
    for (auto& old : fields_) old->destroy();
    for (auto& old : strip_) old->destroy();
    fields_.clear();
    strip_.clear();
    plusFields_.clear();
    // snapTarget_ points into fields_ without owning anything, so it must not outlive the doors
    // cleared above.
    snapTarget_ = nullptr;
    if (fieldGroup_) fieldGroup_->removeSelf();

    fieldGroup_ = kit::_newGrp();
    const double ly = layoutManager->getCenterY();
    const auto mainLayer = background_ ? background_->getMainLayer() : nullptr;
    if (mainLayer) {
        background_->addScrollContent(fieldGroup_);
        scrollView_->insert(mainLayer);
        mainLayer->setY(ly);
    } else {
        scrollView_->insert(fieldGroup_);
        fieldGroup_->setX(-150);
        fieldGroup_->setY(ly);
    }
    fields_ = std::move(fields);
    plusFields_ = std::move(plus);
    for (const auto& field : fields_) fieldGroup_->insert(field->view());
    strip_ = std::move(strip);
    for (const auto& field : strip_) fieldGroup_->insert(field->view());
    for (const auto& reward : plusFields_) fieldGroup_->insert(reward->view());
    if (background_) background_->onFieldsAdded();

    scrollView_->setScrollWidth(maxScrollWidth() + kit::_screenCenterX());
    // A strip that lost doors at its end (the gift door once booked) glides
    // back until its last door stands in the middle, instead of showing
    // empty scenery past it.
    if (!fields_.empty()) {
        double lastDoorX = fields_.front()->view()->x();
        for (const auto& field : fields_) lastDoorX = std::max(lastDoorX, field->view()->x());
        // The position where update() finds p = 0 for the last door. With a half width of 500, a
        // layer at -150 and the last door at 3000 it is 500 + 150 - 3000 = -2350; a strip standing
        // at -2600 glides back to it, one at -2000 stays.
        const double lastX = layoutManager->getCenterX() - mainLayerX() - lastDoorX;
        if (scrollView_->contentPosition().x < lastX - 1) {
            scrollView_->stopMomentum();
            scrollView_->scrollToPosition({.x = lastX, .timeMs = kSnapMs});
        }
    }
    foreground_ = kit::_newGrp();
    scrollView_->insert(foreground_);
    // Forced, because the new doors need their state even when the offset equals the one of the
    // last build.
    update(true);
}

void ScrollContent::update(bool forced) {
    if (destroyed_) return;
    // Rounded up to a whole unit, so movement within one unit counts as standing still in the
    // comparison with lastScrollX_.
    const double x = std::ceil(scrollView_->contentPosition().x);
    const double speed = std::abs(scrollView_->velocityX());
    // snapPending_ keeps a resting strip from starting a new timer on each frame. A touch that
    // moves the strip during the delay clears snapArmed_, and snap() then does nothing.
    if (rules_.fadeAndSnap && isActive_ && speed <= 0.1 && snapArmed_ && !snapPending_) {
        snapPending_ = true;
        tweenGroup_->timer(kSnapDelayMs, [this] {
            snapPending_ = false;
            snap();
        });
    }
    if (background_) background_->onEnterFrame();
    // Without a set limit the bound lies at twice the scroll width, -48000 for the fallback of
    // 24000.
    const double limit = scrollLimit_.value_or(-2 * maxScrollWidth());
    if (!isActive_ || x < limit || (lastScrollX_ == x && !forced)) return;
    lastScrollX_ = x;
    if (background_) background_->setScrollPosition(x);

    const double lx = layoutManager->getCenterX();
    const double half = scrollView_->width() / 2;
    const double layerX = mainLayerX();
    const double band = rules_.visibleHalfWidths * lx;
    // A door under the side menu would peek out between its buttons.
    const double from = rules_.sideMenuRoom > 0 ? rules_.sideMenuRoom - lx : -band;
    for (const auto& field : strip_) {
        const double p = x + layerX - lx + field->view()->x();
        if (p > from && p < band) field->activate();
        else field->deactivate();
    }
    for (const auto& field : fields_) {
        const double doorX = field->view()->x();
        const double p = x + layerX - lx + doorX;
        const double fromMiddle = doorX + x - half;
        // If several doors lie in the band, the last one in list order is kept; if none does, the
        // earlier target stays.
        if (fromMiddle > -kSnapBand && fromMiddle < kSnapBand) snapTarget_ = field.get();
        if (p > from && p < band) field->activate();
        else field->deactivate();
        if (!rules_.fadeAndSnap) continue;
        if (p - 100 < 2 * lx && p + 100 > -2 * lx) {
            // With a half width of 500, a door 100 from the middle gets 0.8 and plays at full
            // alpha, while one 200 away gets 0.6, is paused and drawn at that alpha. The fade
            // follows the pause because DoorContent's pause sets the alpha to 0.
            const double a = 1 - std::min(std::abs(p) / lx, 1.0);
            if (a < 0.75) {
                field->pauseAnimation();
                field->fadeAnimation(a);
            } else {
                field->resumeAnimation();
                field->fadeAnimation(1);
            }
        }
    }
}

void ScrollContent::onScroll(const engine::widgets::ScrollEvent& event) {
    using engine::widgets::ScrollPhase;
    if (!rules_.fadeAndSnap) return;
    if (event.phase == ScrollPhase::Moved) {
        snapArmed_ = false;
    } else if (event.phase == ScrollPhase::Ended || event.phase == ScrollPhase::Stopped) {
        tweenGroup_->timerId("armsnap", kSnapArmMs, [this] { snapArmed_ = true; });
    }
}

// Disarms before anything else, so one swipe leads to at most one snap, even when there is no
// target.
void ScrollContent::snap() {
    if (!snapArmed_) return;
    snapArmed_ = false;
    // The door near the middle is known only while the doors are active; a
    // snap to none, or to one found before the strip last scrolled, would
    // take every door off the screen.
    if (!isActive_ || !snapTarget_) return;
    scrollView_->stopMomentum();
    scrollView_->scrollToPosition({.x = scrollView_->width() / 2 - snapTargetX(), .timeMs = kSnapMs});
}

// Runs once, whether called by the owner or by the destructor. Cancelling the tween group drops
// the snap timers, which capture this.
void ScrollContent::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    engine::runtime().removeFrameListener(frameListener_);
    for (auto& field : fields_) field->destroy();
    for (auto& field : strip_) field->destroy();
    fields_.clear();
    strip_.clear();
    plusFields_.clear();
    tweenGroup_->cancelAll();
    background_.reset();
    view_->removeSelf();
}

}  // namespace dbc
