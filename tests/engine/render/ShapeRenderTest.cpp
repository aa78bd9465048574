/*
 * Draws shapes, groups and containers and compares single pixels with values worked out by hand:
 * placement, inherited alpha, gradients, strokes, clipping, blending, effects and masks. Each test
 * builds its objects on the scene layer, draws one frame and reads it; later objects lie over
 * earlier ones. Effects run as a table of cases on one square, then every known effect is drawn
 * once on a group and on a line. The sample points sit just inside or outside an edge, so moving a
 * shape means working them out again.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "engine/core/Global.h"
#include "engine/display/Group.h"
#include "engine/display/FillEffect.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

TEST_F(RenderTest, ShapesLandWhereTheirTransformsPutThem) {
    auto rect = Rect::create(&scene(), 20, 20, 20, 20);  // centred on (20, 20)
    rect->setFillColor(1, 0, 0);
    auto turned = Rect::create(&scene(), 70, 30, 40, 4);
    turned->setFillColor(0, 1, 0);
    turned->setRotation(90);  // now 4 wide and 40 high
    auto circle = Circle::create(&scene(), 30, 75, 10);
    circle->setFillColor(0, 0, 1);
    auto corner = Rect::create(&scene(), 80, 80, 10, 10);
    corner->setAnchor(0, 0);  // its top-left corner at (80, 80)
    corner->setFillColor(1, 1, 0);

    auto frame = draw(200, 200, 2);  // two pixels per unit
    EXPECT_COLOR(frame, 40, 40, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 60, 40, 0, 0, 0, 0);  // right of the red square
    // Pixels are twice the units, so this is (70, 12.5). The turned bar covers x 68 to 72 and y 10
    // to 50.
    EXPECT_COLOR(frame, 140, 25, 0, 1, 0, 1);  // inside the turned bar, above its centre
    // Unit (80, 30), which the bar covered while it still ran from x = 50 to 90.
    EXPECT_COLOR(frame, 160, 60, 0, 0, 0, 0);  // where it lay before turning
    EXPECT_COLOR(frame, 60, 150, 0, 0, 1, 1);
    // Unit (22, 68) is 8 left of the centre and 7 above it, about 10.6 away and so past the radius
    // of 10.
    EXPECT_COLOR(frame, 44, 136, 0, 0, 0, 0);  // outside the circle, inside its box
    EXPECT_COLOR(frame, 162, 162, 1, 1, 0, 1);
    EXPECT_COLOR(frame, 158, 158, 0, 0, 0, 0);
}

TEST_F(RenderTest, AlphaIsInheritedAndMirroringFlips) {
    auto group = Group::create(&scene());
    group->setAlpha(0.5);
    auto rect = Rect::create(group.get(), 25, 50, 40, 40);
    rect->setFillColor(1, 1, 1);
    rect->setAlpha(0.5);
    auto mirrored = Group::create(&scene());
    mirrored->setPosition(75, 50);
    mirrored->setXScale(-1);
    auto half = Rect::create(mirrored.get(), 10, 0, 20, 40);  // right of its origin before mirroring
    half->setFillColor(0, 1, 0);

    auto frame = draw();
    // The alphas of group and square multiply, 0.5 * 0.5, while the colour is read back undimmed.
    EXPECT_COLOR(frame, 25, 50, 1, 1, 1, 0.25);
    // Unmirrored, the bar would cover x 75 to 95. The flip about the group's origin at 75 puts it
    // at 55 to 75, so 68 is green and 82 empty.
    EXPECT_COLOR(frame, 68, 50, 0, 1, 0, 1);
    EXPECT_COLOR(frame, 82, 50, 0, 0, 0, 0);
}

TEST_F(RenderTest, GradientsRunAlongTheirDirectionWithTheirStopsAlpha) {
    auto linear = Rect::create(&scene(), 25, 50, 40, 80);
    linear->setFill(LinearGradient{{1, 0, 0, 1}, {0, 0, 1, 0}, GradientDirection::Down});
    auto sideways = Rect::create(&scene(), 75, 25, 40, 40);
    sideways->setFill(LinearGradient{{1, 0, 0, 1}, {0, 1, 0, 1}, GradientDirection::Right});
    auto radial = Rect::create(&scene(), 75, 75, 40, 40);
    radial->setFill(RadialGradient{{1, 1, 1, 1}, {0, 0, 0, 1}, 0.5, 0.5, 0, 0.5, 1});

    auto frame = draw();
    // The row's middle is 1.5 units into a run of 80, so alpha has already dropped to about 0.98,
    // hence the wider tolerance.
    EXPECT_TRUE(colorNear(frame->pixel(25, 11), {1, 0, 0, 0.99}, 0.03));  // top: colour 1
    EXPECT_TRUE(frame->pixel(25, 88).a < 0.05);       // bottom: colour 2 is clear
    EXPECT_GT(frame->pixel(58, 25).r, 0.9);
    EXPECT_GT(frame->pixel(92, 25).g, 0.9);
    EXPECT_GT(frame->pixel(75, 75).r, 0.9);  // white at the centre
    // The outer radius of 0.5 is half the square's width, 20 units. This pixel is 18.5 from the
    // centre, which leaves 1 - 18.5 / 20 = 0.075 of the white.
    EXPECT_LT(frame->pixel(56, 75).r, 0.1);  // black at the outer radius
}

TEST_F(RenderTest, StrokesDrawOutsideAndInsideTheEdge) {
    auto rect = Rect::create(&scene(), 50, 50, 40, 40);
    rect->setFill(std::monostate{});
    rect->setStroke(Color{0, 1, 0, 1}, 4);
    auto frame = draw();
    // The stroke is centred on the edge at y = 30 and covers 28 to 32.
    EXPECT_COLOR(frame, 50, 30, 0, 1, 0, 1);  // on the top edge
    EXPECT_COLOR(frame, 50, 50, 0, 0, 0, 0);  // no fill
}

TEST_F(RenderTest, ContainersClipTheirChildrenEvenTurned) {
    auto box = Container::create(&scene(), 40, 40);
    box->setPosition(30, 30);
    auto wide = Rect::create(box.get(), 0, 0, 100, 100);  // bigger than the container
    wide->setFillColor(1, 0, 0);
    auto turned = Container::create(&scene(), 20, 20);
    turned->setPosition(75, 75);
    turned->setRotation(45);
    auto fill = Rect::create(turned.get(), 0, 0, 100, 100);
    fill->setFillColor(0, 0, 1);

    auto frame = draw();
    EXPECT_COLOR(frame, 30, 30, 1, 0, 0, 1);
    EXPECT_COLOR(frame, 12, 30, 1, 0, 0, 1);
    // The container is centred on (30, 30) and so runs from 10 to 50: 12 is just inside, 8 just
    // outside.
    EXPECT_COLOR(frame, 8, 30, 0, 0, 0, 0);   // clipped at the container's edge
    EXPECT_COLOR(frame, 30, 55, 0, 0, 0, 0);
    EXPECT_COLOR(frame, 75, 62, 0, 0, 1, 1);  // a diamond: its tip reaches 14 units up
    // Within the unturned box of 65 to 85, but about 8.5 from the centre both ways. A diamond
    // holds only points whose two distances add up to at most 14.1, and these make 17.
    EXPECT_COLOR(frame, 66, 66, 0, 0, 0, 0);  // the unturned box's corner is cut
}

TEST_F(RenderTest, BlendModesCombineWithWhatLiesBelow) {
    // Four columns over one grey band: normal, screen, add, multiply.
    auto band = Rect::create(&scene(), 50, 50, 100, 40);
    band->setFillColor(0.5, 0.5, 0.5);
    const char* modes[] = {"normal", "screen", "add", "multiply"};
    for (int i = 0; i < 4; ++i) {
        // The centres are 12.5, 37.5, 62.5 and 87.5. With a width of 20 the columns stay 5 units
        // apart, so no mode works on another column's result.
        auto column = Rect::create(&scene(), 12.5 + 25 * i, 50, 20, 40);
        column->setFillColor(0.5, 0.25, 0);
        ASSERT_TRUE(setBlendMode(*column, modes[i]));
    }
    auto frame = draw();
    Color normal = frame->pixel(12, 50), screen = frame->pixel(37, 50), add = frame->pixel(62, 50),
          multiply = frame->pixel(87, 50);
    EXPECT_TRUE(colorNear(normal, {0.5, 0.25, 0, 1}));
    EXPECT_TRUE(colorNear(screen, {0.75, 0.625, 0.5, 1}));  // 1 - (1 - a)(1 - b)
    EXPECT_TRUE(colorNear(add, {1, 0.75, 0.5, 1}));
    // Green as an example, 0.25 over 0.5: screen gives 1 - 0.75 * 0.5 = 0.625, add 0.75 and
    // multiply 0.125.
    EXPECT_TRUE(colorNear(multiply, {0.25, 0.125, 0, 1}));
    EXPECT_GT(screen.r + screen.g + screen.b, normal.r + normal.g + normal.b);
}

TEST_F(RenderTest, BlendModeOfAGroupAppliesToItsPicture) {
    auto band = Rect::create(&scene(), 50, 50, 100, 100);
    band->setFillColor(0.5, 0.5, 0.5);
    auto glow = Group::create(&scene());
    // Set while the group is still empty; the mode counts when the group is drawn, with whatever
    // it holds by then.
    setBlendMode(*glow, "bloomTop");  // drawn as screen
    auto a = Rect::create(glow.get(), 50, 50, 20, 20);
    a->setFillColor(0.5, 0, 0);
    auto frame = draw();
    // Red is 1 - 0.5 * 0.5 = 0.75. The square has no green or blue, and screening with zero leaves
    // the band's 0.5 as it is.
    EXPECT_COLOR(frame, 50, 50, 0.75, 0.5, 0.5, 1);
}

// One row of the effect table. Parameters not listed keep the effect's own defaults.
struct EffectCase {
    const char* name;
    std::vector<std::pair<const char*, double>> params;
    Color expected;  // of a (0.8, 0.4, 0.2) square
};

class EffectRenderTest : public RenderTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectRenderTest, ChangesThePixelsAsNamed) {
    const EffectCase& c = GetParam();
    auto rect = Rect::create(&scene(), 50, 50, 40, 40);
    rect->setFillColor(0.8, 0.4, 0.2);
    ASSERT_TRUE(setFillEffect(*rect, c.name));
    // The effect must be in place before its parameters, and each one must be accepted, so a
    // misspelt name fails here and not as a wrong colour.
    for (auto& [param, value] : c.params) ASSERT_TRUE(setEffectParam(*rect, param, value));
    auto frame = draw();
    // Exposure multiplies by two to the power of its intensity: at 1, 0.8 becomes 1.6 and is
    // clipped to 1, and 0.4 becomes 0.8. Saturate scales the distance from the luminance: at 3,
    // green is 0.4706 + 3 * (0.4 - 0.4706) = 0.2588. Desaturate with a negative intensity pushes
    // away from grey: at -0.5, red is 0.8 + 0.5 * 0.3294 = 0.9647.
    EXPECT_COLOR(frame, 50, 50, c.expected.r, c.expected.g, c.expected.b, c.expected.a);
    // An effect must not colour the empty area around its object.
    EXPECT_COLOR(frame, 10, 10, 0, 0, 0, 0);
}

// Luminance of (0.8, 0.4, 0.2): 0.2125 * 0.8 + 0.7154 * 0.4 + 0.0721 * 0.2 = 0.4706.
INSTANTIATE_TEST_SUITE_P(
    Effects, EffectRenderTest,
    ::testing::Values(EffectCase{"grayscale", {}, {0.4706, 0.4706, 0.4706, 1}},
                      EffectCase{"brightness", {{"intensity", 0.1}}, {0.9, 0.5, 0.3, 1}},
                      EffectCase{"brightness", {{"intensity", 10}}, {1, 1, 1, 1}},
                      EffectCase{"exposure", {{"intensity", 1}}, {1, 0.8, 0.4, 1}},
                      EffectCase{"desaturate", {{"intensity", 1}}, {0.4706, 0.4706, 0.4706, 1}},
                      EffectCase{"desaturate", {{"intensity", -0.5}}, {0.9647, 0.3647, 0.0647, 1}},
                      EffectCase{"saturate", {{"intensity", 0}}, {0.4706, 0.4706, 0.4706, 1}},
                      // The strongest values in use: clipped to full channels.
                      EffectCase{"saturate", {{"intensity", 3}}, {1, 0.2588, 0, 1}},
                      EffectCase{"exposure", {{"intensity", 4}}, {1, 1, 1, 1}},
                      EffectCase{"exposure", {{"intensity", 2}}, {1, 1, 0.8, 1}},
                      EffectCase{"desaturate", {{"intensity", -0.75}}, {1, 0.3471, 0, 1}},
                      EffectCase{"brightness", {{"intensity", 2}}, {1, 1, 1, 1}},
                      EffectCase{"duotone",
                                 {{"darkColor.r", 0}, {"darkColor.g", 0}, {"darkColor.b", 1},
                                  {"lightColor.r", 0}, {"lightColor.g", 0}, {"lightColor.b", 1}},
                                 {0, 0, 1, 1}}),
    [](const auto& param) { return std::string(param.param.name) + std::to_string(param.index); });

TEST_F(RenderTest, EveryEffectDrawsWithoutHarmOnEveryKindOfObject) {
    for (const std::string& name : fillEffectNames()) {
        // Each name starts over, since a square left from the name before could make the check at
        // the centre pass for this one.
        resetApp();
        auto group = Group::create(&scene());
        auto rect = Rect::create(group.get(), 50, 50, 40, 40);
        rect->setFillColor(0.8, 0.4, 0.2);
        // The diagonal runs through (50, 50) too, so line and square meet at the checked pixel.
        auto line = Line::create(&scene(), 0, 0, 100, 100);
        ASSERT_TRUE(setFillEffect(*group, name));
        ASSERT_TRUE(setFillEffect(*line, name));
        auto frame = draw();
        // Only presence is checked, as the colours differ from effect to effect. The name goes
        // into the message because the loop hides which one failed.
        EXPECT_GT(frame->pixel(50, 50).a, 0.5) << name;
    }
}

TEST_F(RenderTest, BlurSpreadsTheEdge) {
    auto rect = Rect::create(&scene(), 50, 50, 40, 40);
    rect->setFillColor(1, 1, 1);
    setFillEffect(*rect, "blurGaussian");
    auto frame = draw();
    // The square begins at x = 30. A blur leaves about half the alpha at a straight edge, and a
    // trace of it three columns outside.
    double inside = frame->pixel(50, 50).a, edge = frame->pixel(30, 50).a, outside = frame->pixel(27, 50).a;
    EXPECT_GT(inside, 0.95);
    EXPECT_GT(edge, 0.3);
    EXPECT_LT(edge, 0.7);
    EXPECT_GT(outside, 0.01);  // beyond the square
}

TEST_F(RenderTest, MasksHideWhatTheirPictureHidesAndMoveWithTheirOffsets) {
    // White disc on black: the corners of the square are masked off.
    makePng("masks/disc.png", 40, 40, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, 20, 20, 20, 0, 6.2832);
        cairo_fill(cr);
    });
    auto rect = Rect::create(&scene(), 30, 30, 40, 40);
    rect->setFillColor(1, 0, 0);
    ASSERT_TRUE(setMask(*rect, "masks/disc.png", BaseDir::Temporary));
    auto group = Group::create(&scene());
    group->setPosition(75, 75);
    auto inner = Rect::create(group.get(), 0, 0, 40, 40);
    inner->setFillColor(0, 1, 0);
    ASSERT_TRUE(setMask(*group, "masks/disc.png", BaseDir::Temporary));
    setMaskScale(*group, 0.5, 0.5);
    // The offset is not shrunk by the mask's scale: the disc of radius 10 is centred on 75 + 10 =
    // 85. With a scaled offset of 5 it would reach from 70 to 90 and show green at 72, which must
    // be empty.
    setMaskX(*group, 10);

    auto frame = draw();
    EXPECT_COLOR(frame, 30, 30, 1, 0, 0, 1);
    // 18 units from the centre both ways, about 25 in all, so outside the disc's radius of 20
    // though inside the square.
    EXPECT_COLOR(frame, 12, 12, 0, 0, 0, 0);  // a masked corner
    EXPECT_COLOR(frame, 85, 75, 0, 1, 0, 1);  // the moved, smaller disc
    EXPECT_COLOR(frame, 72, 75, 0, 0, 0, 0);  // beyond the moved disc
}
