/*
 * Checks pictures from their raw header bytes up to what is drawn with them: size reading, image
 * creation, sheets, sprites, masks, effects, blend modes and tint. Test files are either copied
 * from the fixtures folder or assembled byte by byte, then written through files() into a base
 * folder from which the objects load them. Creation reports a bad picture with a null result, and
 * setters report a bad name with false, so the tests check both that result and that the earlier
 * state is untouched. Sprite timing is driven by advancing the runtime by hand.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayExtras.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/ImageHeader.h"
#include "engine/display/ImageSheet.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/render/PictureIo.h"
#include "tests/support/AppTest.h"

using namespace engine;

namespace {

// A baseline JPEG's leading segments: SOI, an APP1 block to skip, then SOF0
// with height 37 and width 51.
std::string jpegHeader() {
    std::string b = "\xFF\xD8";
    b += "\xFF\xE1";
    // The segment length 0x0012 = 18 counts its own two bytes, so 16 bytes of filler follow. The
    // explicit length 2 is needed because the literal begins with a zero byte, which would
    // otherwise end the string.
    b += std::string("\x00\x12", 2) + std::string(16, 'x');
    // After the marker come the length 0x0011, the precision 8, the height 0x0025 = 37, the width
    // 0x0033 = 51 and the component count 3. Height precedes width, so swapping them would show in
    // the expected 51 x 37.
    b += std::string("\xFF\xC0\x00\x11\x08\x00\x25\x00\x33\x03", 10) + std::string(15, '\x01');
    return b;
}

class ImageTest : public AppTest {
protected:
    // An assertion returns from the function it stands in, so a failed write marks the test as
    // failed but does not stop the caller.
    void put(const std::string& name, const std::string& bytes, BaseDir base) {
        ASSERT_TRUE(files().write(name, bytes, base));
    }
    // Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty
    // string, not an error.
    static std::string fixture(const std::string& name) {
        std::ifstream in(fixturesDir() / "images" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// One header and the size expected from it; nullopt means that no size can be read.
struct HeaderCase {
    const char* label;
    std::string bytes;
    std::optional<Size> size;
};

class ImageHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaderTest, ReadsTheSizeWithoutDecoding) {
    auto size = imageSizeFromHeader(GetParam().bytes);
    // Both sides must agree on having a size before the lines below dereference the expected one.
    ASSERT_EQ(size.has_value(), GetParam().size.has_value());
    if (size) {
        EXPECT_EQ(size->width, GetParam().size->width);
        EXPECT_EQ(size->height, GetParam().size->height);
    }
}

// The labels become part of the test names, so they have to be unique and made of letters, digits
// or underscores. The cut JPEG keeps 24 bytes: 2 for the start, 20 for the skipped segment and 2
// for the frame marker, ending before the size. The cut PNG keeps 18, which ends two bytes into
// the width.
INSTANTIATE_TEST_SUITE_P(
    Formats, ImageHeaderTest,
    ::testing::Values(
        HeaderCase{"jpeg", jpegHeader(), Size{51, 37}},
        HeaderCase{"jpegCutBeforeFrame", jpegHeader().substr(0, 24), std::nullopt},
        HeaderCase{"pngCut", std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00", 18), std::nullopt},
        HeaderCase{"gif", "GIF89a\x01\x00\x01\x00", std::nullopt},
        HeaderCase{"empty", "", std::nullopt}),
    [](const auto& tested) { return std::string(tested.param.label); });

TEST_F(ImageTest, NaturalSizeFromEachFolderAndSoftFailure) {
    put("packs/a.png", fixture("red-3x2.png"), BaseDir::Temporary);
    put("b.jpg", jpegHeader(), BaseDir::Documents);
    put("broken.png", "not a picture", BaseDir::Temporary);
    auto g = Group::create();

    auto png = Image::create(g.get(), "packs/a.png", BaseDir::Temporary);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->naturalWidth(), 3);
    // Without a requested size the image takes the natural one, here 3 x 2.
    EXPECT_EQ(png->height(), 2);
    // This file has no pixel data after its frame header, yet creation succeeds, so the size comes
    // from the header without decoding. The requested 102 x 74 is double the natural size and
    // leaves naturalWidth at 51.
    auto jpg = Image::create(g.get(), "b.jpg", BaseDir::Documents, 102, 74);
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->naturalWidth(), 51);
    EXPECT_EQ(jpg->width(), 102);
    EXPECT_EQ(g->numChildren(), 2u);

    EXPECT_FALSE(Image::create(g.get(), "missing.png", BaseDir::Temporary));
    EXPECT_FALSE(Image::create(g.get(), "broken.png", BaseDir::Temporary));
    EXPECT_FALSE(Image::create(g.get(), "../outside.png", BaseDir::Temporary));
    // The three failed calls were given the group as parent, so the unchanged count shows that no
    // half-made child was left in it.
    EXPECT_EQ(g->numChildren(), 2u);
}

// A PNG of the given declared size: signature, IHDR, one small IDAT, IEND.
// The checksums are not checked before decoding, so zeros do.
std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    // Big-endian, as PNG stores its numbers: 4097 = 0x1001 becomes the bytes 00 00 10 01.
    auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    // The length covers the data alone, not the type or the four checksum bytes.
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be(static_cast<std::uint32_t>(data.size())) + type + data + std::string(4, '\0');
    };
    // Width and height take 8 bytes and the five here complete the 13 of an IHDR: depth, colour
    // type, compression, filter and interlace.
    std::string header = be(width) + be(height) + std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", std::string(64, 'x')) +
           chunk("IEND", "");
}

// A 560 KB file declaring 12000x12000 pixels took a frame 4.7 s and 1.7 GB.
TEST_F(ImageTest, PicturesBeyondThePixelBudgetOrCutShortAreMissing) {
    struct Row {
        const char* name;
        std::string bytes;
        bool usable;
    };
    const std::string good = fixture("red-3x2.png");
    // 4096 passes and 4097 x 1 fails, so the limit holds for a single side and not just for the
    // product. The row limit.png is usable although its data is filler, since creation does not
    // decode. Cutting 20 bytes takes the 12-byte IEND and 8 bytes before it. The first 33 bytes
    // are the signature (8) and the IHDR chunk (25), so noData.png has no IDAT at all.
    const std::vector<Row> rows = {
        {"bomb.png", pngDeclaring(12000, 12000), false},
        {"wide.png", pngDeclaring(4097, 1), false},
        {"tall.png", pngDeclaring(1, 4097), false},
        {"limit.png", pngDeclaring(4096, 4096), true},
        {"cut.png", good.substr(0, good.size() - 20), false},
        {"noData.png", good.substr(0, 33) + std::string("\0\0\0\0IEND\0\0\0\0", 12), false},
        {"good.png", good, true},
    };
    for (const auto& r : rows) {
        put(r.name, r.bytes, BaseDir::Temporary);
        EXPECT_EQ(Image::create(nullptr, r.name, BaseDir::Temporary) != nullptr, r.usable) << r.name;
    }
    // The decoder refuses the bomb from its header, before taking pixel memory.
    EXPECT_FALSE(decodePicture(pngDeclaring(12000, 12000)));
    // The counterpart to the refusal above: the decoder does accept an ordinary picture.
    EXPECT_TRUE(decodePicture(good));
}

TEST_F(ImageTest, ATextWithAFontSizeBelowOneHasTheDefaultSize) {
    // NaN is in the list because every ordering comparison with it is false, so a plain "size < 1"
    // would let it through. Creation and the setter are both checked, as either can bring in the
    // value.
    for (double size : {0.0, -3.0, std::nan("")}) {
        auto text = Text::create(nullptr, {.text = "a", .fontSize = size});
        EXPECT_EQ(text->style().fontSize, TextStyle{}.fontSize) << size;
        text->setFontSize(size);
        EXPECT_EQ(text->style().fontSize, TextStyle{}.fontSize) << size;
    }
}

TEST_F(ImageTest, SheetFramesWithFractionalSizes) {
    put("s.png", fixture("sheet-8x2.png"), BaseDir::Temporary);
    // A sheet drawn at 1/4 of the content size it stands for.
    auto sheet = ImageSheet::create("s.png", BaseDir::Temporary,
                                    SheetGrid{.frameWidth = 10.75, .frameHeight = 4, .numFrames = 5,
                                              .sheetContentSize = Size{32, 8}});
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frameCount(), 5);
    // Frames are numbered from 1, left to right and then down. 32 / 10.75 is 2.97, so two whole
    // columns fit: frame 2 starts at x 10.75 and frame 3 opens the second row at y 4.
    EXPECT_DOUBLE_EQ(sheet->frame(2)->x, 10.75);
    EXPECT_DOUBLE_EQ(sheet->frame(3)->x, 0);  // two columns fit: 32 / 10.75
    EXPECT_DOUBLE_EQ(sheet->frame(3)->y, 4);
    // One past the last frame and one before the first: both give null instead of a neighbouring
    // frame.
    EXPECT_EQ(sheet->frame(6), nullptr);
    EXPECT_EQ(sheet->frame(0), nullptr);
    auto img = Image::create(nullptr, sheet, 3);
    ASSERT_TRUE(img);
    // An image made from a sheet takes the frame's size in content units, fraction included.
    EXPECT_DOUBLE_EQ(img->width(), 10.75);
    EXPECT_FALSE(Image::create(nullptr, sheet, 9));
}

TEST_F(ImageTest, SpritePlaysFrameListsOnceAndReportsTheEnd) {
    put("s.png", fixture("sheet-8x2.png"), BaseDir::Temporary);
    auto sheet = ImageSheet::create("s.png", BaseDir::Temporary, SheetGrid{.frameWidth = 2, .frameHeight = 2, .numFrames = 4});
    ASSERT_TRUE(sheet);
    auto sprite = Sprite::create(nullptr, sheet,
                                 {{.name = "idle", .start = 1, .count = 4, .timeMs = 400},
                                  {.name = "wobble", .frames = {1, 2, 3, 2}, .timeMs = 400, .loopCount = 1}});
    ASSERT_TRUE(sprite);
    std::vector<int> seen;
    int ended = 0;
    sprite->addSpriteListener([&](const SpriteEvent& e) {
        if (e.phase == SpritePhase::Ended) ++ended;
    });
    ASSERT_TRUE(sprite->setSequence("wobble"));
    sprite->play();
    // 400 ms over four entries is 100 ms for each. The frame is read before time advances, so the
    // samples fall at 0, 100, 200 and 300 ms.
    for (int i = 0; i < 4; ++i) {
        seen.push_back(sprite->sheetFrame());
        runtime().advance(100);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2}));
    // The single loop was over after 400 ms; the extra time shows that the end is reported once
    // and not repeated.
    runtime().advance(200);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(sprite->isPlaying());
    // This counts the position within the sequence, not the sheet: position 4 of "wobble" shows
    // sheet frame 2.
    EXPECT_EQ(sprite->frame(), 4);  // stays on the last frame

    // Twice as fast, looping.
    sprite->setSequence("idle");
    sprite->setTimeScale(2);
    sprite->play();
    // 250 ms at double speed is 500 ms; less one round of 400 that leaves 100 ms, the start of the
    // second 100 ms frame.
    runtime().advance(250);
    EXPECT_EQ(sprite->frame(), 2);  // 500 ms of sequence time: wrapped once
    EXPECT_FALSE(sprite->setSequence("nope"));
}

TEST_F(ImageTest, MasksEffectsBlendAndTintReadBack) {
    put("m.png", fixture("red-3x2.png"), BaseDir::Temporary);
    auto r = Rect::create(nullptr, 0, 0, 10, 10);
    // A mask that cannot be loaded leaves the object without one, and the mask properties then
    // have no value.
    EXPECT_FALSE(setMask(*r, "none.png", BaseDir::Temporary));
    EXPECT_EQ(mask(*r), nullptr);
    EXPECT_FALSE(r->property(Prop::MaskX));
    ASSERT_TRUE(setMask(*r, "m.png", BaseDir::Temporary));
    // A negative scale mirrors the mask and must read back with its sign; the natural width stays
    // that of the file.
    setMaskScale(*r, -0.5, 0.5);
    EXPECT_DOUBLE_EQ(mask(*r)->scaleX, -0.5);
    EXPECT_DOUBLE_EQ(mask(*r)->naturalWidth, 3);
    removeMask(*r);
    EXPECT_EQ(mask(*r), nullptr);

    EXPECT_FALSE(setFillEffect(*r, "sparkles"));
    EXPECT_EQ(fillEffect(*r), nullptr);
    ASSERT_TRUE(setFillEffect(*r, "desaturate"));
    EXPECT_TRUE(setEffectParam(*r, "intensity", -0.75));
    // Parameters belong to the chosen effect, so a name that "desaturate" does not have is
    // refused.
    EXPECT_FALSE(setEffectParam(*r, "sigma", 1));
    EXPECT_EQ(effectParam(*r, "intensity"), -0.75);

    // "bloom" is drawn with the Screen mode, but the name is stored as given, so reading it back
    // returns the alias.
    EXPECT_TRUE(setBlendMode(*r, "bloom"));
    EXPECT_EQ(blendMode(*r), BlendMode::Screen);
    EXPECT_EQ(blendModeName(*r), "bloom");
    // An unknown name changes nothing, so the earlier mode survives.
    EXPECT_FALSE(setBlendMode(*r, "sourceOver"));
    EXPECT_EQ(blendModeName(*r), "bloom");

    setTint(*r, Color{1, 0.5, 0, 0.8});
    EXPECT_EQ(tint(*r)->g, 0.5);
}

}  // namespace
