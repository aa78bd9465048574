/*
 * Checks the lobby's two teaser displays and the pager that goes with them. The big display is fed
 * touch events by hand, and the tests read its position, the pager's page, the callback's calls
 * and the places of the items. The flip display is run through one timed flip by advancing the
 * engine's runtime. The displays and the pager are shared objects, so each use starts with an
 * init.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/input/TouchEvent.h"
#include "src/view/scenes/lobby/bigTeaserDisplay.h"
#include "src/view/scenes/lobby/flipTeaserDisplay.h"
#include "src/view/scenes/lobby/pager.h"
#include "tests/src/shell/ShellTest.h"
#include "utils/kit/Globals.h"

namespace {

class TeaserDisplaysTest : public ShellTest {
protected:
    std::vector<std::shared_ptr<engine::DisplayObject>> items(int n) {
        std::vector<std::shared_ptr<engine::DisplayObject>> list;
        for (int i = 0; i < n; ++i) list.push_back(kit::_newGrp());
        return list;
    }
    // A swipe from x 100 by the given moves; answers the positions the
    // rotation callback heard.
    std::vector<int> swipe(int count, int from, const std::vector<double>& moves) {
        // Cleared on each call, because the cases of one test share the fixture and each expects
        // its own positions.
        heard.clear();
        bigTeaserDisplay->init(200, from, items(count), [this](int p) { heard.push_back(p); });
        auto& display = *bigTeaserDisplay;
        display.onTouch({.phase = engine::TouchPhase::Began, .x = 100, .xStart = 100});
        double x = 100;
        for (double dx : moves) {
            // Moves are steps, while the event carries the finger's absolute x: -20 and then 10
            // give 80 and then 90.
            x += dx;
            display.onTouch({.phase = engine::TouchPhase::Moved, .x = x, .xStart = 100});
        }
        display.onTouch({.phase = engine::TouchPhase::Ended, .x = x, .xStart = 100});
        return heard;
    }
    std::vector<int> heard;
};

}  // namespace

TEST_F(TeaserDisplaysTest, TheBigDisplaysDragTable) {
    struct Case {
        const char* name;
        int count, from;
        std::vector<double> moves;
        std::vector<int> heard;
        int position;
    };
    // Past 40 to the right goes to the previous item and to the left to the next, wrapping at both
    // ends. A single item wraps to itself, and the callback still hears position 1. In the case of
    // three moves of -41 the first one switches from 2 to 3, and the offsets of -82 and -123
    // change nothing more.
    const std::vector<Case> cases = {
        {"one item, right past 40", 1, 1, {41}, {1}, 1},
        {"one item, left past 40", 1, 1, {-41}, {1}, 1},
        {"first item, right past 40 shows the last", 3, 1, {41}, {3}, 3},
        {"last item, left past 40 shows the first", 3, 3, {-41}, {1}, 1},
        {"a switch ignores the rest of the drag", 3, 2, {-41, -41, -41}, {3}, 3},
        {"released within 40 stays", 3, 2, {-20, 10}, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(swipe(c.count, c.from, c.moves), c.heard);
        EXPECT_EQ(bigTeaserDisplay->position(), c.position);
        // The pager has to follow without being told by the test, also when the position did not
        // change.
        EXPECT_EQ(lobbyPager->page(), c.position);
        EXPECT_FALSE(bigTeaserDisplay->catcher());
    }
}

TEST_F(TeaserDisplaysTest, AReleasedDragSnapsTheItemsBackAtOnce) {
    auto list = items(3);
    bigTeaserDisplay->init(200, 2, list, {});
    auto& display = *bigTeaserDisplay;
    // At rest the neighbours stand 30 to either side of the middle item, at 0.7 of its size.
    EXPECT_DOUBLE_EQ(list[0]->x(), -30);
    EXPECT_DOUBLE_EQ(list[2]->xScale(), 0.7);
    display.onTouch({.phase = engine::TouchPhase::Began, .x = 100, .xStart = 100});
    EXPECT_TRUE(display.catcher());
    display.onTouch({.phase = engine::TouchPhase::Moved, .x = 80, .xStart = 100});
    // The middle item follows the finger one to one. After 20 points to the left, the right
    // neighbour has come in by 3.5 to 26.5 and grown from 0.7 to 0.84.
    EXPECT_DOUBLE_EQ(list[1]->x(), -20);
    EXPECT_DOUBLE_EQ(list[2]->x(), 30 - 30 * 14.0 / 120);
    EXPECT_DOUBLE_EQ(list[2]->xScale(), 0.7 + 0.14);
    display.onTouch({.phase = engine::TouchPhase::Ended, .x = 80, .xStart = 100});
    // No time is advanced after the release, so the items must be back in place at once and not by
    // a transition.
    EXPECT_DOUBLE_EQ(list[1]->x(), 0);
    EXPECT_DOUBLE_EQ(list[2]->x(), 30);
    EXPECT_DOUBLE_EQ(list[2]->xScale(), 0.7);
    // next() wraps and tells the callback.
    display.next();
    display.next();
    // From 2, two steps go to 3 and then round to 1.
    EXPECT_EQ(display.position(), 1);
    // The position wraps but the picture does not: the last item is not drawn to the left of the
    // first.
    EXPECT_FALSE(list[2]->isVisible());  // no left neighbour of the first
}

TEST_F(TeaserDisplaysTest, TheFlipDisplayFlipsOnlyFromAShownItem) {
    auto first = kit::_newGrp(), second = kit::_newGrp();
    auto& display = *smallTeaserDisplay;
    display.init(first, true);  // the first is shown at once
    // The item sits in a holder inside the display's group, hence the two steps up.
    EXPECT_EQ(first->parent()->parent(), display.group().get());
    display.init(second, true);
    // The second item waits hidden while the first one turns away.
    EXPECT_FALSE(second->isVisible());
    engine::runtime().advance(FlipTeaserDisplay::kFlipMs + 20);
    // The extra frame lets whatever the end of the flip set off take effect before the checks.
    engine::runtime().stepFrame();
    EXPECT_TRUE(second->isVisible());
    // The old item may be removed or just detached; either way it must be off the display.
    EXPECT_TRUE(first->isRemoved() || first->parent() == nullptr);
    display.destroy();
    // Destroying empties the group but keeps it, whereas the pager below gives up its row
    // altogether.
    EXPECT_EQ(display.group()->numChildren(), 0u);
    // The pager draws one dot per page.
    lobbyPager->init(4);
    EXPECT_EQ(lobbyPager->row()->numChildren(), 4u);
    lobbyPager->destroy();
    EXPECT_FALSE(lobbyPager->row());
}
