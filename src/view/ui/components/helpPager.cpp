/*
 * Snaps a horizontal drag to whole pages and keeps the dots in step with them. Pages are added
 * first and the dots after, because the dot row is built from the page count at that moment. The
 * scroll view's Began event stores where a drag starts, and Ended compares that with where it
 * stops to pick a page, scroll there, light its dot and report it. Offsets are 0 on page one and
 * fall by 400 per page.
 */
#include "src/view/ui/components/helpPager.h"

#include <cmath>

#include "engine/display/Group.h"
#include "engine/transition/Easing.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/tweenManager.h"

using engine::widgets::ScrollPhase;

std::shared_ptr<HelpPager> HelpPager::create(engine::Group& parent, const std::shared_ptr<TweenGroup>& tweens,
                                             Options options, double dotsBelow) {
    auto pager = std::make_shared<HelpPager>();
    pager->tweens_ = tweens;
    pager->options_ = std::move(options);
    pager->dotsBelow_ = dotsBelow;
    pager->scroll_ = engine::widgets::ScrollView::create(
        &parent, {.x = 0, .y = 0, .width = kWidth, .height = kHeight, .verticalLocked = true, .leftPadding = kMargin,
                  .rightPadding = kMargin, .scrollBar = false});
    pager->scroll_->setName("helpPager");
    // The scroll view keeps the listener and the pager keeps the scroll view, so a strong pointer
    // here would form a cycle.
    std::weak_ptr<HelpPager> weak = pager;
    pager->scroll_->setListener([weak](const engine::widgets::ScrollEvent& event) {
        auto self = weak.lock();
        if (!self) return;
        if (event.phase == ScrollPhase::Began) self->dragStart_ = std::abs(self->offset());
        if (event.phase == ScrollPhase::Ended) self->onDragEnded(self->offset());
    });
    return pager;
}

HelpPager::~HelpPager() { destroy(); }

void HelpPager::destroy() {
    if (scroll_) scroll_->setListener({});
}

double HelpPager::offset() const { return scroll_->contentPosition().x - kMargin; }

void HelpPager::addPage(const std::shared_ptr<engine::DisplayObject>& page) {
    pages_.push_back(page);
    page->setPosition(pageX(pages_.size()), kHeight / 2);
    scroll_->insert(page);
}

void HelpPager::addDots() {
    if (!options_.inactiveDot || !options_.activeDot) return;
    dots_ = engine::Group::create(scroll_->parent());
    dots_->setY(scroll_->y() + kHeight / 2 + dotsBelow_);
    // Centres the row on x = 0: three pages give dots at -16, 0 and 16.
    const double first = -kDotSpacing * static_cast<double>(pages_.size() - 1) / 2;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const double x = first + kDotSpacing * static_cast<double>(i);
        auto inactive = options_.inactiveDot();
        auto active = options_.activeDot();
        if (!inactive || !active) continue;
        inactive->setX(x);
        active->setX(x);
        dots_->insert(inactive);
        dots_->insert(active);
        litDots_.push_back(active);
    }
    light(1, false);
}

void HelpPager::light(std::size_t page, bool animate) {
    current_ = page;
    auto tweens = tweens_.lock();
    for (std::size_t i = 0; i < litDots_.size(); ++i) {
        const double alpha = i + 1 == page ? 1 : 0;
        // Once the tween group is gone the dots still switch, only without the transition.
        if (animate && tweens) {
            tweens->to(litDots_[i], {.alpha = alpha, .timeMs = kTurnMs, .easing = engine::easing::inQuad});
        } else {
            litDots_[i]->setAlpha(alpha);
        }
    }
}

void HelpPager::onDragEnded(double end) {
    const double start = dragStart_;
    dragStart_ = 0;
    if (!(end < 0)) return;
    double e = std::abs(end);
    // Half a page is added going forwards or taken off going back, and the first page centre at or
    // beyond the result wins. From page one, stopping at -30 gives 230, so page two (centre 600)
    // is taken; from page two, stopping at -370 gives 170, so page one (centre 200) is.
    e += start <= e ? kPageWidth / 2 : -kPageWidth / 2;
    for (std::size_t page = 1; page <= pages_.size(); ++page) {
        if (pageX(page) < e) continue;
        scroll_->scrollToPosition({.x = kMargin + kPageWidth / 2 - pageX(page), .timeMs = kTurnMs});
        light(page, true);
        if (options_.onPage) options_.onPage(page);
        return;
    }
}

std::vector<double> HelpPager::dotAlphas() const {
    std::vector<double> alphas;
    for (const auto& dot : litDots_) alphas.push_back(dot->alpha());
    return alphas;
}
