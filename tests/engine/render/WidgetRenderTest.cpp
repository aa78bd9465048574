// Widgets and sheets drawn: the scroll bar, sheets cut by frame tables.
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::widgets;

namespace {

TEST_F(RenderTest, TheScrollBarShowsWhereTheContentStands) {
    auto view = ScrollView::create(&scene(), {.left = 0, .top = 0, .width = 100, .height = 100});
    view->setScrollHeight(1000);
    // A bar 4 wide just inside the right edge, 20 long (its shortest).
    auto frame = draw();
    // With 100 of 1000 in view, a proportional bar would be 10 long, so the shortest length of 20
    // applies and it covers y 0 to 20. The probes hit the bar, the space below it and the space to
    // its left.
    EXPECT_COLOR(frame, 96, 10, 0.3, 0.3, 0.3, 0.6);
    EXPECT_COLOR(frame, 96, 90, 0, 0, 0, 0);
    EXPECT_COLOR(frame, 90, 10, 0, 0, 0, 0);

    // The scroll range is 1000 - 100 = 900, so -900 is the end and the bar covers y 80 to 100.
    view->scrollToPosition({.y = -900, .timeMs = 0});
    frame = draw();
    EXPECT_COLOR(frame, 96, 10, 0, 0, 0, 0);
    EXPECT_COLOR(frame, 96, 90, 0.3, 0.3, 0.3, 0.6);

    view->setScrollBarEnabled(false);
    frame = draw();
    EXPECT_COLOR(frame, 96, 90, 0, 0, 0, 0);
}

TEST_F(RenderTest, AFrameTableCutsASheetFromTheCacheFolder) {
    // A downloaded picture in the file cache: red, green / blue, white.
    makeQuadrants("cache/download.png", 40, 40);
    // Rows are x, y, width, height, and frames count from 1 in row order: 1 is white, 2 the red
    // and green top band, 3 blue.
    auto sheet = ImageSheet::create("cache/download.png", BaseDir::Temporary,
                                    std::vector<SheetFrame>{{20, 20, 20, 20}, {0, 0, 40, 20}, {0, 20, 20, 20}});
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frameCount(), 3);
    auto band = Image::create(&scene(), sheet, 2);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->width(), 40);
    EXPECT_EQ(band->height(), 20);
    // The position is the centre, so the band covers x 10 to 50 and y 10 to 30.
    band->setPosition(30, 20);
    auto sprite = Sprite::create(&scene(), sheet, {{.name = "table", .frames = {3, 1, 1}}});
    ASSERT_TRUE(sprite);
    sprite->setPosition(70, 70);

    auto frame = draw();
    EXPECT_COLOR(frame, 15, 20, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 45, 20, 0, 1, 0, 1);
    EXPECT_COLOR(frame, 30, 35, 0, 0, 0, 0);  // the band is 20 high
    EXPECT_COLOR(frame, 70, 70, 0, 0, 1, 1);
    // The number counts along the sprite's own list {3, 1, 1}, not the sheet: entry 2 is sheet
    // frame 1, white.
    sprite->setFrame(2);
    frame = draw();
    EXPECT_COLOR(frame, 70, 70, 1, 1, 1, 1);
    EXPECT_FALSE(ImageSheet::create("cache/download.png", BaseDir::Temporary, std::vector<SheetFrame>{}));
}

}  // namespace
