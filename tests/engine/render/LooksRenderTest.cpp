// Looks drawn: text outlines and glows, particles, corner offsets, source-atop
// blending, effects on texts and snapshots, nested masks, gradient strokes and
// tinted picture fills.
#include <gtest/gtest.h>

#include <cairo.h>

#include "engine/core/Log.h"
#include "engine/display/CornerOffsets.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Snapshot.h"
#include "engine/transition/Transition.h"
#include "engine/core/Runtime.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// The bounds start inverted, left at 1048576 and right at -1, so the first inked column replaces
// both through min and max. Without ink they stay that way, which is why the tests that use left
// or right check the pixel count as well.
struct Ink {
    int pixels = 0;
    int left = 1 << 20, right = -1;
};

// Pixels with some alpha in the row band [y0, y1), and those of them where
// `without` shows nothing.
Ink inkBeyond(const Picture& with, const Picture* without, int y0, int y1) {
    // The two thresholds differ on purpose. A pixel counts as ink from alpha 0.1, but is left out
    // as soon as `without` has any alpha there at all. A soft edge pixel with alpha 0.05 in the
    // plain drawing therefore never counts as part of an outline or glow.
    Ink ink;
    // The rows aren't clamped to the picture, so the band has to fit its height. The callers pass
    // 0 to 100, the default height of draw().
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y).a < 0.1) continue;
            if (without && without->pixel(x, y).a > 0) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    return ink;
}

// Adds to the drawing fixture what looks need: text metrics installed before each test body, and
// small pictures written to the temporary folder for images, particles and masks to load by name.
class LooksTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        installTextMetrics();
    }

    std::string solidPng(const std::string& name, int w, int h, Color c) {
        return makePng(name, w, h, [c](cairo_t* cr) {
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            cairo_paint(cr);
        });
    }

    // A white disc on black, as a mask.
    std::string discMask() {
        // The circle's radius of 20 touches all four sides, and 6.2832 is just over two pi, so the
        // disc closes. The corners are opaque black, not clear: when a mask made of this hides
        // them, it goes by brightness and not by alpha.
        return makePng("masks/disc.png", 40, 40, [](cairo_t* cr) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, 20, 20, 20, 0, 6.2832);
            cairo_fill(cr);
        });
    }
};

}  // namespace

TEST_F(LooksTest, OutlineAndGlowDrawAroundTheFillWithinTheLooksMargin) {
    auto text = Text::create(&scene(), {.text = "I", .x = 50, .y = 50, .fontSize = 30});
    text->setFillColor(1, 0, 0);
    auto plain = draw();
    Ink fill = inkBeyond(*plain, nullptr, 0, 100);
    // The limits of the bare stem are the yardstick for the outline and the glow below, so the
    // test stops here if nothing was drawn.
    ASSERT_GT(fill.pixels, 20);

    TextOutline outline;
    outline.paint = TextPaint::solid({0, 0, 1, 1});
    outline.thicknessScale = 1.5;
    text->setOutline(outline);
    ASSERT_TRUE(text->look().outline);
    EXPECT_EQ(text->look().outline->paint, outline.paint);
    EXPECT_EQ(text->look().fill, TextPaint::solid({1, 0, 0, 1}));
    auto outlined = draw();
    Ink ring = inkBeyond(*outlined, plain.get(), 0, 100);
    EXPECT_GT(ring.pixels, 10);
    // The outline's pixels are blue, just beside the stem and no further
    // than the outline reaches.
    double width = outlineWidth(30, 1.5);
    // The ring may reach one outline width past the stem on either side, with two pixels of slack
    // for soft edges.
    EXPECT_GE(ring.left, fill.left - width - 2);
    EXPECT_LE(ring.right, fill.right + width + 2);
    Color beside = outlined->pixel(fill.right + 1, 50);
    EXPECT_GT(beside.b, 0.8);
    EXPECT_LT(beside.r, 0.2);

    TextGlow glow;
    glow.color = {0, 1, 0, 1};
    glow.sizeX = glow.sizeY = 10;
    glow.strength = 3;
    // The outline comes off first, so that whatever lies beyond the plain stem in the next frame
    // is the glow alone.
    text->setOutline(std::nullopt);
    text->setGlow(glow);
    auto glowing = draw();
    Ink halo = inkBeyond(*glowing, plain.get(), 0, 100);
    EXPECT_GT(halo.pixels, ring.pixels);
    // The halo may end at most 1.5 times its size past the stem, plus the slack: 15 + 2 = 17
    // columns.
    EXPECT_LE(halo.right, fill.right + 1.5 * 10 + 2);
    Color near = glowing->pixel(fill.right + 3, 50);
    // The halo is thin here, yet its green is expected near full: pixel() gives colour that isn't
    // multiplied by alpha, so the two are checked apart.
    EXPECT_GT(near.a, 0.1);
    EXPECT_GT(near.g, 0.8);
    EXPECT_LT(near.r, 0.2);

    // A gradient fill set through the look is the text's fill as well.
    TextLook look = text->look();
    // Only the fill of the copied look changes; the glow set above goes back in with it.
    look.fill = TextPaint::gradient({1, 0, 0, 1}, {0, 0, 1, 1}, GradientDirection::Left);
    text->setLook(look);
    EXPECT_EQ(text->fill(), (Paint{LinearGradient{{1, 0, 0, 1}, {0, 0, 1, 1}, GradientDirection::Left}}));
}

TEST_F(LooksTest, EffectsApplyToTextsAndBlurSpreadsThem) {
    auto text = Text::create(&scene(), {.text = "I", .x = 50, .y = 50, .fontSize = 30});
    text->setFillColor(1, 0, 0);
    auto plain = draw();
    Ink fill = inkBeyond(*plain, nullptr, 0, 100);
    ASSERT_TRUE(setFillEffect(*text, "grayscale"));
    auto gray = draw();
    Color c = gray->pixel((fill.left + fill.right) / 2, 50);
    // Pure red has a luminance of 0.2125 * 1, the red weight alone, and a grey pixel carries that
    // value in all channels.
    EXPECT_NEAR(c.r, 0.2125, 0.03);
    EXPECT_NEAR(c.g, c.r, 0.02);

    ASSERT_TRUE(setFillEffect(*text, "blurGaussian"));
    // Parameters belong to the effect in place, so they are set after the blur has been chosen.
    setEffectParam(*text, "horizontal.blurSize", 5);
    setEffectParam(*text, "horizontal.sigma", 20);
    auto blurred = draw();
    // Ink has to show up where the sharp text had no alpha at all, which a blur confined to the
    // glyph's own pixels would not give.
    EXPECT_GT(inkBeyond(*blurred, plain.get(), 0, 100).pixels, 0);
}

TEST_F(LooksTest, ParticlesShowWhereTheyAreInTheirParentsSpace) {
    // White, so that the tint below shows up as its own pure colour.
    solidPng("fx/spark.png", 10, 10, {1, 1, 1, 1});
    auto& ps = particles::particleSystem();
    particles::ParticleKind k;
    k.name = "spark";
    k.image = "fx/spark";  // found as fx/spark.png
    k.base = BaseDir::Temporary;
    k.width = k.height = 10;
    // A billion milliseconds is over eleven days, so the particle can't expire between the update
    // and the last check.
    k.lifetimeMs = 1e9;
    k.removeOffScreen = false;
    k.tint = Color{0, 0, 1, 1};
    k.alpha = 0.5;
    ps.defineKind(k);
    auto layer = Group::create(&scene());
    layer->setPosition(10, 0);  // the particles' space
    // The layer lies at x = 10 and the emitter at 40 inside it, so the particle is born at x = 50
    // in the scene.
    auto emitter = ps.createEmitter(layer.get(), {.name = "sparks", .x = 40, .y = 50, .angle = 45, .scale = 2});
    ASSERT_TRUE(ps.attachBurst("sparks", "spark", 1, 0, 100));
    ASSERT_TRUE(ps.start("sparks"));
    ps.update(16);
    // Checked before drawing, because the particle is born in the update, not in the draw.
    ASSERT_EQ(emitter->particles().size(), 1u);
    EXPECT_EQ(emitter->kind(), DisplayKind::Emitter);

    // Once born the particle stays put when its emitter moves.
    emitter->setPosition(0, 0);
    auto frame = draw();
    // Drawn 20 units wide (the emitter's scale at birth), tinted, half alpha.
    EXPECT_COLOR(frame, 50, 50, 0, 0, 1, 0.5);
    EXPECT_COLOR(frame, 58, 50, 0, 0, 1, 0.5);
    // The particle spans 50 - 10 to 50 + 10, so 63 is clear of it. Turned by the emitter's 45
    // degrees, the square would reach about x = 64 and cover this pixel, so the check also shows
    // that the angle doesn't turn the picture.
    EXPECT_COLOR(frame, 63, 50, 0, 0, 0, 0);
    EXPECT_COLOR(frame, 10, 0, 0, 0, 0, 0);  // nothing at the emitter itself

    Bounds box;
    // The box comes back in scene units and follows the particle, not the moved emitter: it must
    // take in about 40 to 60. In the layer's own units the particle would span 30 to 50 and fail
    // the second check.
    auto picture = renderToPicture(*emitter, 1, &box);
    ASSERT_TRUE(picture);
    EXPECT_LE(box.xMin, 41);
    EXPECT_GE(box.xMax, 59);
}

TEST_F(LooksTest, CornerOffsetsStretchThePictureOverTheMovedCorners) {
    makeQuadrants("pics/quad.png", 40, 40);  // red, green / blue, white
    auto image = Image::create(&scene(), "pics/quad.png", BaseDir::Temporary);
    image->setPosition(50, 50);  // box 30..70
    auto before = draw();
    EXPECT_COLOR(before, 85, 85, 0, 0, 0, 0);

    // The bottom right corner to (90, 90), the top right one to (110, 30).
    ASSERT_TRUE(image->setProperty(Prop::CornerX3, 20));
    ASSERT_TRUE(image->setProperty(Prop::CornerY3, 20));
    // The corners are numbered from the top left downwards and round: 2 is bottom left, 3 bottom
    // right, 4 top right. Here (70, 70) + (20, 20) gives (90, 90) and (70, 30) + (40, 0) gives
    // (110, 30), which lies beyond the frame of 100 pixels.
    ASSERT_TRUE(setCornerOffsets(*image, {.x3 = 20, .y3 = 20, .x4 = 40}));
    EXPECT_EQ(image->property(Prop::CornerX4), 40);
    EXPECT_EQ(cornerOffsets(*image).y3, 20);
    auto frame = draw();
    EXPECT_COLOR(frame, 86, 84, 1, 1, 1, 1);  // the moved corner's white
    EXPECT_COLOR(frame, 33, 33, 1, 0, 0, 1);  // the corner left in place
    // Outside the old box, which ended at x = 70, so only the stretched top right quadrant can
    // colour it.
    EXPECT_COLOR(frame, 95, 33, 0, 1, 0, 1);
    EXPECT_COLOR(frame, 33, 67, 0, 0, 1, 1);
    EXPECT_COLOR(frame, 20, 50, 0, 0, 0, 0);

    // Transitions move them; a shape has none.
    transition::Params p;
    p.timeMs = 100;
    // The offsets left out were never moved from zero, so isZero() holds for the whole set once
    // these three are back.
    p.more = {{Prop::CornerX3, 0}, {Prop::CornerY3, 0}, {Prop::CornerX4, 0}};
    transition::to(image, p);
    // Twice the transition's time, so it has surely ended.
    runtime().advance(200);
    EXPECT_TRUE(cornerOffsets(*image).isZero());
    auto rect = Rect::create(&scene(), 0, 0, 4, 4);
    EXPECT_FALSE(rect->property(Prop::CornerX1));
    EXPECT_FALSE(setCornerOffsets(*rect, {.x1 = 1}));
}

TEST_F(LooksTest, ASnapshotTakesCornerOffsetsTintAndEffects) {
    auto snapshot = Snapshot::create(&scene(), 40, 40);
    snapshot->setPosition(50, 50);
    // A snapshot's group has its origin in the middle, so a square of 40 at (0, 0) fills the
    // picture exactly.
    auto rect = Rect::create(snapshot->group().get(), 0, 0, 40, 40);
    rect->setFillColor(0.5, 0.5, 0.5);
    EXPECT_EQ(snapshot->kind(), DisplayKind::Snapshot);
    // The box is 30..70, and (30, 70) + (-20, 20) gives the corner named here.
    ASSERT_TRUE(setCornerOffsets(*snapshot, {.x2 = -20, .y2 = 20}));  // bottom left to (10, 90)
    auto frame = draw();
    EXPECT_COLOR(frame, 14, 86, 0.5, 0.5, 0.5, 1);
    setTint(*snapshot, {1, 0, 0, 1});
    frame = draw();
    // The tint multiplies each channel: 0.5 * 1 for red, 0.5 * 0 for the others.
    EXPECT_COLOR(frame, 50, 50, 0.5, 0, 0, 1);
    // Without the tint the effect starts from plain grey again: brightness adds its intensity, and
    // 0.5 + 10 is clipped to 1.
    clearTint(*snapshot);
    ASSERT_TRUE(setFillEffect(*snapshot, "brightness"));
    setEffectParam(*snapshot, "intensity", 10);
    frame = draw();
    EXPECT_COLOR(frame, 50, 50, 1, 1, 1, 1);
}

TEST_F(LooksTest, SourceAtopDrawsOnlyOntoWhatLiesBelow) {
    auto below = Rect::create(&scene(), 25, 50, 50, 100);  // the left half
    below->setFillColor(1, 0, 0);
    auto group = Group::create(&scene());
    auto over = Rect::create(group.get(), 50, 50, 100, 100);
    over->setFillColor(0, 1, 0);
    // On a group the mode applies to its picture as a whole: the green replaces the red on the
    // left and leaves the right half clear, because the result keeps the alpha of what lies below.
    ASSERT_TRUE(setBlendMode(*group, "srcAtop"));
    EXPECT_EQ(blendMode(*group), BlendMode::SourceAtop);
    EXPECT_EQ(blendModeName(*group), "srcAtop");
    solidPng("pics/blue.png", 20, 20, {0, 0, 1, 1});
    auto image = Image::create(&scene(), "pics/blue.png", BaseDir::Temporary);
    // The image covers x 40 to 60, so it straddles the border at 50. It goes by the enum where the
    // group went by name.
    image->setPosition(50, 20);  // over both halves
    setBlendMode(*image, BlendMode::SourceAtop);
    auto frame = draw();
    EXPECT_COLOR(frame, 20, 60, 0, 1, 0, 1);
    EXPECT_COLOR(frame, 80, 60, 0, 0, 0, 0);
    EXPECT_COLOR(frame, 45, 20, 0, 0, 1, 1);
    EXPECT_COLOR(frame, 55, 20, 0, 0, 0, 0);
}

TEST_F(LooksTest, AnUnknownEffectNameIsLoggedOnceAndIgnored) {
    auto rect = Rect::create(&scene(), 50, 50, 40, 40);
    rect->setFillColor(0.8, 0.4, 0.2);
    ASSERT_TRUE(setFillEffect(*rect, "grayscale"));
    int warnings = 0;
    // The sink refers to the local counter, so the previous one must be put back before the test
    // returns. Only warnings are counted; messages of other levels pass by.
    auto previous = log::setSink([&](log::Level level, std::string_view) { warnings += level == log::Level::Warn; });
    EXPECT_FALSE(setFillEffect(*rect, "filter.sparkle"));
    EXPECT_FALSE(setFillEffect(*rect, "filter.sparkle"));
    log::setSink(previous);
    EXPECT_EQ(warnings, 1);
    ASSERT_TRUE(fillEffect(*rect));
    // Neither failed call has disturbed the effect that was in place.
    EXPECT_EQ(fillEffect(*rect)->name, "grayscale");
}

TEST_F(LooksTest, NestedMasksMoveWithTheirGroupsAndCanBeRemoved) {
    discMask();
    auto outer = Group::create(&scene());
    outer->setPosition(50, 50);
    auto back = Rect::create(outer.get(), 0, 0, 100, 100);
    back->setFillColor(1, 0, 0);
    ASSERT_TRUE(setMask(*outer, "masks/disc.png", BaseDir::Temporary));
    setMaskScale(*outer, 2, 2);  // a disc of radius 40
    auto inner = Group::create(outer.get());
    auto front = Rect::create(inner.get(), 0, 0, 40, 40);
    front->setFillColor(0, 1, 0);
    ASSERT_TRUE(setMask(*inner, "masks/disc.png", BaseDir::Temporary));
    setMaskScale(*inner, 0.5, 0.5);  // radius 10 around the inner origin

    auto frame = draw();
    EXPECT_COLOR(frame, 50, 50, 0, 1, 0, 1);
    // 15 units from the centre: inside the green square, which reaches 20, but outside the inner
    // disc of radius 10.
    EXPECT_COLOR(frame, 65, 50, 1, 0, 0, 1);  // the inner mask hides its square's edge
    EXPECT_COLOR(frame, 5, 5, 0, 0, 0, 0);    // the outer mask's corner

    inner->setPosition(20, 0);  // its mask goes along
    frame = draw();
    EXPECT_COLOR(frame, 70, 50, 0, 1, 0, 1);
    EXPECT_COLOR(frame, 50, 50, 1, 0, 0, 1);
    inner->setPosition(35, 0);  // the part beyond the outer disc stays hidden
    frame = draw();
    // The inner disc is now centred on x = 85, so 93 lies within its radius of 10. But it is 43
    // from the outer centre, past the outer radius of 40, so both masks must apply to the inner
    // group.
    EXPECT_COLOR(frame, 93, 50, 0, 0, 0, 0);

    removeMask(*outer);
    removeMask(*inner);
    frame = draw();
    EXPECT_COLOR(frame, 5, 5, 1, 0, 0, 1);
    // 18 units above the inner centre (85, 50), which the small disc would hide, so green here
    // proves that the inner mask is gone too.
    EXPECT_COLOR(frame, 100 - 14, 50 - 18, 0, 1, 0, 1);  // the inner square's corner
}

TEST_F(LooksTest, GradientStrokesRunFromEndToEnd) {
    auto rect = Rect::create(&scene(), 50, 50, 80, 40);
    rect->setFill(std::monostate{});
    rect->setStroke(LinearGradient{{1, 0, 0, 1}, {0, 0, 1, 1}, GradientDirection::Right}, 6);
    auto frame = draw();
    // The gradient spans the rectangle's own box, 10..90, not the stroke's outer edges at 7 and
    // 93. Measured from 7, this pixel would already be about 0.04 off pure red, more than the
    // tolerance of 0.02.
    EXPECT_COLOR(frame, 10, 50, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 89, 50, 0, 0, 1, 1);
    EXPECT_COLOR(frame, 50, 50, 0, 0, 0, 0);
    Color top = frame->pixel(50, 30);
    EXPECT_NEAR(top.r, 0.5, 0.1);
    EXPECT_NEAR(top.b, 0.5, 0.1);
}

TEST_F(LooksTest, ATintColoursAPictureFillAndAFadedStrokeIsDrawnWhole) {
    solidPng("pics/white.png", 20, 20, {1, 1, 1, 1});
    auto paint = imagePaint("pics/white.png", BaseDir::Temporary);
    // Both rectangles below dereference the paint, so a failed load ends the test here.
    ASSERT_TRUE(paint);
    auto tinted = Rect::create(&scene(), 25, 50, 40, 40);
    tinted->setFill(*paint);
    setTint(*tinted, {1, 0.5, 0, 1});
    auto faded = Rect::create(&scene(), 75, 50, 30, 30);
    faded->setFill(*paint);
    faded->setStrokeColor(0, 0, 1);
    faded->setStrokeWidth(6);
    faded->setAlpha(0.5);
    auto frame = draw();
    EXPECT_COLOR(frame, 25, 50, 1, 0.5, 0, 1);
    EXPECT_COLOR(frame, 75, 50, 1, 1, 1, 0.5);
    // The rectangle's top edge is at y = 35 and the stroke covers 32 to 38, so at 33 it lies over
    // nothing and shows its bare half alpha.
    EXPECT_COLOR(frame, 75, 50 - 17, 0, 0, 1, 0.5);  // the stroke's outer half
    // Stroke and fill are faded one by one: the alpha is 0.5 + 0.5 * 0.5 = 0.75, and the white
    // below contributes 0.25 of it, a third, to red and green. Faded as one picture, the pixel
    // would be plain blue at 0.5.
    EXPECT_COLOR(frame, 75, 50 - 14, 1 / 3.0, 1 / 3.0, 1, 0.75);  // its inner half, over the fill
}

TEST_F(LooksTest, AGradientOutlineRunsAcrossTheTextsBox) {
    auto text = Text::create(&scene(), {.text = "IIII", .x = 50, .y = 50, .fontSize = 30});
    // Green, so that neither end of the outline's gradient can be mistaken for the fill.
    text->setFillColor(0, 1, 0);
    auto plain = draw();
    TextOutline outline;
    outline.paint = TextPaint::gradient({1, 0, 0, 1}, {0, 0, 1, 1}, GradientDirection::Right);
    text->setOutline(outline);
    auto outlined = draw();
    Ink ring = inkBeyond(*outlined, plain.get(), 0, 100);
    ASSERT_GT(ring.pixels, 20);
    // The leftmost outline pixels are red, the rightmost blue.
    // The most opaque pixel of a column that only the outline covers.
    auto strongest = [&](int x) {
        // Starts clear, so a column without any outline pixel returns black and fails the checks
        // for strong red or blue.
        Color best{0, 0, 0, 0};
        for (int y = 0; y < 100; ++y) {
            Color c = outlined->pixel(x, y);
            if (plain->pixel(x, y).a == 0 && c.a > best.a) best = c;
        }
        return best;
    };
    // One column in from each end, since the outermost columns may hold only faint edge pixels.
    Color left = strongest(ring.left + 1), right = strongest(ring.right - 1);
    EXPECT_GT(left.r, 0.7);
    EXPECT_LT(left.b, 0.3);
    EXPECT_GT(right.b, 0.7);
    EXPECT_LT(right.r, 0.3);
}
