/*
 * Checks how a TableView stacks rows of different heights, reports their touches and survives
 * being emptied from inside a touch callback. The fixture lays a rectangle under the table to
 * count touches that leak through, then makes a 350 x 180 table whose callbacks log rendered
 * heights and touch entries. A test sets onTouch to act from within a row's touch, after it has
 * been logged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/TableView.h"
#include "tests/support/AppTest.h"

using namespace engine;
using namespace engine::widgets;

namespace {

class TableViewTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Something below the table that would hear any touch let through.
        under = Rect::create(stage().sceneLayer().get(), 175, 90, 350, 180);
        under->addTouchListener([this](const TouchEvent&) { return ++belowHeard, true; });
        table = TableView::create(stage().sceneLayer().get(),
                                  {.view = {.left = 0, .top = 0, .width = 350, .height = 180, .scrollBar = false},
                                   .onRowRender =
                                       [this](const TableRow& row) {
                                           rendered.push_back(row.height);
                                           Rect::create(row.view.get(), row.width / 2, row.height / 2, row.width, row.height);
                                       },
                                   .onRowTouch = [this](const RowTouchEvent& e) {
                                       // Entries look like "press1 ", each with a space after it,
                                       // so the expected strings end in a space too.
                                       touches += std::string(rowTouchPhaseName(e.phase)) + std::to_string(e.index) + " ";
                                       // Read at each event, so a test can set it after the table
                                       // is made. The check is needed because calling an empty
                                       // std::function throws.
                                       if (onTouch) onTouch(e);
                                   }});
    }

    void fill(const std::vector<double>& heights) {
        for (double h : heights) table->insertRow({.height = h});
    }

    std::shared_ptr<Rect> under;
    std::shared_ptr<TableView> table;
    int belowHeard = 0;
    std::vector<double> rendered;
    std::string touches;
    std::function<void(const RowTouchEvent&)> onTouch;
};

TEST_F(TableViewTest, RowsOfTheirOwnHeightsStackAndTakeTheirTouches) {
    fill({30, 50, 120, 60});
    // Already complete with no frame run in between: rows are rendered as they are inserted.
    EXPECT_EQ(rendered, (std::vector<double>{30, 50, 120, 60}));
    ASSERT_EQ(table->numRows(), 4u);
    // 30 + 50 = 80, the heights of the rows above it.
    EXPECT_EQ(table->row(2)->view->y(), 80);
    EXPECT_EQ(table->row(3)->height, 60);
    // An index past the last row gives null.
    EXPECT_EQ(table->row(4), nullptr);
    EXPECT_EQ(table->scrollHeight(), 260);
    EXPECT_TRUE(table->isHorizontalLocked());

    input::touchAt(100, 75, TouchPhase::Began);  // row 1 spans 30..80
    input::touchAt(100, 84, TouchPhase::Moved);  // over row 2 now, still the same press
    input::touchAt(100, 84, TouchPhase::Ended);
    EXPECT_EQ(touches, "press1 release1 ");
    EXPECT_EQ(belowHeard, 0);

    touches.clear();
    input::drag({{100, 150}, {100, 100}, {100, 60}});
    EXPECT_EQ(touches, "press2 cancelled2 ");
    // The drag pulls 90 where there are only 80 to go; the wait lets the content settle at its
    // end.
    runtime().advance(500);
    EXPECT_EQ(table->contentPosition().y, -80);  // 260 rows in 180: the end
    EXPECT_EQ(belowHeard, 0);
}

TEST_F(TableViewTest, DeletingAllRowsFromARowTouchAndInsertingThemAgain) {
    fill({24, 24, 24});
    // A released row opens: every row goes and comes back, the tapped one taller.
    onTouch = [this](const RowTouchEvent& e) {
        // Acts on the release alone, so the press finds the rows still in place.
        if (e.phase != RowTouchPhase::Release) return;
        // Keeps the first row's view in hand, so that it can still be asked after the table has
        // dropped its rows.
        auto old = table->row(0)->view;
        // This drops the very row whose touch is being delivered. The event is still read
        // afterwards, as e.index picks the row to make taller.
        table->deleteAllRows();
        EXPECT_TRUE(old->isRemoved());
        for (std::size_t i = 0; i < 3; ++i) table->insertRow({.height = i == e.index ? 90.0 : 24.0});
    };
    input::tap(*table->row(1)->view);
    EXPECT_EQ(touches, "press1 release1 ");
    ASSERT_EQ(table->numRows(), 3u);
    EXPECT_EQ(table->row(1)->height, 90);
    // 24 + 90 = 114, and the last row of 24 brings the total to 138.
    EXPECT_EQ(table->row(2)->view->y(), 114);
    EXPECT_EQ(table->scrollHeight(), 138);
    // Three rows inserted twice: each insertion renders its row once.
    EXPECT_EQ(rendered.size(), 6u);

    table->deleteAllRows();
    EXPECT_EQ(table->numRows(), 0u);
    EXPECT_EQ(table->content()->numChildren(), 0u);
    EXPECT_EQ(table->scrollHeight(), 0);
}

}  // namespace
