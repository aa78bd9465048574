/*
 * Shows transfers as a scrolling table under a fixed legend and builds row views only near the
 * visible part. The constructor works out the column positions and lanes once, and legend and rows
 * share them. drawListItems() sorts the data, prepares one empty slot per row and hands the row
 * layout to the window, which fills and empties the slots through its show and hide hooks. Slots
 * and data must therefore keep the same length and order while the window has rows.
 */
#include "src/view/transaction-history/components/transferList.h"

#include <algorithm>

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/widgets/RowWindow.h"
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
    // The view has its origin at the middle of the width, so the left rim is at -w/2 and the right
    // one at w/2.
    const double w = record_.width, h = record_.height, left = -w / 2;
    style_ = transferListItem::createStyleVo(left + kEdge, left + kIdFromLeft, left + kStateFromLeft, w / 2 - kEdge,
                                             kColumnWidth);
    // At a width of 480 the lanes are 80 for the date (100 - 15 - 5), 175 for the id (280 - 100 -
    // 5), 100 for the amount and 80 for the state (480 - 15 - 100 - 5 - 280). At 380 the state
    // would come out at -20 and is held at 0.
    style_.dateLane = kIdFromLeft - kEdge - kLaneGap;
    style_.transLane = kStateFromLeft - kIdFromLeft - kLaneGap;
    style_.amountLane = std::min(kAmountLane, w - 2 * kEdge);
    style_.stateLane = std::max(0.0, w - kEdge - style_.amountLane - kLaneGap - kStateFromLeft);
    legend_ = kit::_newGrp(view_);
    auto legendBg = kit::_newImg(legend_, "transactionhistory/legend_bg");
    // The legend's plate spans the list under it, whatever width its picture has.
    if (legendBg->width() > 0) legendBg->setScale(w / legendBg->width(), 1);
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
    // A lane narrower than the column width limits the heading, so at 480 the date gets 80, while
    // the id is capped at 150 despite its lane of 175. A lane of 0 falls back to the full column
    // width.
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

// The window is cleared first, because its hide hook reads made_[i] and the slots must still be
// there.
void List::removeItemsViews() {
    if (window_) window_->clear();
    made_.clear();
    rows_.clear();
    if (scroll_) scroll_->scrollToPosition({.y = 0, .timeMs = kScrollBackMs});
}

void List::drawListItems(std::vector<transferListItem::Row> items, const std::string& /*state*/) {
    removeItemsViews();
    // Newest first; transfers with the same time stamp keep the order they came in.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.timeStamp > b.timeStamp; });
    rows_ = std::move(items);
    // The slots must exist before setRows(), as the show hook writes straight to made_[i].
    made_.assign(rows_.size(), nullptr);
    // One date size is worked out from all rows before any is built, so dates do not change size
    // while scrolling.
    style_.dateSize = transferListItem::dateSizeFor(rows_, style_);
    // The centre of the last row: with three rows, the first centre plus two steps. The empty case
    // is handled apart, since size() - 1 would wrap to a huge number.
    const double last = kFirstRowCentre + kRowStep * static_cast<double>(rows_.empty() ? 0 : rows_.size() - 1);
    scroll_->setScrollHeight(rows_.empty() ? 0 : last + kEndRoom);
    if (!window_) {
        // The rows from a few screens above the view to a few below it.
        window_ = engine::widgets::RowWindow::create(
            scroll_, {.around = static_cast<double>(kRowsAround) * kRowStep,
                      .show = [this](std::size_t i) { made_[i] = makeItem(i); },
                      .hide = [this](std::size_t i) {
                          if (made_[i]) made_[i]->destroy();
                          made_[i].reset();
                      }});
    }
    // Each slot is one step high and begins half a step above its row's centre, so the slots join
    // without gaps.
    window_->setRows(engine::widgets::evenRows(rows_.size(), kFirstRowCentre - kRowStep / 2, kRowStep, kRowStep));
}

std::vector<std::shared_ptr<transferListItem::Item>> List::shownRows() const {
    std::vector<std::shared_ptr<transferListItem::Item>> out;
    if (!window_) return out;
    // Only the window's range is read; slots outside it hold null.
    for (std::size_t i = window_->first(); i < window_->end(); ++i) out.push_back(made_[i]);
    return out;
}

std::size_t List::firstItem() const { return window_ ? window_->first() : 0; }

std::shared_ptr<transferListItem::Item> List::makeItem(std::size_t index) const {
    auto item = transferListItem::Item::init(rows_[index], style_);
    // Inside the scroll view x counts from the left rim, so the middle is width / 2 and not 0 as
    // in view_.
    item->getView()->setPosition(record_.width / 2, kFirstRowCentre + kRowStep * static_cast<double>(index));
    scroll_->insert(item->getView());
    return item;
}

void List::destroy() {
    // Clearing comes before the release of made_, for the hide hook still needs the slots.
    if (window_) window_->clear();
    window_.reset();
    made_.clear();
    scroll_.reset();
    legend_.reset();
    view_->removeSelf();
}

}  // namespace transferList
