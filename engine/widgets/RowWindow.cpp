/*
 * Keeps objects only for the rows in or near the visible part of a scroll view, through the
 * caller's show and hide callbacks. The rows now made are the half-open range from first_ to end_;
 * update() compares it with the range rowsWithin() finds for the scroll position and reports the
 * difference. Rows are described either by listed spans or by an even spacing, one at a time.
 * Setting rows updates at once, and a frame listener then follows the scrolling.
 */
#include "engine/widgets/RowWindow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/widgets/ScrollView.h"

namespace engine::widgets {

std::vector<RowSpan> evenRows(std::size_t count, double first, double step, double length) {
    std::vector<RowSpan> spans;
    spans.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double from = first + step * static_cast<double>(i);
        spans.push_back({from, from + length});
    }
    return spans;
}

std::shared_ptr<RowWindow> RowWindow::create(const std::shared_ptr<ScrollView>& view, RowWindowOptions options) {
    return std::make_shared<RowWindow>(view, std::move(options));
}

RowWindow::RowWindow(const std::shared_ptr<ScrollView>& view, RowWindowOptions options)
    : view_(view), options_(std::move(options)) {}

void RowWindow::setRows(std::vector<RowSpan> spans) {
    // Dropped before the spans are replaced, so a hide callback can still ask span() about the old
    // rows.
    dropAll();
    takeSpans(std::move(spans));
    follow();
    update();
}

void RowWindow::setEvenRows(std::size_t count, double first, double step, double length) {
    dropAll();
    spans_.clear();
    reach_.clear();
    // Nothing is stored per row, however large the count. The step must be above zero because
    // rowsWithin() divides by it.
    even_ = Even{count, first, step > 0 ? step : 1, length};
    follow();
    update();
}

RowSpan RowWindow::span(std::size_t row) const {
    if (!even_) return spans_.at(row);
    if (row >= even_->count) throw std::out_of_range("RowWindow::span");
    const double from = even_->first + even_->step * static_cast<double>(row);
    return {from, from + even_->length};
}

void RowWindow::moveRows(std::vector<RowSpan> spans) {
    // Rows past the new end go first; the others keep what they made.
    if (spans.size() < end_) {
        // With rows 5 to 11 made and 8 spans left, rows 8 to 11 are hidden and 5 to 7 stay. With 3
        // left, all are hidden and the range becomes empty.
        const std::size_t from = std::max(first_, spans.size()), to = end_;
        end_ = std::max(first_, spans.size());
        if (end_ == first_) first_ = end_ = 0;
        if (options_.hide)
            for (std::size_t i = from; i < to; ++i) options_.hide(i);
    }
    takeSpans(std::move(spans));
    follow();
    update();
}

void RowWindow::takeSpans(std::vector<RowSpan> spans) {
    even_.reset();
    spans_ = std::move(spans);
    reach_.resize(spans_.size());
    // reach_ holds the furthest end among a row and those before it, so it never decreases and can
    // be searched by halving even when a long row precedes short ones. Spans 0-100, 10-20 and
    // 30-40 give 100, 100, 100.
    double reach = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        reach = std::max(reach, spans_[i].to);
        reach_[i] = reach;
    }
}

void RowWindow::clear() {
    dropAll();
    even_.reset();
    spans_.clear();
    reach_.clear();
}

void RowWindow::dropAll() {
    const std::size_t from = first_, to = end_;
    // Emptied before the callbacks run, so they already find no rows made.
    first_ = end_ = 0;
    if (options_.hide)
        for (std::size_t i = from; i < to; ++i) options_.hide(i);
}

std::pair<std::size_t, std::size_t> RowWindow::rowsWithin(double from, double to) const {
    if (even_) {
        // Row i reaches [from, to) when first + step*i + length > from and first + step*i < to.
        const auto& e = *even_;
        const double count = static_cast<double>(e.count);
        // With first 0, step 50 and length 40, the range 100 to 200 gives lo = floor(1.2) + 1 = 2
        // and hi = 4: rows 2 and 3. Clamping comes before the conversion, as a negative double has
        // no unsigned value.
        const double lo = std::clamp(std::floor((from - e.first - e.length) / e.step) + 1, 0.0, count);
        const double hi = std::clamp(std::ceil((to - e.first) / e.step), 0.0, count);
        const auto first = static_cast<std::size_t>(lo), end = static_cast<std::size_t>(hi);
        return end > first ? std::make_pair(first, end) : std::make_pair(std::size_t{0}, std::size_t{0});
    }
    // Spans must be sorted by their start for the second search. The result is one unbroken range,
    // so it can include a short row that has ended behind a longer earlier one.
    const auto firstIt = std::partition_point(reach_.begin(), reach_.end(), [from](double r) { return r <= from; });
    const auto endIt = std::partition_point(spans_.begin(), spans_.end(), [to](const RowSpan& s) { return s.from < to; });
    const auto first = static_cast<std::size_t>(firstIt - reach_.begin());
    const auto end = static_cast<std::size_t>(endIt - spans_.begin());
    return end > first ? std::make_pair(first, end) : std::make_pair(std::size_t{0}, std::size_t{0});
}

void RowWindow::insertInOrder(std::size_t row, const std::shared_ptr<DisplayObject>& object,
                              const std::function<const DisplayObject*(std::size_t)>& objectOf) const {
    auto view = view_.lock();
    if (!view || !object) return;
    std::size_t at = Group::kOnTop;
    // Looks for the nearest later row that has an object and inserts beneath it; rows not made yet
    // are passed over. Without one, the object goes on top.
    for (std::size_t next = row + 1; next < end_; ++next) {
        const DisplayObject* above = objectOf ? objectOf(next) : nullptr;
        if (!above) continue;
        const int found = view->content()->indexOf(*above);
        if (found >= 0) at = static_cast<std::size_t>(found);
        break;
    }
    view->insert(at, object);
}

// The frame listener belongs to the window, so it goes with it (a list
// filled again and again leaves no listeners behind); a removed view makes
// it do nothing.
void RowWindow::follow() {
    if (following_) return;
    std::weak_ptr<RowWindow> weak = weak_from_this();
    // Without a shared owner there is nothing to tie the listener to; the flag stays unset, so a
    // later call tries again.
    if (weak.expired()) return;
    following_ = true;
    engine::runtime().addFrameListener(std::weak_ptr<const void>(weak), [weak](const engine::FrameEvent&) {
        if (auto window = weak.lock()) window->update();
    });
}

void RowWindow::update() {
    auto view = view_.lock();
    // updating_ stops a show or hide callback from starting a second update in the middle of this
    // one.
    if (!view || view->isRemoved() || updating_) return;
    const Point at = view->contentPosition();
    // Content scrolled by 300 stands at -300, so the visible part starts at 300; with a length of
    // 400 and 100 around, rows from 200 to 800 are wanted.
    const double start = -(options_.horizontal ? at.x : at.y);
    const double length = std::max(0.0, options_.horizontal ? view->width() : view->height());
    const auto [lo, hi] = rowsWithin(start - options_.around, start + length + options_.around);
    if (lo == first_ && hi == end_) return;
    updating_ = true;
    // Rows in both the old and the new range are neither hidden nor shown again, so they keep
    // their objects.
    const std::size_t oldFirst = first_, oldEnd = end_;
    first_ = lo;
    end_ = hi;
    // Dropped before made, so the list never holds both at once.
    if (options_.hide)
        for (std::size_t i = oldFirst; i < oldEnd; ++i)
            if (i < lo || i >= hi) options_.hide(i);
    if (options_.show)
        for (std::size_t i = lo; i < hi; ++i)
            if (i < oldFirst || i >= oldEnd) options_.show(i);
    updating_ = false;
}

}  // namespace engine::widgets
