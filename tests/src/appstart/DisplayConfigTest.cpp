/*
 * Checks how the content size follows from platform, model and pixel size, first in a table on the
 * plain functions, then through the display configuration and finally through the metrics computed
 * for a desktop window. The first two need no running app; the window test uses the app fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "config.h"

namespace {

struct SizeCase {
    const char* platform;
    const char* model;
    double pixelWidth, pixelHeight;
    double width, height;
};

class ContentSizeTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ContentSizeTable, FollowsTheModelAndAspectRule) {
    const auto& c = GetParam();
    const ContentSize size = contentSizeFor({c.platform, c.model, c.pixelWidth, c.pixelHeight});
    EXPECT_DOUBLE_EQ(size.width, c.width);
    EXPECT_NEAR(size.height, c.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ContentSizeTable,
    ::testing::Values(SizeCase{"ios", "iPad7,5", 1536, 2048, 360, 480},
                      SizeCase{"ios", "iPad13,8", 2048, 2732, 360, 480},
                      SizeCase{"ios", "iPhone10,3", 1125, 2436, 320, 692},  // 2.1653
                      SizeCase{"ios", "iPhone11,8", 828, 1792, 320, 692},   // 2.1643
                      SizeCase{"ios", "iPhone9,1", 750, 1334, 320, 568},
                      SizeCase{"ios", "iPhone9,2", 1242, 2208, 320, 568},
                      SizeCase{"ios", "iPhone4,1", 640, 960, 320, 480},  // 960 is not above 960
                      SizeCase{"android", "SM-G973F", 1080, 1920, 320, 320 * 1920.0 / 1080},
                      SizeCase{"android", "Pixel 3", 1080, 2160, 320, 640},
                      SizeCase{"android", "Pixel 4a", 1080, 2340, 320, 320 * 2340.0 / 1080},
                      SizeCase{"android", "SM-T820", 1536, 2048, 360, 480},  // 1.333
                      SizeCase{"android", "Two-Three", 1000, 1500, 320, 480},  // exactly 1.5: row 5
                      SizeCase{"android", "Pixel 3", 2160, 1080, 320, 640},  // held in landscape
                      SizeCase{"linux", "Linux Desktop", 720, 1280, 320, 320 * 1280.0 / 720}));

TEST(DisplayConfig, LetterboxCentredAtSixtyFrames) {
    const DisplayConfig config = displayConfig({"android", "Pixel 3", 1080, 2160});
    EXPECT_EQ(config.scale, "letterbox");
    EXPECT_EQ(config.xAlign, "center");
    EXPECT_EQ(config.yAlign, "center");
    EXPECT_EQ(config.fps, 60);
    // Compares characters; EXPECT_EQ on C strings would compare the pointers.
    EXPECT_STREQ(config.iphoneNotificationTypes[0], "badge");
}

}  // namespace

#include "app/shell/DisplaySetup.h"
#include "tests/support/AppTest.h"

namespace {

class WindowSizeTest : public AppTest {};

TEST_F(WindowSizeTest, TheWindowSizePicksTheDevicePixelSize) {
    auto wide = displayMetricsFor(1280, 720);
    // The portrait size turned on its side: 320 * 1280 / 720 is 568.89, here the width.
    EXPECT_NEAR(wide.contentWidth, 568.888888888889, 1e-9);
    EXPECT_DOUBLE_EQ(wide.contentHeight, 320);
    auto tablet = displayMetricsFor(1024, 768);  // 4:3 gives the tablet size, letterboxed
    EXPECT_DOUBLE_EQ(tablet.contentWidth, 480);
    EXPECT_DOUBLE_EQ(tablet.contentHeight, 360);
    // 768 / 360 gives 2.133 pixels per content unit, and 1024 / 2.133 is 480, exactly the content
    // width. The side margin is therefore 0 apart from rounding, which is why the origin is
    // compared with a tolerance.
    EXPECT_DOUBLE_EQ(tablet.contentScaleX, 768.0 / 360);
    EXPECT_NEAR(tablet.screenOriginX, -(1024 / (768.0 / 360) - 480) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(tablet.screenOriginY, 0);
}

}  // namespace
