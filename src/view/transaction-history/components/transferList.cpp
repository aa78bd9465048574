#include "src/view/transaction-history/components/transferList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/ScrollView.h"
#include "src/manager/fontManager.h"
#include "src/manager/localizationManager.h"
#include "utils/kit/Globals.h"
#include "utils/kit/TextKit.h"

namespace transferList {

namespace {
constexpr double kColumnWidth = 150, kEdge = 15, kIdFromLeft = 100, kStateFromLeft = 280;
// Each column ends a gap before the next one starts, so no column's text runs
// into its neighbour's; the amount keeps a lane of its own at the right.
constexpr double kLaneGap = 5, kAmountLane = 100;
}  // namespace

Record createDataVo(double width, double height) { return {width, height}; }

std::shared_ptr<List> List::init(Record record) { return std::make_shared<List>(record); }

List::List(Record record) : record_(record), view_(kit::_newGrp()) {
    const double w = record_.width, h = record_.height, left = -w / 2;
    style_ = transferListItem::createStyleVo(left + kEdge, left + kIdFromLeft, left + kStateFromLeft, w / 2 - kEdge,
                                             kColumnWidth);
    style_.dateLane = kIdFromLeft - kEdge - kLaneGap;
    style_.transLane = kStateFromLeft - kIdFromLeft - kLaneGap;
    style_.amountLane = std::min(kAmountLane, w - 2 * kEdge);
    style_.stateLane = std::max(0.0, w - kEdge - style_.amountLane - kLaneGap - kStateFromLeft);
    legend_ = kit::_newGrp(view_);
    auto legendBg = kit::_newImg(legend_, "transactionhistory/legend_bg");
    const double legendHeight = legendBg->height();
    legend_->setY(legendHeight / 2);
    const struct {
        const char* slug;
        double x, lane;
        bool right;
    } columns[] = {{"transaction_history.date", style_.textPosDate, style_.dateLane, false},
                   {"transaction_history.id", style_.textPosTrans, style_.transLane, false},
                   {"transaction_history.state", style_.textPosState, style_.stateLane, false},
                   {"transaction_history.amount", style_.amountPos, style_.amountLane, true}};
    for (const auto& column : columns) {
        kit::Utils::createTextOption(legend_.get(), {.text = kit::S_(column.slug), .size = 12,
                                                     .font = FNT->zentrixBold(), .color = "B6B7B8", .x = column.x,
                                                     .shadowColor = "000000", .shadowSizeY = 0,
                                                     .maxWidth = column.lane > 0 ? std::min(column.lane, kColumnWidth) : kColumnWidth,
                                                     .align = column.right ? "right" : "left",
                                                     .anchorX = column.right ? 1.0 : 0.0});
    }
    auto area = engine::Rect::create(view_.get(), 0, legendHeight + h / 2, w, h);
    area->setFillColor(0, 0, 0, 1);
    area->setStrokeColor(0, 0, 0, 1);
    area->setStrokeWidth(1);
    scroll_ = engine::widgets::ScrollView::create(view_.get(), {.left = left, .top = legendHeight, .width = w,
                                                                .height = h, .scrollHeight = 0,
                                                                .horizontalLocked = true, .scrollBar = false});
}

double List::height() const { return legend_->height() + record_.height; }

void List::removeItemsViews() {
    for (auto& item : items_) item->destroy();
    items_.clear();
    rows_.clear();
    first_ = 0;
    if (scroll_) scroll_->scrollToPosition({.y = 0, .timeMs = kScrollBackMs});
}

void List::drawListItems(std::vector<transferListItem::Row> items, const std::string& /*state*/) {
    removeItemsViews();
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.timeStamp > b.timeStamp; });
    rows_ = std::move(items);
    const double last = kFirstRowCentre + kRowStep * static_cast<double>(rows_.empty() ? 0 : rows_.size() - 1);
    scroll_->setScrollHeight(rows_.empty() ? 0 : last + kEndRoom);
    showRowsInView();
    if (following_) return;
    std::weak_ptr<List> weak = weak_from_this();
    if (weak.expired()) return;
    following_ = true;
    engine::runtime().addFrameListener(*view_, [weak](const engine::FrameEvent&) {
        if (auto list = weak.lock()) list->showRowsInView();
    });
}

std::shared_ptr<transferListItem::Item> List::makeItem(std::size_t index) const {
    auto item = transferListItem::Item::init(rows_[index], style_);
    item->getView()->setPosition(record_.width / 2, kFirstRowCentre + kRowStep * static_cast<double>(index));
    scroll_->insert(item->getView());
    return item;
}

// Makes the rows from a few screens above the view to a few below it, and
// drops the others.
void List::showRowsInView() {
    if (!scroll_ || scroll_->isRemoved()) return;
    if (rows_.empty()) return;
    const double top = -scroll_->contentPosition().y;
    const auto rowAt = [](double y) { return (y - kFirstRowCentre) / kRowStep; };
    const double lowest = std::floor(rowAt(top)) - static_cast<double>(kRowsAround);
    const double highest = std::ceil(rowAt(top + record_.height)) + static_cast<double>(kRowsAround);
    const std::size_t count = rows_.size();
    const std::size_t lo = lowest <= 0 ? 0 : std::min(count - 1, static_cast<std::size_t>(lowest));
    const std::size_t hi = highest <= 0 ? 0 : std::min(count - 1, static_cast<std::size_t>(highest));
    if (!items_.empty() && first_ == lo && first_ + items_.size() == hi + 1) return;
    std::vector<std::shared_ptr<transferListItem::Item>> kept;
    kept.reserve(hi - lo + 1);
    for (std::size_t i = lo; i <= hi; ++i) {
        const bool made = !items_.empty() && i >= first_ && i < first_ + items_.size();
        kept.push_back(made ? std::move(items_[i - first_]) : makeItem(i));
    }
    for (auto& item : items_) {
        if (item) item->destroy();
    }
    items_ = std::move(kept);
    first_ = lo;
}

void List::destroy() {
    for (auto& item : items_) item->destroy();
    items_.clear();
    scroll_.reset();
    legend_.reset();
    view_->removeSelf();
}

}  // namespace transferList
