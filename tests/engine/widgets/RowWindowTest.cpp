#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/widgets/RowWindow.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/AppTest.h"

using namespace engine;
using namespace engine::widgets;

namespace {

// A frame of 300 x 300 at the top-left corner over rows of 30 made as
// rectangles, each tap counted per row.
class RowWindowTest : public AppTest {
protected:
    static constexpr double kStep = 30;

    // byRule: the rows as setEvenRows keeps them, else as a span each.
    void open(std::size_t rows, bool horizontal, bool byRule = false) {
        view = ScrollView::create(stage().sceneLayer().get(),
                                  {.left = 0, .top = 0, .width = 300, .height = 300, .horizontalLocked = !horizontal,
                                   .verticalLocked = horizontal, .bounce = false});
        made.assign(rows, nullptr);
        window = RowWindow::create(view, {.horizontal = horizontal, .around = 100,
                                          .show = [this, horizontal](std::size_t i) {
                                              const double at = kStep * (static_cast<double>(i) + 0.5);
                                              made[i] = horizontal ? Rect::create(nullptr, at, 150, kStep - 2, 300)
                                                                   : Rect::create(nullptr, 150, at, 300, kStep - 2);
                                              made[i]->addTapListener([this, i](const TapEvent&) {
                                                  taps.push_back(i);
                                                  return true;
                                              });
                                              view->insert(made[i]);
                                              ++shows;
                                          },
                                          .hide = [this](std::size_t i) {
                                              ASSERT_TRUE(made[i]) << "row " << i << " dropped twice";
                                              made[i]->removeSelf();
                                              made[i].reset();
                                          }});
        const double length = kStep * static_cast<double>(rows);
        if (horizontal)
            view->setScrollWidth(length);
        else
            view->setScrollHeight(length);
        if (byRule)
            window->setEvenRows(rows, 0, kStep, kStep);
        else
            window->setRows(evenRows(rows, 0, kStep, kStep));
    }

    // The rows made now, checked against the window's own account.
    std::set<std::size_t> madeRows() const {
        std::set<std::size_t> out;
        for (std::size_t i = 0; i < made.size(); ++i)
            if (made[i]) out.insert(i);
        EXPECT_EQ(out.size(), window->end() - window->first());
        if (!out.empty()) {
            EXPECT_EQ(*out.begin(), window->first());
        }
        return out;
    }

    std::shared_ptr<ScrollView> view;
    std::shared_ptr<RowWindow> window;
    std::vector<std::shared_ptr<Rect>> made;
    std::vector<std::size_t> taps;
    int shows = 0;
};

TEST_F(RowWindowTest, MakesTheRowsInReachOfTheFrameWhereverTheContentGoes) {
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        open(10000, horizontal);
        // 300 of frame and 100 beyond its far edge: rows 0 to 13.
        auto rows = madeRows();
        ASSERT_EQ(rows.size(), 14u);
        EXPECT_EQ(*rows.rbegin(), 13u);

        // A jump to the end, seen at the next frame.
        const double end = 300 - kStep * 10000;
        view->scrollToPosition({.x = horizontal ? std::optional(end) : std::nullopt,
                                .y = horizontal ? std::nullopt : std::optional(end), .timeMs = 0});
        runtime().advance(20);
        rows = madeRows();
        EXPECT_EQ(*rows.rbegin(), 9999u) << "the last row is made";
        EXPECT_LE(rows.size(), 18u);

        // A finger drag back: the rows follow it, never more than a window at once.
        const Point from = horizontal ? Point{50, 150} : Point{150, 50};
        input::drag({from, {from.x + (horizontal ? 120 : 0), from.y + (horizontal ? 0 : 120)},
                     {from.x + (horizontal ? 240 : 0), from.y + (horizontal ? 0 : 240)}});
        runtime().advance(2000);
        EXPECT_LE(madeRows().size(), 18u);

        // And back to the start: the first rows again, taps landing on their row.
        view->scrollToPosition({.x = horizontal ? std::optional(0.0) : std::nullopt,
                                .y = horizontal ? std::nullopt : std::optional(0.0), .timeMs = 0});
        window->update();
        EXPECT_EQ(*madeRows().begin(), 0u);
        taps.clear();
        input::tap(*made[2]);
        EXPECT_EQ(taps, (std::vector<std::size_t>{2}));
        EXPECT_LT(shows, 200) << "made only as they came into reach";

        window->clear();
        EXPECT_TRUE(madeRows().empty());
        view->removeSelf();
        shows = 0;
    }
}

// Lists of no row, one, a screenful and 100,000, as spans and by rule: the
// made rows are those in reach wherever the content stands, the last one at
// the end, the first one back at the start, and never more than a window.
TEST_F(RowWindowTest, ListsOfAnyLengthMakeOnlyTheirRowsInReach) {
    struct Case {
        std::size_t rows, madeAtStart;
        bool byRule;
    } cases[] = {{0, 0, false}, {1, 1, false}, {10, 10, false}, {100000, 14, false},
                 {0, 0, true},  {1, 1, true},  {10, 10, true},  {100000, 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + (c.byRule ? " by rule" : " as spans"));
        open(c.rows, false, c.byRule);
        EXPECT_EQ(window->rowCount(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(window->span(c.rows - 1).from, kStep * static_cast<double>(c.rows - 1));
        }
        EXPECT_EQ(madeRows().size(), c.madeAtStart);
        const double end = std::min(0.0, 300 - kStep * static_cast<double>(c.rows));
        view->scrollToPosition({.y = end, .timeMs = 0});
        runtime().advance(20);
        const auto atEnd = madeRows();
        EXPECT_LE(atEnd.size(), 18u);
        if (c.rows > 0) {
            ASSERT_FALSE(atEnd.empty());
            EXPECT_EQ(*atEnd.rbegin(), c.rows - 1) << "the last row is made at the end";
        }
        // Dragged a screen back from the end: rows follow the finger.
        if (c.rows > 20) {
            input::drag({{150, 50}, {150, 200}, {150, 350}});
            runtime().advance(20);
            const auto dragged = madeRows();
            ASSERT_FALSE(dragged.empty());
            EXPECT_LT(*dragged.begin(), *atEnd.begin());
            EXPECT_LE(dragged.size(), 18u);
        }
        view->scrollToPosition({.y = 0, .timeMs = 0});
        runtime().advance(2000);
        EXPECT_EQ(madeRows().size(), c.madeAtStart) << "back at the start";
        if (c.rows > 0) {
            EXPECT_EQ(*madeRows().begin(), 0u);
        }
        EXPECT_LT(shows, 120) << "rows are made as they come into reach, not all of them";
        window->clear();
        view->removeSelf();
        shows = 0;
    }
}

}  // namespace
