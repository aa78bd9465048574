/*
 * Opens an image cropper over a four-coloured photo and checks the crop rectangle, the written
 * JPEG, the screen drawing and the callbacks. Input goes either straight to the cropper's methods
 * or through simulated touches, with a listening rectangle underneath to notice any touch that
 * leaks through. Confirming writes a file to the temporary folder and hands over a new image,
 * while cancelling or a failed write reports a cancel. The coloured quadrants make it visible
 * which part of the photo was taken.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/input/TouchTestHelpers.h"
#include "engine/platform/photos/ImageCropper.h"
#include "engine/render/PictureCache.h"
#include "engine/scene/DisplayMetrics.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::platform;

namespace {

class ImageCropperTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A fixed content size of 300 x 200 makes the expected positions plain numbers. It is set
        // before any display object is created.
        DisplayMetrics m;
        m.contentWidth = m.actualContentWidth = 300;
        m.contentHeight = m.actualContentHeight = 200;
        setDisplayMetrics(m);
        // A 200 x 100 photo: red, green / blue, white.
        makeQuadrants("photo.png", 200, 100);
        photo = Image::create(nullptr, "photo.png", BaseDir::Temporary);
        // Whatever lies below the cropper.
        under = Rect::create(stage().sceneLayer().get(), 150, 100, 300, 200);
        // The comma expression counts the touch and then returns true, marking it as handled.
        under->addTouchListener([this](const TouchEvent&) { return ++belowHeard, true; });
        under->addTapListener([this](const TapEvent&) { return ++belowHeard, true; });
    }

    // The callbacks write into the fixture, so tests can tell a crop (cropped is set) from a
    // cancel (the counter rises). The defaults give a 100-unit frame written out as 64 pixels.
    std::shared_ptr<ImageCropper> openCropper(CropperOptions options = {.outputPixels = 64, .frameSize = 100}) {
        return ImageCropper::open(
            photo, options, [this](const std::shared_ptr<Image>& img) { cropped = img; }, [this] { ++cancelled; });
    }

    // The written JPEG, decoded.
    std::shared_ptr<Picture> capture() {
        auto path = files().pathFor("__capture.jpg", BaseDir::Temporary);
        // Gives null when the file has no path, which the tests assert on before reading pixels.
        return path ? pictureCache().decoded(*path) : nullptr;
    }

    std::shared_ptr<Image> photo, cropped;
    std::shared_ptr<Rect> under;
    int belowHeard = 0, cancelled = 0;
};

TEST_F(ImageCropperTest, ThePhotoCoversTheFrameAndPansOnlyAsFarAsItReaches) {
    auto cropper = openCropper();
    ASSERT_TRUE(cropper);
    // A 100-unit frame over a 200 x 100 photo: the middle at first.
    Bounds crop = cropper->cropRect();
    // The photo's height of 100 just fills the frame, so it is shown unscaled with 100 units to
    // spare sideways. Centred, the crop runs from 50 to 150.
    EXPECT_DOUBLE_EQ(crop.xMin, 50);
    EXPECT_DOUBLE_EQ(crop.xMax, 150);
    EXPECT_DOUBLE_EQ(crop.yMin, 0);
    EXPECT_DOUBLE_EQ(crop.yMax, 100);
    // Moving the photo right uncovers its left side, so the crop falls from 50 and is held at 0.
    // The vertical 40 has no effect, as the photo is exactly as high as the frame.
    cropper->panBy(500, 40);  // as far right as it goes; no room up or down
    crop = cropper->cropRect();
    EXPECT_DOUBLE_EQ(crop.xMin, 0);
    EXPECT_DOUBLE_EQ(crop.yMin, 0);

    ASSERT_TRUE(cropper->confirm());
    EXPECT_FALSE(cropper->isOpen());
    EXPECT_EQ(cropper->view(), nullptr);
    EXPECT_EQ(stage().topLayer()->numChildren(), 0u);
    ASSERT_TRUE(cropped);
    EXPECT_EQ(cropped->naturalWidth(), 64);
    EXPECT_EQ(cropped->path(), files().folder(BaseDir::Temporary) / "__capture.jpg");
    // The left half of the photo: red over blue.
    auto jpeg = capture();
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 64);
    // Output pixel 32 of 64 lies at photo x 50, in the middle of the left quadrants. Rows 12 and
    // 52 stay clear of the colour edge at row 32, where JPEG compression blurs, and the tolerance
    // takes up the remaining loss.
    EXPECT_TRUE(colorNear(jpeg->pixel(32, 12), {1, 0, 0, 1}, 0.05));
    EXPECT_TRUE(colorNear(jpeg->pixel(32, 52), {0, 0, 1, 1}, 0.05));
    EXPECT_FALSE(cropper->confirm()) << "closed";
    EXPECT_EQ(cancelled, 0);
}

TEST_F(ImageCropperTest, TheFingerDragsThePhotoAndTheButtonsAnswerWhileNothingBelowHears) {
    auto cropper = openCropper();
    ASSERT_TRUE(cropper);
    Bounds frame = cropper->frameBounds();
    EXPECT_DOUBLE_EQ(frame.width(), 100);
    double cx = (frame.xMin + frame.xMax) / 2, cy = (frame.yMin + frame.yMax) / 2;
    // The drag goes far beyond the photo's reach, and the crop stops at 200 - 100 = 100. It runs
    // opposite to panBy above: finger to the left, crop to the right.
    input::drag({{cx, cy}, {cx - 30, cy}, {cx - 300, cy}});
    EXPECT_DOUBLE_EQ(cropper->cropRect().xMin, 100);  // the right half
    input::tap(*cropper->useButton());
    // Covers both the drag and the tap on the button.
    EXPECT_EQ(belowHeard, 0);
    EXPECT_FALSE(cropper->isOpen());
    ASSERT_TRUE(cropped);
    auto jpeg = capture();
    ASSERT_TRUE(jpeg);
    EXPECT_TRUE(colorNear(jpeg->pixel(32, 12), {0, 1, 0, 1}, 0.05));
    EXPECT_TRUE(colorNear(jpeg->pixel(32, 52), {1, 1, 1, 1}, 0.05));
}

TEST_F(ImageCropperTest, CancelWritesNothingAndTheCropperLivesWithoutItsHandle) {
    auto cropper = openCropper({.outputPixels = 64, .frameSize = 100, .cancelLabel = "Abbrechen"});
    ASSERT_TRUE(cropper);
    // Fetched while the handle still exists, because the tap comes after the handle has been let
    // go.
    auto cancel = cropper->cancelButton();
    // The button is a group whose second child is its label.
    auto label = std::dynamic_pointer_cast<Text>(std::dynamic_pointer_cast<Group>(cancel)->child(1));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Abbrechen");
    cropper.reset();  // the open view keeps itself
    ASSERT_EQ(stage().topLayer()->numChildren(), 1u);
    input::tap(*cancel);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(cropped);
    EXPECT_FALSE(files().exists("__capture.jpg", BaseDir::Temporary));
    EXPECT_EQ(stage().topLayer()->numChildren(), 0u);
    EXPECT_EQ(belowHeard, 0);
}

TEST_F(ImageCropperTest, TheFrameShowsThePhotoAndTheRestIsDimmed) {
    auto cropper = openCropper();
    ASSERT_TRUE(cropper);
    Bounds frame = cropper->frameBounds();
    auto picture = draw(300, 200);
    int y = static_cast<int>(frame.yMin + 20);
    // Inside the frame: the photo's red and green at full strength.
    EXPECT_COLOR(picture, static_cast<int>(frame.xMin + 10), y, 1, 0, 0, 1);
    EXPECT_COLOR(picture, static_cast<int>(frame.xMax - 10), y, 0, 1, 0, 1);
    // Beside it: the rest of the photo, dimmed.
    EXPECT_COLOR(picture, static_cast<int>(frame.xMin - 20), y, 0.4, 0, 0, 1);
}

TEST_F(ImageCropperTest, NoPhotoOrAnUnwritableNameOpensOrCropsNothing) {
    EXPECT_EQ(ImageCropper::open(nullptr, {}, {}), nullptr);
    // The name points out of the folder. Opening still works, and the refusal comes at confirm,
    // which then reports through the cancel callback.
    auto cropper = openCropper({.file = "../outside.jpg", .outputPixels = 64, .frameSize = 100});
    ASSERT_TRUE(cropper);
    EXPECT_FALSE(cropper->confirm());
    EXPECT_EQ(cancelled, 1) << "nothing was cropped";
    EXPECT_FALSE(cropped);
    // These bounds have no width, so there is nothing to write and the call returns false.
    EXPECT_FALSE(writeCroppedJpeg(*photo, Bounds{10, 10, 10, 20}, 8, 8, "x.jpg"));
}

}  // namespace
