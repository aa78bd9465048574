/*
 * Shows a strip of date badges, one place per broadcast, and a left and right box for the selected
 * one. The constructor picks a broadcast from the params or the calendar, then either hands over
 * to the video page or calls buildStrip, which makes the strip and selects for the first time.
 * Later taps go through tapBadge to select, which replaces the boxes and scrolls the badge to the
 * middle. On each frame the strip's window makes or drops badges, and those left are faded and
 * scaled by their distance from the middle. Positions such as currentBroadcastId_ count from 1,
 * while badges_ and the window's rows count from 0.
 */
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/connectionmanager/ServiceAlerts.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/components/ServerErrorPlate.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleListBox.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace dbc {

namespace {

// Badges made beyond the strip's edges, besides two strips' widths.
constexpr double kBadgesAround = 10;

// The parent the boxes see: the raffle view's tween group, and the calendar
// overlay for changing sub-views. The boxes never close the page themselves.
class BoxParent : public SubViewOpener {
public:
    BoxParent(std::weak_ptr<CalendarHost> main, std::shared_ptr<TweenGroup> tweenGroup)
        : main_(std::move(main)), tweenGroup_(std::move(tweenGroup)) {}
    std::shared_ptr<TweenGroup> tweenGroup() override { return tweenGroup_; }
    void showOverlay(const std::string& option, const json& params) override {
        if (auto main = main_.lock()) main->showOverlay(option, params);
    }

private:
    // Held weakly, so a box that outlives the page finds no host and showOverlay does nothing.
    // WinnerListBox in turn takes its parent weakly, so the view's boxParent_ is what keeps this
    // object alive.
    std::weak_ptr<CalendarHost> main_;
    std::shared_ptr<TweenGroup> tweenGroup_;
};

std::string paramSlug(const json& params) { return engine::json::getString(params, "broadcast", {}, "raffle view"); }

}  // namespace

RaffleOverlay::RaffleOverlay(std::weak_ptr<CalendarHost> main, const json& params)
    : RaffleOverlay(std::move(main), params, Layout{}) {}

// main is copied into the base, not moved, because BoxParent needs it too. tweenGroup() can be
// called here since the base is built before the members.
RaffleOverlay::RaffleOverlay(std::weak_ptr<CalendarHost> main, const json& params, Layout layout)
    : CalendarSubView(main, params), layout_(std::move(layout)),
      boxParent_(std::make_shared<BoxParent>(main, tweenGroup())) {
    const auto* calendar = runningCalendar();
    if (!calendar) {
        engine::log::warn("dbc: the raffle view opened without a running calendar");
        return;
    }
    const auto& broadcasts = calendar->getBroadcasts();
    const std::string wanted = paramSlug(this->params());
    if (wanted.empty()) {
        // Position 0 is raised to 1, since the lookups below use position - 1 as an index.
        currentBroadcastId_ = std::max<std::size_t>(1, calendar->getNextBroadcast().position);
    } else {
        // A slug that matches nothing leaves currentBroadcastId_ at its initial value; with
        // duplicates the last match wins.
        for (std::size_t k = 1; k <= broadcasts.size(); ++k) {
            if (broadcasts[k - 1].slug == wanted) currentBroadcastId_ = k;
        }
    }
    if (currentBroadcastId_ <= broadcasts.size()) {
        const auto& selected = broadcasts[currentBroadcastId_ - 1];
        const bool skip = engine::json::getBool(this->params(), "skipAutoVideoStart", false, "raffle view");
        if (calendar->isBroadcastRunning(selected.slug) && !skip && selected.showVideo) {
            // No strip is built on this path: scrollView_ stays null, which makes placed, centre
            // and onEnterFrame return at once.
            handsOver_ = true;
            std::weak_ptr<CalendarHost> host = main;
            // Captures the host and a copy of the slug rather than this, so the callback touches
            // nothing of the view.
            tweenGroup()->timer(kDelayMs, [host, slug = selected.slug] {
                if (auto h = host.lock()) h->showOverlay("videostream", {{"broadcast", slug}});
            });
            return;
        }
    }
    buildStrip();
}

RaffleOverlay::~RaffleOverlay() { destroy(); }

// Moves the strip left when its right edge would come closer than kGap to the host's top buttons.
// The limit is turned into the view's coordinates first: buttons at 200 and a view at 20 give 174,
// so a strip from -170 with width 360 ends at 190 and moves by 16. stripLeft_ keeps the result, so
// a second call with the same host positions moves nothing.
void RaffleOverlay::placed() {
    const auto owner = host();
    if (!owner || !scrollView_) return;
    constexpr double kGap = 6;
    const double limit = owner->topButtonsLeft() - kGap - view()->x();
    const double over = stripLeft_ + layout_.stripWidth - limit;
    if (over <= 0) return;
    stripLeft_ -= over;
    scrollView_->setX(scrollView_->x() - over);
}

void RaffleOverlay::buildStrip() {
    const auto* calendar = runningCalendar();
    engine::widgets::ScrollViewOptions options;
    const double halfStrip = layout_.stripWidth / 2;
    stripLeft_ = -halfStrip;
    options.left = stripLeft_;
    options.top = -kit::_screenCenterY();
    options.width = layout_.stripWidth;
    options.height = kStripHeight;
    options.leftPadding = kStripMargin;
    options.verticalLocked = true;
    options.scrollBar = false;
    scrollView_ = engine::widgets::ScrollView::create(view().get(), options);
    boxes_ = kit::_newGrp(view());

    const auto& broadcasts = calendar->getBroadcasts();
    // One null place per broadcast; the window's callbacks fill and empty them by index.
    badges_.clear();
    badges_.resize(broadcasts.size());
    if (broadcasts.empty()) {
        scrollView_->measureContent();
        // Every calendar with a raffle page has its draws; without them the
        // page would stand empty and unexplained.
        engine::log::warn("dbc: the calendar has no broadcasts; the raffle view shows an empty strip");
        servicealerts::showUnusableReply();
        // The alert's words stay on the page too, so the page explains
        // itself once the alert is gone (and where no native alert is
        // drawn): in the screen's middle, once the host has shifted the page
        // beside its menu. Its OK leads back to the doors.
        std::weak_ptr<CalendarHost> owner = host();
        auto plate = addServerErrorPlate(*boxes_, 0, 0, calendar->getThemeFont(), tweenGroup(), [owner] {
            if (auto main = owner.lock()) main->showOverlay("calendar", nlohmann::json::object());
        });
        plate->setName("raffle.noDraws");
        std::weak_ptr<engine::Group> weakPlate = plate, weakView = view();
        // The negative page offset cancels the host's shift, which is only known after this
        // constructor has returned.
        tweenGroup()->timer(1, [weakPlate, weakView] {
            auto shown = weakPlate.lock();
            auto page = weakView.lock();
            if (shown && page) shown->setX(-page->x());
        });
        return;
    }
    // Every badge steps by the same width; only those near the strip are made.
    badgeStep_ = layout_.badgeStep.value_or(0);
    // Without a fixed step, one badge is made just to read its background's width, and is dropped
    // at the end of this block.
    if (!layout_.badgeStep) {
        const auto probe = makeBroadcastDate(tweenGroup(), engine::json::wholeNumber(broadcasts[0].end), {},
                                             layout_.badgeModule);
        badgeStep_ = probe->bg()->width();
    }
    // Must exist before the first makeBadge, which inserts through it. With a strip of 300 and a
    // step of 50, badges are kept up to 600 + 500 = 1100 around it; the floor of 1 keeps some
    // extra margin for a step of zero.
    stripWindow_ = engine::widgets::RowWindow::create(
        scrollView_, {.horizontal = true,
                      .around = 2 * layout_.stripWidth + kBadgesAround * std::max(badgeStep_, 1.0),
                      .show = [this](std::size_t i) { makeBadge(i); },
                      .hide = [this](std::size_t i) { badges_[i].reset(); }});
    std::vector<engine::widgets::RowSpan> spans;
    spans.reserve(broadcasts.size());
    for (std::size_t i = 0; i < broadcasts.size(); ++i) {
        const double x = badgeX(i + 1);
        // Badges are placed by their middle, so each span reaches half a step to both sides; the
        // first starts at -badgeStep_ / 2.
        spans.push_back({x - badgeStep_ / 2, x + badgeStep_ / 2});
    }
    // The strip ends where the last badge ends, as measured with every badge made.
    makeBadge(broadcasts.size() - 1);
    // Has to run before the last badge is dropped below, as that badge marks the far end of the
    // content.
    scrollView_->measureContent();
    scrollView_->setScrollWidth(scrollView_->scrollWidth());
    badges_.back().reset();
    stripWindow_->setRows(std::move(spans));
    const bool fromParams = !paramSlug(params()).empty();
    if (fromParams) {
        centre(currentBroadcastId_, false);
    } else {
        // Reads currentBroadcastId_ when the timer fires, so a tap made during the delay is
        // respected.
        tweenGroup()->timer(kDelayMs, [this] { centre(currentBroadcastId_, true); });
    }
    select(currentBroadcastId_);
    // Shapes the badges once now, since the frame listener starts only after the delay.
    onEnterFrame();
    // Through the tween group: a view gone within the delay never registers it.
    tweenGroup()->timer(kDelayMs, [this] {
        if (!destroyed_ && !frameListener_) frameListener_ = engine::runtime().addFrameListener([this](auto&&...) {
            onEnterFrame();
        });
    });
}

double RaffleOverlay::badgeX(std::size_t position) const { return static_cast<double>(position - 1) * badgeStep_; }

// Makes the badge for a 0-based index, either for the window or for measuring. badges_[index] is
// filled last, so the order lookup sees only the badges made before.
void RaffleOverlay::makeBadge(std::size_t index) {
    const auto* calendar = runningCalendar();
    if (!calendar || index >= calendar->getBroadcasts().size()) return;
    const auto& broadcast = calendar->getBroadcasts()[index];
    const std::size_t k = index + 1;
    auto badge = makeBroadcastDate(tweenGroup(), engine::json::wholeNumber(broadcast.end), [this, k] { tapBadge(k); },
                                   layout_.badgeModule);
    badge->view()->setX(badgeX(k));
    badge->view()->setName("raffle.date." + broadcast.slug);
    // A selected badge that was scrolled away and dropped gets its mark back here.
    if (k == currentBroadcastId_ && selected_) badge->setState(true);
    stripWindow_->insertInOrder(index, badge->view(), [this](std::size_t i) -> const engine::DisplayObject* {
        return badges_[i] ? badges_[i]->view().get() : nullptr;
    });
    shapeBadge(*badge);
    badges_[index] = std::move(badge);
}

void RaffleOverlay::shapeBadge(BroadcastDate& badge) const {
    const double contentX = std::ceil(scrollView_->contentPosition().x);
    const double d = std::abs(layout_.stripWidth / 2 - contentX - std::ceil(badge.view()->x()));
    badge.view()->setAlpha(badgeAlpha(d));
    const double scale = badgeScale(d);
    badge.view()->setScale(scale, scale);
}

void RaffleOverlay::centre(std::size_t position, bool animated) {
    if (!scrollView_ || position == 0 || position > badges_.size()) return;
    // The content offset that makes d zero in shapeBadge: position 4 with a step of 60 and a strip
    // of 300 gives -180 + 150 = -30.
    const double x = -badgeX(position) + layout_.stripWidth / 2;
    scrollView_->scrollToPosition({.x = x, .timeMs = animated ? 400 : 0});
}

// Fully opaque up to d = 60 and invisible from 180.
double RaffleOverlay::badgeAlpha(double d) { return std::clamp(1.5 - d / 120, 0.0, 1.0); }

// Full size up to d = 96, zero from 216; a badge has thus faded out before it shrinks to nothing.
double RaffleOverlay::badgeScale(double d) { return std::clamp(std::min(1.0, 1.8 - d / 120), 0.0, 1.0); }

void RaffleOverlay::onEnterFrame() {
    if (!scrollView_ || !stripWindow_) return;
    // Comes before the loop, because it may make or drop badges and change the range from first()
    // to end().
    stripWindow_->update();
    for (std::size_t i = stripWindow_->first(); i < stripWindow_->end(); ++i)
        if (badges_[i]) shapeBadge(*badges_[i]);
}

void RaffleOverlay::tapBadge(std::size_t position) {
    if (destroyed_ || position == 0 || position > badges_.size()) return;
    // select only sets the new mark, so the old one is cleared here.
    for (const auto& badge : badges_)
        if (badge) badge->setState(false);
    select(position);
}

// Makes a position current and swaps the boxes. The position and selected_ are stored first, so a
// badge not made at the moment is marked by makeBadge later.
void RaffleOverlay::select(std::size_t position) {
    const auto* calendar = runningCalendar();
    if (!calendar || position == 0 || position > badges_.size() || position > calendar->getBroadcasts().size()) return;
    currentBroadcastId_ = position;
    selected_ = true;
    if (badges_[position - 1]) badges_[position - 1]->setState(true);
    destroyBoxes();
    const std::string slug = calendar->getBroadcasts()[position - 1].slug;
    // A layout with its own boxes function decides both boxes itself, whatever the broadcast's
    // state.
    if (layout_.boxes) {
        std::tie(leftBox_, rightBox_) = layout_.boxes(boxParent_, slug);
    } else if (!calendar->isBroadcastEnded(slug)) {
        // Running or still ahead: the video box; ended: the results.
        leftBox_ = makeRaffleBox<modules::VideoClassMake>("overlays.raffle.VideoClass", boxParent_, slug);
        rightBox_ = makeRaffleBox<modules::SmallRaffleListMake>("overlays.raffle.SmallRaffleListClass", boxParent_, slug);
    } else {
        leftBox_ = makeRaffleBox<modules::RaffleListBoxMake>("overlays.raffle.RaffleListBox", boxParent_, slug);
        rightBox_ = makeRaffleBox<modules::WinnerListBoxMake>("overlays.raffle.WinnerListBox", boxParent_, slug);
    }
    if (rightBox_.view) {
        boxes_->insert(rightBox_.view);
        rightBox_.view->setPosition(layout_.rightAt.first, layout_.rightAt.second);
    }
    if (leftBox_.view) {
        boxes_->insert(leftBox_.view);
        leftBox_.view->setPosition(layout_.leftAt.first, layout_.leftAt.second);
    }
    // The first selection does not scroll, as buildStrip does that itself.
    if (shownBoxes_) {
        tweenGroup()->timer(kDelayMs, [this, position] { centre(position, true); });
    } else if (layout_.openingSqueeze > 0) {
        // Only the opening's boxes; a later pick swaps them without it.
        for (const auto* box : {&leftBox_, &rightBox_}) {
            if (box->view) kit::Anim::squeeze(box->view, layout_.openingSqueeze);
        }
    }
    shownBoxes_ = true;
}

void RaffleOverlay::destroyBoxes() {
    for (auto* box : {&leftBox_, &rightBox_}) {
        if (box->destroy) box->destroy();
    }
    // The boxes stay owned until replaced or the view goes: a box's own tap
    // may be what destroys the view.
}

// Runs its body once, though the destructor calls it again. The boxes and the badges go before the
// base is torn down, because both use its tween group. The frame listener captures this, so it
// must be removed before the view is gone.
void RaffleOverlay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    destroyBoxes();
    if (stripWindow_) stripWindow_->clear();
    stripWindow_.reset();
    CalendarSubView::destroy();
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
}

std::shared_ptr<CalendarSubView> makeRaffleOverlay(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<RaffleOverlay>(std::move(main), params);
}

}  // namespace dbc
