/*
 * Builds the three screens shown before a round: the invitation to queue, the queue with a turning
 * loader, and the countdown to the start. Each fills the content group that BaseView::init has
 * made. The loader and the clock run on repeating timers in the view's own tween group, so
 * BaseView::destroy stops them.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/views/WaitingViews.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Group.h"
#include "engine/json/JsonRead.h"
#include "src/manager/localizationManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/PAC-MAN/components/pacmanKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

namespace pacman {

namespace {
constexpr double kTitleY = -50, kTextGap = 30, kTitleSize = 16, kTextSize = 11;
constexpr double kSlotsY = 60, kLoaderY = 50, kClockLabelY = 0, kClockY = 24, kClockIconX = -28;
constexpr std::int64_t kTurnMs = 1000, kClockMs = 1000;
constexpr double kTurn = 180;
}  // namespace

// The title hovers, while the text below starts at y -50 + 30 = -20. Its anchorY of 0 makes it
// grow downwards from there, so extra wrapped lines do not push into the title.
void addTitleAndText(engine::Group& parent, const char* titleSlug, const char* textSlug, double wrap) {
    auto title = kit::Utils::createTextOption(
        &parent, {.text = kit::S_(titleSlug), .size = kTitleSize, .font = UiBlockers::getBoldFont(), .y = kTitleY});
    kit::Anim::hover(title->group());
    kit::Utils::createTextOption(&parent, {.text = kit::S_(textSlug),
                                           .size = kTextSize,
                                           .font = UiBlockers::getRegularFont(),
                                           .y = kTitleY + kTextGap,
                                           .maxAreaWidth = wrap,
                                           .anchorY = 0});
}

void PrepareQueueView::build() {
    kit::_newImg(content(), pacman::asset("db_eventdisplay_slots"))->setY(kSlotsY);
    addTitleAndText(*content(), "rivozadiravi2_pacman.prepare_title", "rivozadiravi2_pacman.prepare_text", 90);
}

void QueuedView::build() {
    addTitleAndText(*content(), "rivozadiravi2_pacman.queue_title", "rivozadiravi2_pacman.queue_text", 100);
    loader_ = kit::_newImg(content(), pacman::asset("db_loader"));
    loader_->setY(kLoaderY);
    // The timer's period equals the tween's length, so one half turn follows another and a full
    // turn takes two seconds. Changing only one of the two would leave pauses or overlapping
    // tweens.
    tweenGroup()->timer(kTurnMs, whileAlive([](BaseView& self) {
                            auto& queued = static_cast<QueuedView&>(self);
                            // The target is taken from the rotation reached so far, which keeps
                            // growing and is not reset, so the loader goes on turning the same
                            // way.
                            queued.tweenGroup()->to(queued.loader_,
                                                    {.rotation = queued.loader_->rotation() + kTurn, .timeMs = kTurnMs});
                        }),
                        0, true);
}

void ReadyStartView::build() {
    kit::Utils::createTextOption(content().get(), {.text = kit::S_("rivozadiravi2_pacman.start_title"),
                                                   .size = kTitleSize,
                                                   .font = UiBlockers::getBoldFont(),
                                                   .y = kTitleY});
    kit::Utils::createTextOption(content().get(), {.text = kit::S_("rivozadiravi2_pacman.start_clocktitle") + ":",
                                                   .size = kTextSize,
                                                   .font = UiBlockers::getRegularFont(),
                                                   .y = kClockLabelY});
    clockGroup_ = kit::_newGrp(content());
    clockGroup_->setY(kClockY);
    kit::_newImg(clockGroup_, pacman::asset("db_ico_timer"))->setX(kClockIconX);
    clock_ = kit::Utils::createTextOption(clockGroup_.get(),
                                          {.text = "00:00", .size = kTitleSize, .font = UiBlockers::getBoldFont()});
    // The cast in the callback holds because whileAlive passes back the very view that made it.
    tweenGroup()->timer(kClockMs, whileAlive([](BaseView& self) { static_cast<ReadyStartView&>(self).tick(); }), 0, true);
}

// Works the time left out anew from the server clock on each tick instead of counting down, so a
// late tick does not add up to an error. The timer does not stop at zero; it goes on until the
// view is destroyed.
void ReadyStartView::tick() {
    const double end = params().countDownEndTime.value_or(0);
    // Part seconds are dropped: 5400 ms left shows 5, and the last 999 ms already show 0. A
    // missing end counts as 0, which lies in the past, and max turns the negative rest into 0.
    const auto seconds =
        engine::json::wholeNumber(std::max(0.0, std::floor((end - pacman::nowMs()) / 1000)), 0, engine::json::range::kSeconds, "pac-man:countdown");
    clock_->setText(kit::Utils::timeToClock(seconds, true));
    kit::Anim::hover(clockGroup_);
}

}  // namespace pacman
