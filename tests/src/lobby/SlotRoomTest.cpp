/*
 * Checks how a slot's web page is fitted between the panels around it, first as plain arithmetic
 * and then in a running slot. The rule test feeds a screen and the room taken at its sides to
 * place() and compares the page's edges. The fixture launches a slot, marks display objects with
 * keepClear() and reads the page's place back from the slot's web view. Both sides use boxes made
 * of edges, not of a position and a size.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "src/view/webview/SlotRoom.h"
#include "src/view/webview/SlotSide.h"
#include "tests/src/lobby/GameLaunchTest.h"

namespace {

using slotroom::Box;
using slotroom::Taken;

// Room taken is listed as left, top, right, bottom. With 150, 44, 60 and 20 taken from a 569 by
// 320 screen, the page runs from 150 to 509 across and from 44 to 300 down. On the narrow screen
// the sides share 144 of the 240 points, 96 and 48, so the page runs from 96 to 192. Negative,
// infinite and NaN amounts count as zero.
TEST(SlotRoomRule, ThePageStandsBetweenWhatTheSidesTakeAndKeepsItsShareOnANarrowScreen) {
    const Box wide{0, 0, 569, 320}, narrow{0, 0, 240, 320};
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Box screen;
        Taken taken;
        Box page;
    } cases[] = {
        {"no panel: all of it below the top bar", wide, {0, 44, 0, 0}, {0, 44, 569, 320}},
        {"a left panel", wide, {150, 44, 0, 0}, {150, 44, 569, 320}},
        {"a right panel", wide, {0, 44, 60, 0}, {0, 44, 509, 320}},
        {"both sides and a strip below", wide, {150, 44, 60, 20}, {150, 44, 509, 300}},
        {"a banner hanging below the top bar", wide, {110, 63, 0, 0}, {110, 63, 569, 320}},
        // 160 + 80 asked of 240: the sides keep 60 % between them, 2 : 1.
        {"a narrow screen", narrow, {160, 44, 80, 0}, {96, 44, 192, 320}},
        {"nonsense room takes nothing", wide, {-30, inf, std::nan(""), -5}, {0, 0, 569, 320}},
    };
    for (const auto& c : cases) {
        const Box page = slotroom::place(c.screen, c.taken);
        EXPECT_NEAR(page.left, c.page.left, 1e-9) << c.what;
        EXPECT_NEAR(page.top, c.page.top, 1e-9) << c.what;
        EXPECT_NEAR(page.right, c.page.right, 1e-9) << c.what;
        EXPECT_NEAR(page.bottom, c.page.bottom, 1e-9) << c.what;
        // The least share holds for the width alone; nothing here limits what the top and bottom
        // may take.
        EXPECT_GE(page.right - page.left, (c.screen.right - c.screen.left) * slotroom::kMinShare - 1e-9) << c.what;
    }
}

class SlotRoomTest : public GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        dataManager->setGames({game("slot-a"), game("slot-b")});
        enterLobby();
        nextSecond();
        launch("slot-a");
    }
    // The page's edges after the frames that follow a change.
    static Box page() {
        // The page follows its panels on later frames, so a change cannot be read back at once.
        engine::runtime().advance(50);
        const auto [x, y, w, h] = slot()->getWebViewTransform();
        // The web view reports a position and a size; adding them gives edges that compare
        // directly with the rule's boxes.
        return {x, y, x + w, y + h};
    }
};

TEST_F(SlotRoomTest, ThePageGivesWayToEachMarkedPanelWhileItShowsAndTakesItsRoomBackAfter) {
    ASSERT_TRUE(slot());
    const Box plain = page();
    const auto& m = engine::displayMetrics();
    // The visible screen need not start at x 0, so the panels are placed from its real edges.
    const double left = m.screenOriginX, right = m.screenOriginX + m.actualContentWidth;
    auto& scene = *slot()->view();
    // A panel 150 wide at the left edge, a tab 20 wide at the right, a
    // banner down to 70 over the top bar.
    auto panel = engine::Rect::create(&scene, left + 75, 160, 150, 200);
    // Rectangles are placed by their centre: at right - 10 with a width of 20, the tab reaches
    // exactly to the screen's edge.
    auto tab = engine::Rect::create(&scene, right - 10, 100, 20, 40);
    // This one hangs on the stage's top layer and not in the slot's scene, so marks must count
    // wherever the object lives. Its centre at 35 and height of 70 put its lower edge at 70.
    auto banner = engine::Rect::create(engine::stage().topLayer().get(), left + 280, 35, 400, 70);
    slotside::keepClear(panel, slotside::Edge::Left);
    slotside::keepClear(tab, slotside::Edge::Right);
    slotside::keepClear(banner, slotside::Edge::Top);
    Box now = page();
    EXPECT_DOUBLE_EQ(now.left, left + 150);
    EXPECT_DOUBLE_EQ(now.right, right - 20);
    EXPECT_DOUBLE_EQ(now.top, 70);
    EXPECT_DOUBLE_EQ(now.bottom, plain.bottom);

    // Two ways of going away, hiding and removal, must both give the room back, while the tab,
    // left alone, keeps its own.
    panel->setVisible(false);
    banner->removeSelf();
    now = page();
    EXPECT_DOUBLE_EQ(now.left, plain.left) << "hidden again: the room comes back";
    EXPECT_DOUBLE_EQ(now.top, plain.top) << "the banner went";
    EXPECT_DOUBLE_EQ(now.right, right - 20);

    // A panel sliding in takes its room as it comes.
    panel->setVisible(true);
    // With its centre at left - 25 the panel spans left - 100 to left + 50, so the 50 points on
    // the screen are what it takes.
    panel->setX(left - 25);
    EXPECT_DOUBLE_EQ(page().left, left + 50);
    panel->setX(left + 75);
    EXPECT_DOUBLE_EQ(page().left, left + 150);
    tab->removeSelf();
    panel->removeSelf();
    // With the last marks gone the page must match the first reading exactly on all four edges.
    EXPECT_EQ(page(), plain);
}

}  // namespace
