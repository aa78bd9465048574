#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/theme/RaffleOverlayClass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/json/JsonRead.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarCore.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleListBox.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/RaffleTickets.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/VideoClass.h"
#include "src/view/events-v2/daily-bonus-calendar-spring20/overlays/raffle/WinnerList.h"
#include "utils/kit/Anim.h"
#include "utils/kit/Globals.h"

using nlohmann::json;

namespace dbc {

namespace {

// The parent the boxes see: the raffle view's tween group, and the calendar
// overlay for changing sub-views.
class BoxParent : public CalendarHost {
public:
    BoxParent(std::weak_ptr<CalendarHost> main, std::shared_ptr<TweenGroup> tweenGroup)
        : main_(std::move(main)), tweenGroup_(std::move(tweenGroup)) {}
    std::shared_ptr<TweenGroup> tweenGroup() override { return tweenGroup_; }
    void showOverlay(const std::string& option, const json& params) override {
        if (auto main = main_.lock()) main->showOverlay(option, params);
    }
    void closeOverlay() override {
        if (auto main = main_.lock()) main->closeOverlay();
    }

private:
    std::weak_ptr<CalendarHost> main_;
    std::shared_ptr<TweenGroup> tweenGroup_;
};

std::string paramSlug(const json& params) { return engine::json::getString(params, "broadcast", {}, "raffle view"); }

}  // namespace

RaffleOverlay::RaffleOverlay(std::weak_ptr<CalendarHost> main, const json& params)
    : RaffleOverlay(std::move(main), params, Layout{}) {}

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
        currentBroadcastId_ = std::max<std::size_t>(1, calendar->getNextBroadcast().position);
    } else {
        for (std::size_t k = 1; k <= broadcasts.size(); ++k) {
            if (broadcasts[k - 1].slug == wanted) currentBroadcastId_ = k;
        }
    }
    if (currentBroadcastId_ <= broadcasts.size()) {
        const auto& selected = broadcasts[currentBroadcastId_ - 1];
        const bool skip = engine::json::getBool(this->params(), "skipAutoVideoStart", false, "raffle view");
        if (calendar->isBroadcastRunning(selected.slug) && !skip && selected.showVideo) {
            handsOver_ = true;
            std::weak_ptr<CalendarHost> host = main;
            tweenGroup()->timer(kDelayMs, [host, slug = selected.slug] {
                if (auto h = host.lock()) h->showOverlay("videostream", {{"broadcast", slug}});
            });
            return;
        }
    }
    buildStrip();
}

RaffleOverlay::~RaffleOverlay() { destroy(); }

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
    for (std::size_t k = 1; k <= broadcasts.size(); ++k) {
        const auto end = engine::json::wholeNumber(broadcasts[k - 1].end);
        auto badge = makeBroadcastDate(tweenGroup(), end, [this, k] { tapBadge(k); }, layout_.badgeModule);
        badge->view()->setX(static_cast<double>(k - 1) * layout_.badgeStep.value_or(badge->bg()->width()));
        badge->view()->setName("raffle.date." + broadcasts[k - 1].slug);
        scrollView_->content()->insert(badge->view());
        badges_.push_back(std::move(badge));
    }
    scrollView_->measureContent();
    if (badges_.empty()) {
        engine::log::info("dbc: the calendar has no broadcasts; the raffle view shows an empty strip");
        return;
    }
    const bool fromParams = !paramSlug(params()).empty();
    if (fromParams) {
        centre(currentBroadcastId_, false);
    } else {
        tweenGroup()->timer(kDelayMs, [this] { centre(currentBroadcastId_, true); });
    }
    select(currentBroadcastId_);
    onEnterFrame();
    // Through the tween group: a view gone within the delay never registers it.
    tweenGroup()->timer(kDelayMs, [this] {
        if (!destroyed_ && !frameListener_) frameListener_ = engine::runtime().addFrameListener([this](auto&&...) {
            onEnterFrame();
        });
    });
}

void RaffleOverlay::centre(std::size_t position, bool animated) {
    if (!scrollView_ || position == 0 || position > badges_.size()) return;
    const double x = -badges_[position - 1]->view()->x() + layout_.stripWidth / 2;
    scrollView_->scrollToPosition({.x = x, .timeMs = animated ? 400 : 0});
}

double RaffleOverlay::badgeAlpha(double d) { return std::clamp(1.5 - d / 120, 0.0, 1.0); }

double RaffleOverlay::badgeScale(double d) { return std::clamp(std::min(1.0, 1.8 - d / 120), 0.0, 1.0); }

void RaffleOverlay::onEnterFrame() {
    if (!scrollView_) return;
    const double contentX = std::ceil(scrollView_->contentPosition().x);
    const double halfStrip = layout_.stripWidth / 2;
    for (const auto& badge : badges_) {
        const double d = std::abs(halfStrip - contentX - std::ceil(badge->view()->x()));
        badge->view()->setAlpha(badgeAlpha(d));
        const double scale = badgeScale(d);
        badge->view()->setScale(scale, scale);
    }
}

void RaffleOverlay::tapBadge(std::size_t position) {
    if (destroyed_ || position == 0 || position > badges_.size()) return;
    for (const auto& badge : badges_) badge->setState(false);
    select(position);
}

void RaffleOverlay::select(std::size_t position) {
    const auto* calendar = runningCalendar();
    if (!calendar || position == 0 || position > badges_.size() || position > calendar->getBroadcasts().size()) return;
    currentBroadcastId_ = position;
    badges_[position - 1]->setState(true);
    destroyBoxes();
    const std::string slug = calendar->getBroadcasts()[position - 1].slug;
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

void RaffleOverlay::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    destroyBoxes();
    CalendarSubView::destroy();
    if (frameListener_) engine::runtime().removeFrameListener(frameListener_);
    frameListener_ = {};
}

std::shared_ptr<CalendarSubView> makeRaffleOverlay(std::weak_ptr<CalendarHost> main, const json& params) {
    return CalendarSubView::make<RaffleOverlay>(std::move(main), params);
}

}  // namespace dbc
