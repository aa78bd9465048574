#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine::widgets {

// A realised row: its group lies in the table's content with (0, 0) at the
// row's top-left corner; the render callback fills it.
struct TableRow {
    std::size_t index = 0;
    double width = 0, height = 0;
    std::shared_ptr<Group> view = {};
};

enum class RowTouchPhase { Press, Release, Cancelled };

// "press", "release", "cancelled".
const char* rowTouchPhaseName(RowTouchPhase phase);

struct RowTouchEvent {
    RowTouchPhase phase = RowTouchPhase::Press;
    std::size_t index = 0;
    double x = 0, y = 0;
    std::shared_ptr<Group> view = {};  // the row's group
};

struct TableRowOptions {
    double height = 40;
};

struct TableViewOptions {
    // The frame and scrolling; a table starts with horizontal scrolling
    // locked whatever this says (setHorizontalLocked unlocks it).
    ScrollViewOptions view = {};
    std::function<void(const TableRow&)> onRowRender = {};
    std::function<void(const RowTouchEvent&)> onRowTouch = {};
};

// A vertical list of rows of their own heights, scrolling like a scroll
// view. Each row is rendered through onRowRender when it is inserted.
// A row takes the touches that land on it (they never reach what lies
// below), reports press, release and cancelled (a drag that scrolls the
// table cancels the press), and its own children's listeners run first.
class TableView : public ScrollView {
public:
    static std::shared_ptr<TableView> create(Group* parent, TableViewOptions options);
    TableView(Key, const TableViewOptions& options);
    ~TableView() override;

    // Appends a row below the last one; returns its index.
    std::size_t insertRow(TableRowOptions options = {});
    // Removes every row; the scroll position stays.
    void deleteAllRows();
    std::size_t numRows() const { return rows_.size(); }
    // Null for an index out of range.
    const TableRow* row(std::size_t index) const;

    void setOnRowRender(std::function<void(const TableRow&)> fn);
    void setOnRowTouch(std::function<void(const RowTouchEvent&)> fn);

private:
    std::vector<TableRow> rows_;
    double rowsHeight_ = 0;
    std::function<void(const TableRow&)> onRowRender_;
    std::function<void(const RowTouchEvent&)> onRowTouch_;

    void attachRowTouch(const TableRow& row);
    void rowTouched(RowTouchEvent event);
};

}  // namespace engine::widgets
