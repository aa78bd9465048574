/*
 * Draws pictures, sheet frames, paints and snapshots and samples single pixels, with counters for
 * decodes, scales, failures and bakes to show how much work was done. A typical test writes a file
 * into the temporary folder, creates an object from it, draws the stage and reads colours back.
 * Pictures from makeQuadrants are red at the top left, green at the top right, blue at the bottom
 * left and white at the bottom right, so a sampled colour tells which part landed there. Objects
 * are placed by their centre.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureIo.h"
#include "engine/render/Snapshot.h"
#include "engine/widgets/ScrollView.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using engine::widgets::ScrollView;

TEST_F(RenderTest, PicturesShownAtHalfSizeAreScaledOnceAndThenCopied) {
    makeQuadrants("pics/quad.png", 80, 80);
    auto image = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary, 40, 40);
    ASSERT_TRUE(image);
    // Covers 30 to 70 both ways, so 40 and 60 fall in the middle of the quadrants and x = 25 lies
    // outside.
    image->setPosition(50, 50);

    Renderer renderer(Viewport::pixels(100, 100));
    renderer.render(*stage().root());
    auto frame = renderer.frame();
    EXPECT_COLOR(frame, 40, 40, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 60, 40, 0, 1, 0, 1);
    EXPECT_COLOR(frame, 40, 60, 0, 0, 1, 1);
    EXPECT_COLOR(frame, 60, 60, 1, 1, 1, 1);
    EXPECT_COLOR(frame, 25, 50, 0, 0, 0, 1);  // the background outside it

    // A reference, so the checks after later frames read the running totals without fetching them
    // again.
    const auto& stats = pictureCache().stats();
    EXPECT_EQ(stats.decodes, 1u);
    EXPECT_EQ(stats.scales, 1u);
    image->setX(51);  // moved, same size: the same copy again
    auto other = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary, 40, 40);
    // Covers 80 to 120, so only its red quadrant is inside the 100 x 100 frame.
    other->setPosition(100, 100);  // another object of the file, at that size: found in the cache
    renderer.render(*stage().root());
    EXPECT_EQ(stats.decodes, 1u);
    EXPECT_EQ(stats.scales, 1u);
    // The single hit belongs to the second object; the moved one reuses the copy it already has
    // and adds none.
    EXPECT_EQ(stats.scaledHits, 1u);
    EXPECT_COLOR(renderer.frame(), 41, 40, 1, 0, 0, 1);
    EXPECT_COLOR(renderer.frame(), 90, 90, 1, 0, 0, 1);
    // Now 20 x 40, which matches no scaled copy so far, but the decoded picture still serves.
    other->setWidth(20);  // a new size: scaled once more
    renderer.render(*stage().root());
    EXPECT_EQ(stats.scales, 2u);
}

TEST_F(RenderTest, PicturesMirrorTurnAndTint) {
    makeQuadrants("pics/quad.png", 40, 40);
    auto mirrored = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary);
    mirrored->setPosition(25, 25);
    // Mirrors about its own centre, so the picture still covers 5 to 45 and only the sides swap.
    mirrored->setXScale(-1);
    auto turned = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary);
    turned->setPosition(75, 25);
    turned->setRotation(90);  // the red top-left quadrant goes to the top right
    auto tinted = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary);
    tinted->setPosition(25, 75);
    // The tint multiplies each channel: red 1 x 0.5 gives 0.5, and white turns to mid grey.
    setTint(*tinted, {0.5, 0.5, 0.5, 1});

    auto frame = draw();
    EXPECT_COLOR(frame, 15, 15, 0, 1, 0, 1);  // green now on the left
    EXPECT_COLOR(frame, 35, 15, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 85, 15, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 65, 15, 0, 0, 1, 1);
    EXPECT_COLOR(frame, 15, 65, 0.5, 0, 0, 1);
    EXPECT_COLOR(frame, 35, 85, 0.5, 0.5, 0.5, 1);

    // Flattened to nothing across a pixel edge (waiting to grow in), a
    // picture draws no one-pixel line there.
    auto flat = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary);
    flat->setPosition(75, 75.5);
    // 40 x 0.0001 leaves a height of 0.004 pixels.
    flat->setYScale(0.0001);
    frame = draw();
    EXPECT_COLOR(frame, 70, 75, 0, 0, 0, 0);
}

TEST_F(RenderTest, SheetFramesAndSpritesShowTheirPartOfThePicture) {
    makeQuadrants("pics/sheet.png", 40, 40);  // four frames of 20 x 20
    auto sheet = ImageSheet::create("pics/sheet.png", BaseDir::Temporary, SheetGrid{20, 20, 4, {}});
    ASSERT_TRUE(sheet);
    // Frames count from 1, row by row: 1 red, 2 green, 3 blue, 4 white.
    auto frame4 = Image::create(&scene(), sheet, 4);
    frame4->setPosition(25, 25);
    auto sprite = Sprite::create(&scene(), sheet, {SpriteSequence{"all", 1, 4}});
    ASSERT_TRUE(sprite);
    // A frame is 20 square, so the sprite covers 65 to 85 and y = 60 is just above it. Had the
    // whole sheet been drawn, that pixel would be coloured.
    sprite->setPosition(75, 75);
    sprite->setFrame(2);

    auto frame = draw();
    EXPECT_COLOR(frame, 25, 25, 1, 1, 1, 1);
    EXPECT_COLOR(frame, 75, 75, 0, 1, 0, 1);
    EXPECT_COLOR(frame, 75, 60, 0, 0, 0, 0);  // nothing of the neighbouring frames
}

TEST_F(RenderTest, ImagePaintFillsAShape) {
    makeQuadrants("pics/quad.png", 20, 20);
    auto circle = Circle::create(&scene(), 50, 50, 40);
    auto paint = imagePaint("pics/quad.png", BaseDir::Temporary);
    ASSERT_TRUE(paint);
    // The 20 pixel picture is stretched over the circle's box, 10 to 90, so its quadrants meet at
    // 50,50. The point 13,13 is inside that box but about 52 from the centre, beyond the radius of
    // 40, and stays clear.
    circle->setFill(*paint);
    auto frame = draw();
    EXPECT_COLOR(frame, 35, 35, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 65, 65, 1, 1, 1, 1);
    EXPECT_COLOR(frame, 13, 13, 0, 0, 0, 0);
}

TEST_F(RenderTest, DamagedPicturesDrawNothingAndAreReportedOnce) {
    // Whole chunks whose image data is garbage: the size reads, decoding fails.
    // (A file cut short is missing already at creation.)
    makeQuadrants("pics/quad.png", 20, 20);
    auto bytes = *files().read("pics/quad.png", BaseDir::Temporary);
    // The 40 bytes kept include the PNG signature and the header chunk with the size, and creation
    // still fails.
    ASSERT_TRUE(files().write("pics/cut.png", bytes.substr(0, 40) + std::string(100, '\0'), BaseDir::Temporary));
    EXPECT_FALSE(Image::create(&scene(), "pics/cut.png", BaseDir::Temporary));
    const auto data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    // A PNG chunk stores its length as four big-endian bytes right before the type. Only the lower
    // two are read, enough for data under 65536 bytes: 0x01 and 0x2C give 300. The casts keep
    // bytes above 127 from turning negative.
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[data - 2]) << 8 |
                                                 static_cast<unsigned char>(bytes[data - 1]));
    // Replaced by the same number of bytes, so the chunks after it stay where they were and only
    // the data is bad.
    bytes.replace(data + 4, length, std::string(length, 'x'));
    ASSERT_TRUE(files().write("pics/broken.png", bytes, BaseDir::Temporary));
    auto image = Image::create(&scene(), "pics/broken.png", BaseDir::Temporary);
    ASSERT_TRUE(image);
    int warnings = 0;
    // Adds 1 for a warning and 0 for other levels. The sink refers to a local variable, so the
    // previous one must be put back before the test ends.
    auto previous = log::setSink([&](log::Level level, std::string_view) { warnings += level == log::Level::Warn; });
    draw();
    // The second frame must neither try to decode again nor warn again.
    draw();
    log::setSink(previous);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(pictureCache().stats().failures, 1u);
}

TEST_F(RenderTest, AFileReplacedOnDiskIsDecodedAgain) {
    makeQuadrants("pics/quad.png", 20, 20);
    auto image = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary);
    image->setPosition(50, 50);
    // Puts the red version into the cache before the file changes.
    EXPECT_COLOR(draw(), 45, 45, 1, 0, 0, 1);
    makePng("pics/quad.png", 20, 20, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_paint(cr);
    });
    // Steps the runtime on between the rewrite and the next draw, so the test asks for the new
    // picture after that time, not on the very next frame.
    runtime().advance(1500);
    EXPECT_COLOR(draw(), 45, 45, 0, 0, 1, 1);
}

TEST_F(RenderTest, PicturesAreWrittenAsPngAndJpegIntoTheTemporaryFolder) {
    auto rect = Rect::create(&scene(), 50, 50, 100, 100);
    rect->setFillColor(1, 0.5, 0);
    auto frame = draw();
    // The ending of the name picks the format. The test does not create the "shots" folder itself.
    for (const char* name : {"__capture.jpg", "shots/frame.png"}) {
        auto path = savePicture(*frame, name);
        ASSERT_TRUE(path) << name;
        EXPECT_EQ(*path, files().folder(BaseDir::Temporary) / name);
        auto back = pictureCache().decoded(*path);
        ASSERT_TRUE(back) << name;
        EXPECT_EQ(back->width(), 100);
        // JPEG is lossy, hence the wider tolerance; the rectangle fills the frame, so no edge is
        // near the sampled pixel.
        EXPECT_TRUE(colorNear(back->pixel(50, 50), {1, 0.5, 0, 1}, 0.03)) << name;
    }
    // An unsupported ending and a path that leaves the temporary folder both give an empty result.
    EXPECT_FALSE(savePicture(*frame, "frame.gif"));
    EXPECT_FALSE(savePicture(*frame, "../outside.png"));
}

TEST_F(RenderTest, SnapshotsShowTheirGroupAndTakeLaterAdditions) {
    auto group = Group::create(&scene());
    group->setPosition(50, 50);
    auto left = Rect::create(group.get(), -10, 0, 20, 20);
    left->setFillColor(1, 0, 0);
    // Capturing moves the group itself into the snapshot instead of copying it, and the picture
    // stays in place: the rectangle is centred at 50 - 10 = 40 and covers 30 to 50.
    auto snapshot = Snapshot::capture(group);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(group->parent(), snapshot->group().get());
    EXPECT_NEAR(snapshot->width(), 20, 0.01);

    auto frame = draw();
    EXPECT_COLOR(frame, 45, 50, 1, 0, 0, 1);
    EXPECT_EQ(snapshot->bakeCount(), 1u);
    draw();
    EXPECT_EQ(snapshot->bakeCount(), 1u) << "unchanged: not made again";

    // A caller adds a text-like child into the snapshot's group later.
    auto later = Rect::create(snapshot->group().get(), -5, 0, 10, 10);
    later->setFillColor(0, 1, 0);
    setFillEffect(*snapshot, "grayscale");
    frame = draw();
    EXPECT_EQ(snapshot->bakeCount(), 2u);
    double g = 0.2125;  // red through grayscale
    EXPECT_COLOR(frame, 45, 50, g, g, g, 1);
    // Green weighs 0.7154 in the greyscale sum, so it comes out much lighter than red.
    EXPECT_COLOR(frame, 35, 50, 0.7154, 0.7154, 0.7154, 1);
    EXPECT_COLOR(frame, 55, 50, 0, 0, 0, 0);  // nothing beyond the box

    // A snapshot of a snapshot bakes the look of the first one.
    auto again = Snapshot::capture(snapshot);
    ASSERT_TRUE(again);
    // A half turn about the centre at x = 40 swaps the samples at 35 and 45.
    again->setRotation(180);
    frame = draw();
    EXPECT_COLOR(frame, 35, 50, g, g, g, 1);
    EXPECT_COLOR(frame, 45, 50, 0.7154, 0.7154, 0.7154, 1);
}

TEST_F(RenderTest, RenderToPictureCapturesAnObjectAsItStands) {
    auto group = Group::create(&scene());
    group->setPosition(30, 30);
    group->setScale(2, 2);
    auto rect = Rect::create(group.get(), 0, 0, 10, 10);
    rect->setFillColor(0, 0, 1);
    Bounds box;
    auto picture = renderToPicture(*rect, 1, &box);
    ASSERT_TRUE(picture);
    // The box is in stage units, after the group's scale: 10 x 2 + 2 = 22 wide, starting at 30 -
    // 10 - 1 = 19. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(box.width(), 22, 1.01);  // 20 units plus a pixel of room each side
    EXPECT_COLOR(picture, picture->width() / 2, picture->height() / 2, 0, 0, 1, 1);
    EXPECT_NEAR(box.xMin, 19, 1.01);
}

// A picture copied one to one, then one with clear parts drawn by cairo over
// it: the clear parts leave the first as it is, also in a fresh picture.
TEST_F(RenderTest, ClearPartsOfAPictureOverACopiedOneShowWhatIsBeneath) {
    makePng("pics/floor.png", 100, 100, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_paint(cr);
    });
    // Clear but for a red square in its middle, shown at a quarter of its pixels.
    makePng("pics/badge.png", 80, 80, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, 20, 20, 40, 40);
        cairo_fill(cr);
    });
    struct Case {
        const char* name;
        bool inScrollView;  // drawn under the view's clip
        double rotation;    // a turned picture is sampled, never copied
    };
    // The two cases reach the same expected pixels by different routes, and the badge looks the
    // same turned by 90 degrees because its square is centred.
    for (const Case& c : {Case{"in a scroll view", true, 0}, Case{"turned", false, 90}}) {
        auto group = Group::create(&scene());
        auto floor = Image::create(group.get(), "pics/floor.png", BaseDir::Temporary);
        floor->setPosition(50, 50);
        std::shared_ptr<ScrollView> view;
        Group* parent = group.get();
        if (c.inScrollView) {
            view = ScrollView::create(group.get(), {.left = 0, .top = 0, .width = 100, .height = 100,
                                                    .horizontalLocked = true});
            parent = view->content().get();
        }
        auto badge = Image::create(parent, "pics/badge.png", BaseDir::Temporary, 40, 40);
        // 40 units at half scale cover 40 to 60, and the red square in the middle covers 45 to 55.
        // So 50 is red, 42 is in the clear margin and 20 shows just the floor.
        badge->setScale(0.5, 0.5);
        badge->setRotation(c.rotation);
        badge->setPosition(50, 50);

        Bounds box;
        auto picture = renderToPicture(*group, 1, &box);
        ASSERT_TRUE(picture) << c.name;
        // The picture starts at the box's corner, not at 0,0: with a corner at -1, stage x = 50 is
        // column 51.
        auto at = [&](double x, double y) {
            return picture->pixel(static_cast<int>(x - box.xMin), static_cast<int>(y - box.yMin));
        };
        EXPECT_TRUE(colorNear(at(50, 50), {1, 0, 0, 1})) << c.name;
        EXPECT_TRUE(colorNear(at(42, 42), {0, 0, 1, 1})) << c.name << ": the clear corner of the badge";
        EXPECT_TRUE(colorNear(at(20, 20), {0, 0, 1, 1})) << c.name;
        // Taken off the stage so that the next case starts without this one's objects.
        group->removeSelf();
    }
}
