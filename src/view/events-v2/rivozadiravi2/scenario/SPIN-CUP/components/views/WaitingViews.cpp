/*
 * Draws the displays shown before a game runs: preparing, queued, and counting down to the start.
 * A common base constructor lays out the grid, the logo and a masked decoration group at the
 * bottom; each view then adds its title and fills the decoration with a picture or the trophy
 * line. The countdown view also repeats a tick that works out the time left from the server's
 * clock.
 */
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/views/WaitingViews.h"

#include <algorithm>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "engine/json/JsonRead.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/tweenManager.h"
#include "src/manager/uimanager/UiBlockers.h"
#include "src/view/events-v2/rivozadiravi2/scenario/SPIN-CUP/components/spinCupKit.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"
#include "utils/kit/TimeKit.h"

using spincup::image;
using spincup::text;

namespace {

// The top grid starts under the slot's top bar, behind the logo's top.
constexpr double kGridY = -102, kLogoY = -82, kTitleY = -52, kTextY = -30, kDecorationY = 95;
// Clear of the panel's side frames.
constexpr double kTextWidth = 88;
// A title over two lines: its size, the room it may take and how far it
// stands below a one-line title, clear of the logo.
constexpr double kWrappedTitleSize = 10, kWrappedTitleHeight = 28, kWrappedTitleDrop = 5;

}  // namespace

// This runs before the body of each derived constructor, so content_, decoration_ and tweenGroup_
// are ready when those add their own parts.
SpinCupWaitingView::SpinCupWaitingView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params) {
    init(tweenGroup, params);
    kit::_newImg(content_, image("event_display/sc_eventdisplay_bg_grid"))->setY(kGridY);
    auto logo = kit::_newImg(content_, image("event_display/sc_eventdisplay_logo_big"));
    logo->setY(kLogoY);
    spincup::fadeInLogo(logo);
    decoration_ = kit::_newGrp(content_);
    decoration_->setY(kDecorationY);
    if (auto mask = assetManager->getAssetMask(image("event_display/sc_eventdisplay_bg_mask"))) {
        // The mask belongs to the decoration group, so whatever is inserted there later, such as
        // the trophy plate, is cut at the panel's edges too.
        mask->applyTo(*decoration_, assetManager->getMaskSize() / mask->scale);
    }
    auto grid = kit::_newImg(decoration_, image("event_display/sc_eventdisplay_bg_grid"));
    // The top grid's picture is turned upside down to close the panel at the bottom.
    grid->setYScale(-1);
}

// The one-line title is tried first, and its field's text is compared with the wanted title to see
// whether it was shortened. An empty body adds no text under the title.
void SpinCupWaitingView::addTitle(const std::string& title, const std::string& glow, const std::string& body) {
    auto line = spincup::neonText(content_.get(), title, 14, kTextWidth, "ffffff", glow);
    line->group()->setY(kTitleY);
    // A title too long for one line would end cut short: it goes over two
    // lines at a smaller size instead, in the room between logo and body.
    if (line->field()->text() != title) {
        // The shortened line has to go before the wrapped one is made, or both would show. The new
        // title stands at -52 + 5 = -47.
        line->group()->removeSelf();
        kit::Utils::createTextOption(content_.get(), {.text = title,
                                                      .size = kWrappedTitleSize,
                                                      .font = UiBlockers::getBoldFont(),
                                                      .color = std::string("ffffff"),
                                                      .y = kTitleY + kWrappedTitleDrop,
                                                      .shadowColor = std::string("f800f8"),
                                                      .shadowSizeX = 0,
                                                      .shadowSizeY = 0.5,
                                                      .glowColor = glow,
                                                      .maxWidth = kTextWidth,
                                                      .maxHeight = kWrappedTitleHeight,
                                                      .maxAreaWidth = kTextWidth});
    }
    if (body.empty()) return;
    // Anchored at its top edge, the body grows downwards from -30, so a longer text doesn't run up
    // into the title.
    kit::Utils::createTextOption(content_.get(), {.text = body,
                                                  .size = 9,
                                                  .font = UiBlockers::getRegularFont(),
                                                  .y = kTextY,
                                                  .maxAreaWidth = kTextWidth,
                                                  .anchorY = 0});
}

PrepareQueueView::PrepareQueueView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params)
    : SpinCupWaitingView(tweenGroup, params) {
    addTitle(text("prepare_title"), "88e000", text("prepare_text"));
    kit::_newImg(decoration_, image("event_display/sc_eventdisplay_slots"));
}

QueuedView::QueuedView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params)
    : SpinCupWaitingView(tweenGroup, params) {
    addTitle(text("queue_title"), "ff33cc", text("queue_text"));
    // The y of 0 is relative to the decoration group, which puts the trophy line at 95 in the
    // content group.
    addShopButton(*decoration_, text("to_shop"), 0);
}

ReadyStartView::ReadyStartView(const std::shared_ptr<TweenGroup>& tweenGroup, const SpinCupViewParams& params)
    : SpinCupWaitingView(tweenGroup, params) {
    addTitle(text("start_title"), "8230ff");
    auto plate = kit::_newImg(content_, image("event_display/sc_eventdisplay_bg_queue_timer"));
    plate->setY(0);
    spincup::neonText(content_.get(), text("start_clocktitle") + ":", 9, kTextWidth)->group()->setY(-10);
    clockGroup_ = kit::_newGrp(content_);
    clockGroup_->setY(8);
    kit::_newImg(clockGroup_, image("event_display/sc_eventdisplay_ico_countdown"))->setX(-30);
    clock_ = spincup::neonText(clockGroup_.get(), "00:00", 16, 60);
    clock_->group()->setX(6);
    addShopButton(*decoration_, text("to_shop"), 0);
    // The timer captures this and ends with the view, as destroy() cancels the tween group it
    // belongs to. It is set up last, because tick() uses clock_ and clockGroup_.
    tweenGroup_->timerId(
        "countdown", kTickMs, [this] { tick(); }, -1, true);
}

// Server time is scaled from seconds to the milliseconds of countDownEndTime: at 1000 s with an
// end of 1090000 ms, 90 seconds are left. Without an end time the current time stands in for it,
// so the clock shows zero.
void ReadyStartView::tick() {
    const double nowMs = static_cast<double>(dataManager->getServerTime()) * 1000;
    const double left = (params_.countDownEndTime.value_or(nowMs) - nowMs) / 1000;
    // A countdown that has run out shows zero; one beyond ten years is a broken start time.
    clock_->setText(kit::Utils::timeToClock(
        engine::json::wholeNumber(std::max(0.0, left), 0, engine::json::range::kSeconds, "spin cup:countDownEndTime"),
        true));
    kit::Anim::hover(clockGroup_);
}
