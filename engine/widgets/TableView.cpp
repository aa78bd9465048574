/*
 * Stacks rows from top to bottom in a scroll view's content and turns touches on them into press,
 * release and cancelled reports. A running sum of the row heights places each new row and also
 * sets the scrolled height, so the content is not measured vertically. Each row's group starts
 * with an invisible cover as its first child, which hears the touches that the row's own objects
 * leave. Both user callbacks are copied before they are called and run inside the runtime's guard.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/input/Input.h"
#include "engine/input/TouchEvent.h"

namespace engine::widgets {

const char* rowTouchPhaseName(RowTouchPhase phase) {
    switch (phase) {
        case RowTouchPhase::Press: return "press";
        case RowTouchPhase::Release: return "release";
        case RowTouchPhase::Cancelled: return "cancelled";
    }
    return "";
}

std::shared_ptr<TableView> TableView::create(Group* parent, TableViewOptions options) {
    auto table = std::make_shared<TableView>(Key{}, options);
    table->build();
    // An explicit height, even 0, keeps inserts into the content from measuring this axis;
    // insertRow() and deleteAllRows() supply the value from then on.
    table->setScrollHeight(0);
    table->setHorizontalLocked(true);
    if (parent) parent->insert(table);
    return table;
}

TableView::TableView(Key key, const TableViewOptions& options)
    : ScrollView(key, options.view), onRowRender_(options.onRowRender), onRowTouch_(options.onRowTouch) {}

TableView::~TableView() = default;

std::size_t TableView::insertRow(TableRowOptions options) {
    // Infinite, NaN and negative heights become 0. The test below warns for NaN too, since NaN
    // compares unequal to everything.
    double height = std::isfinite(options.height) ? std::max(0.0, options.height) : 0.0;
    if (height != options.height) log::warn("table view: a row height must be a number of 0 or more");
    TableRow row{rows_.size(), width(), height, Group::create(nullptr)};
    // rowsHeight_ still holds the sum of the earlier rows here: after rows of 40 and 60, the third
    // one lands at y = 100.
    row.view->setPosition(0, rowsHeight_);
    // The row's whole box takes touches, under whatever the row shows.
    auto cover = Rect::create(row.view.get(), row.width / 2, height / 2, row.width, height);
    cover->setVisible(false);
    cover->setHitTestable(true);
    content()->insert(row.view);
    rows_.push_back(row);
    rowsHeight_ += height;
    setScrollHeight(rowsHeight_);
    // Has to run before the callback fills the group, while the cover is certain to be child 0.
    attachRowTouch(row);

    auto render = onRowRender_;  // the callback may replace itself
    // The callback gets the local copy, so it may insert rows and make rows_ reallocate without
    // losing its argument.
    if (render) runtime().guard("table row render", [&] { render(row); });
    return row.index;
}

void TableView::deleteAllRows() {
    auto rows = std::move(rows_);
    rows_.clear();
    rowsHeight_ = 0;
    for (auto& r : rows) r.view->removeSelf();
    setScrollHeight(0);
}

// The pointer goes stale with the next insertRow() or deleteAllRows(), so don't keep it.
const TableRow* TableView::row(std::size_t index) const { return index < rows_.size() ? &rows_[index] : nullptr; }

void TableView::setOnRowRender(std::function<void(const TableRow&)> fn) { onRowRender_ = std::move(fn); }
void TableView::setOnRowTouch(std::function<void(const RowTouchEvent&)> fn) { onRowTouch_ = std::move(fn); }

void TableView::attachRowTouch(const TableRow& row) {
    // The table owns the cover and the cover holds this listener, so a shared pointer captured
    // here would close an ownership cycle.
    std::weak_ptr<TableView> weak = std::static_pointer_cast<TableView>(shared_from_this());
    std::weak_ptr<Group> rowView = row.view;
    auto pressed = std::make_shared<bool>(false);
    row.view->child(0)->addTouchListener([weak, rowView, pressed, index = row.index](const TouchEvent& e) {
        auto table = weak.lock();
        auto view = rowView.lock();
        if (!table || !view || view->isRemoved()) return true;
        RowTouchEvent event{RowTouchPhase::Press, index, e.x, e.y, view};
        switch (e.phase) {
            case TouchPhase::Began:
                *pressed = true;
                input::setFocus(e.target, e.id);
                table->rowTouched(event);
                break;
            case TouchPhase::Moved: break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (!*pressed) break;
                *pressed = false;
                event.phase = e.phase == TouchPhase::Ended ? RowTouchPhase::Release : RowTouchPhase::Cancelled;
                table->rowTouched(event);
                break;
        }
        return true;
    });
}

void TableView::rowTouched(RowTouchEvent event) {
    if (isRemoved()) return;
    auto fn = onRowTouch_;  // the callback may rebuild the rows or replace itself
    if (fn) runtime().guard("table row touch", [&] { fn(event); });
}

}  // namespace engine::widgets
