#include <gtest/gtest.h>

#include "engine/scene/DisplayMetrics.h"
#include "src/manager/layoutManager.h"
#include "tests/support/AppTest.h"

namespace {

struct Geometry {
    const char* orientation;
    double contentW, contentH, actualW, actualH;
    double width, height, left, right, top, bottom, centerX, centerY;
};

class LayoutManagerTest : public AppTest, public ::testing::WithParamInterface<Geometry> {};

TEST_P(LayoutManagerTest, AnswersTheVisibleArea) {
    const Geometry& g = GetParam();
    engine::DisplayMetrics m;
    m.orientation = g.orientation;
    m.contentWidth = g.contentW;
    m.contentHeight = g.contentH;
    m.actualContentWidth = g.actualW;
    m.actualContentHeight = g.actualH;
    engine::setDisplayMetrics(m);

    EXPECT_DOUBLE_EQ(layoutManager->getWidth(), g.width);
    EXPECT_DOUBLE_EQ(layoutManager->getHeight(), g.height);
    EXPECT_DOUBLE_EQ(layoutManager->getLeft(), g.left);
    EXPECT_DOUBLE_EQ(layoutManager->getRight(), g.right);
    EXPECT_DOUBLE_EQ(layoutManager->getTop(), g.top);
    EXPECT_DOUBLE_EQ(layoutManager->getBottom(), g.bottom);
    EXPECT_DOUBLE_EQ(layoutManager->getCenterX(), g.centerX);
    EXPECT_DOUBLE_EQ(layoutManager->getCenterY(), g.centerY);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, LayoutManagerTest,
    ::testing::Values(
        // wider screen than content: margins left and right
        Geometry{"landscapeRight", 692, 320, 700, 320, 700, 320, -4, 696, 0, 320, 346, 160},
        // taller screen than content: margins top and bottom; the height stays the content's
        Geometry{"landscapeLeft", 480, 360, 480, 400, 480, 360, 0, 480, -20, 380, 240, 180},
        // landscape while the display still reports portrait values: both pairs
        // swapped, except for the height, which is answered as reported
        Geometry{"landscapeRight", 320, 480, 320, 500, 500, 480, -10, 490, 0, 320, 240, 160},
        // no letterbox margins
        Geometry{"landscapeRight", 568, 320, 568, 320, 568, 320, 0, 568, 0, 320, 284, 160},
        // portrait keeps the pairs as they are
        Geometry{"portrait", 320, 480, 320, 500, 320, 480, 0, 320, -10, 490, 160, 240}));

TEST(LayoutManagerSizes, ActualAndContentSizesAfterTheSwap) {
    engine::DisplayMetrics m;
    m.orientation = "landscapeRight";
    m.contentWidth = 320;
    m.contentHeight = 480;
    m.actualContentWidth = 320;
    m.actualContentHeight = 500;
    engine::setDisplayMetrics(m);
    EXPECT_EQ(layoutManager->getActualSize(), (std::pair<double, double>{500, 320}));
    EXPECT_EQ(layoutManager->getContentSize(), (std::pair<double, double>{480, 320}));
    engine::setDisplayMetrics({});
}

}  // namespace
