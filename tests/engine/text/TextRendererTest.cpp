/*
 * Renders short texts at a large size and checks them by their pixels. Outline, glow and shadow
 * are measured against a plain render of the same letter, through inkOf and pixelAt, in content
 * units that don't depend on the image's margins. The blur routines also run alone on raw buffers,
 * where their spread can be calculated. Looks with a blurred copy are compared byte by byte with
 * stored pictures.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "engine/text/Blur.h"
#include "tests/engine/text/TextTestSupport.h"
#include "tests/support/TreePaths.h"

using engine::GradientDirection;
using engine::Rgba;
using engine::TextLook;
using engine::TextPaint;
using engine::TextRenderer;
using engine::TextStyle;

namespace {

const Rgba kRed{1, 0, 0, 1};
const Rgba kBlue{0, 0, 1, 1};
const Rgba kBlack{0, 0, 0, 1};
const Rgba kWhite{1, 1, 1, 1};

TextStyle bigStyle() {
    TextStyle s;
    s.font = "Lato-Black";
    s.fontSize = 60;
    return s;
}

TextLook filled(TextPaint paint) {
    TextLook look;
    look.fill = paint;
    return look;
}

struct GradientRow {
    GradientDirection direction;
    bool vertical;
    bool redFirst;  // red at the top (vertical) or left
};

class GradientTest : public ::testing::TestWithParam<GradientRow> {};

TEST_P(GradientTest, RunsInItsDirection) {
    const GradientRow& row = GetParam();
    TextRenderer renderer(testMetrics());
    auto image = renderer.render("HHH", bigStyle(), filled(TextPaint::gradient(kRed, kBlue, row.direction)));
    // The high threshold leaves out the soft edge pixels, so the box ends on nearly opaque ink and
    // points 2 or 3 units inside it hit solid letter.
    const InkBox ink = inkOf(*image, 250);
    // Inside the first H's left stem, near the two ends of the gradient.
    const double stemX = ink.left + 3;
    // Vertical rows look at the top and bottom of one stem, horizontal rows at the outer stems of
    // the first and last H at one height, so the two samples differ only along the gradient.
    Rgba start = row.vertical ? pixelAt(*image, stemX, ink.top + 2) : pixelAt(*image, ink.left + 3, ink.top + 20);
    Rgba end = row.vertical ? pixelAt(*image, stemX, ink.bottom - 2) : pixelAt(*image, ink.right - 3, ink.top + 20);
    // After the swap, start is the red end in each row: with Up the top sample is blue, so the
    // bottom one becomes start and the same checks serve all four directions.
    if (!row.redFirst) std::swap(start, end);
    EXPECT_GT(start.r, start.b + 0.2);
    EXPECT_GT(end.b, end.r + 0.2);
    EXPECT_GT(start.a, 0.95);
}

INSTANTIATE_TEST_SUITE_P(Directions, GradientTest,
                         ::testing::Values(GradientRow{GradientDirection::Down, true, true},
                                           GradientRow{GradientDirection::Up, true, false},
                                           GradientRow{GradientDirection::Right, false, true},
                                           GradientRow{GradientDirection::Left, false, false}));

TEST(GradientTest, DirectionWords) {
    EXPECT_EQ(engine::parseGradientDirection("down"), GradientDirection::Down);
    EXPECT_EQ(engine::parseGradientDirection("left"), GradientDirection::Left);
    EXPECT_FALSE(engine::parseGradientDirection("diagonal"));
}

TEST(TextEffectsTest, OutlineWidensTheInkWithItsStrengthAsOpacity) {
    TextRenderer renderer(testMetrics());
    const TextStyle s = bigStyle();
    const InkBox plain = inkOf(*renderer.render("H", s, filled(TextPaint::solid(kWhite))));
    const double midY = (plain.top + plain.bottom) / 2;
    for (double scale : {1.0, 1.5}) {
        for (double strength : {1.0, 0.3}) {
            TextLook look = filled(TextPaint::solid(kWhite));
            look.outline = engine::TextOutline{TextPaint::solid(kBlack), strength, scale};
            // The width counts for each side: the left edge moves out by it and so does the right,
            // making the ink wider by twice the width.
            const double width = engine::outlineWidth(s.fontSize, scale);
            auto image = renderer.render("H", s, look);
            // At strength 0.3 the full ring has an alpha of about 76, and an edge pixel covered by
            // a twentieth only about 4, which the default threshold of 8 would drop.
            const InkBox outlined = inkOf(*image, 2);
            EXPECT_GT(outlined.left + image->margins().left, 0.5);  // room for it in the image
            EXPECT_NEAR(outlined.left, plain.left - width, 0.75);
            EXPECT_NEAR(outlined.right, plain.right + width, 0.75);
            // This point lies half the outline width outside the plain letter, where the fill
            // doesn't reach, so its alpha is the outline's strength alone.
            const Rgba ring = pixelAt(*image, plain.left - width / 2, midY);
            EXPECT_NEAR(ring.a, strength, 0.05);
            EXPECT_LT(ring.r, 0.05);
            EXPECT_GT(pixelAt(*image, plain.left + 2, midY).r, 0.95);  // the fill on top
        }
    }
}

TEST(TextEffectsTest, GlowSpreadsAroundTheLettersUnderTheFill) {
    TextRenderer renderer(testMetrics());
    const TextStyle s = bigStyle();
    const InkBox plain = inkOf(*renderer.render("H", s, filled(TextPaint::solid(kBlack))));
    const double midY = (plain.top + plain.bottom) / 2;
    double previous = 0;
    // The strengths must rise, because previous carries the halo's alpha from one round to the
    // next and the second must be larger.
    for (double strength : {1.0, 3.0}) {
        TextLook look = filled(TextPaint::solid(kBlack));
        look.glow = engine::TextGlow{kRed, 10, 10, strength, 0.8};
        auto image = renderer.render("H", s, look);
        const InkBox spread = inkOf(*image, 0);
        EXPECT_GT(spread.left + image->margins().left, 0.5);  // the halo fits the image
        EXPECT_LT(spread.left, plain.left - 10);
        const Rgba halo = pixelAt(*image, plain.left - 3, midY);
        EXPECT_GT(halo.a, 0.1);
        // Even at strength 3 the halo stays under the glow's last value, 0.8; the extra 0.01
        // allows for 8-bit rounding.
        EXPECT_LE(halo.a, 0.8 + 0.01);
        EXPECT_GT(halo.a, previous);
        EXPECT_GT(halo.r, 0.95);
        previous = halo.a;
        EXPECT_LT(pixelAt(*image, plain.left + 2, midY).r, 0.05);  // the black fill on top
        // Only a little of it reaches out 12 units.
        EXPECT_LT(pixelAt(*image, plain.left - 12, midY).a, halo.a / 2);
    }
}

TEST(TextEffectsTest, ShadowLiesOffsetUnderTheText) {
    TextRenderer renderer(testMetrics());
    const TextStyle s = bigStyle();
    const InkBox plain = inkOf(*renderer.render("H", s, filled(TextPaint::solid(kWhite))));
    TextLook look = filled(TextPaint::solid(kWhite));
    look.shadow = engine::TextShadow{kBlack, 2, 3, 0};
    auto image = renderer.render("H", s, look);
    const InkBox shadowed = inkOf(*image);
    EXPECT_NEAR(shadowed.right, plain.right + 2, 0.6);
    EXPECT_NEAR(shadowed.bottom, plain.bottom + 3, 0.6);
    // The left edge stays put since the shadow moves right and down: it begins 2 units further in,
    // behind the letter itself.
    EXPECT_NEAR(shadowed.left, plain.left, 0.6);
    const Rgba under = pixelAt(*image, plain.right + 0.5, (plain.top + plain.bottom) / 2);
    EXPECT_GT(under.a, 0.9);
    EXPECT_LT(under.r, 0.05);

    look.shadow->blur = 2;
    const InkBox blurred = inkOf(*renderer.render("H", s, look), 2);
    EXPECT_GT(blurred.right, plain.right + 4);
}

TEST(BlurTest, ApproximatesAGaussianOfTheGivenSigma) {
    const int size = 81;
    const int centre = size / 2;
    std::vector<std::uint32_t> pixels(size * size, 0);
    pixels[centre * size + centre] = 0xFF000000u;  // one opaque black pixel
    // The view borrows the vector's memory, so the blurs below change pixels in place; its last
    // value is the row length in bytes.
    engine::ArgbPixels view{reinterpret_cast<std::uint8_t*>(pixels.data()), size, size, size * 4};
    const double sigma = 5;
    // Enough alpha to survive rounding: spread a block first.
    for (int y = centre - 1; y <= centre + 1; ++y) {
        // A row of the block holds 3 × 255 = 765 alpha, so after a blur of sigma 5 the peak is
        // about 61 of 255; a single pixel would leave about 20.
        for (int x = centre - 1; x <= centre + 1; ++x) pixels[y * size + x] = 0xFF000000u;
    }
    engine::blurArgb(view, sigma, 0);
    double total = 0, second = 0;
    for (int x = 0; x < size; ++x) {
        double a = pixels[centre * size + x] >> 24;
        total += a;
        // Squared distance from the centre, weighted by alpha, so second / total is the variance
        // of the row. Variances add up: 25 + 2/3, about 25.67, give or take 3.75.
        second += a * (x - centre) * (x - centre);
    }
    EXPECT_NEAR(total, 3 * 255, 3 * 255 * 0.05);
    // The 3-wide block adds its own variance of 2/3.
    EXPECT_NEAR(second / total, sigma * sigma + 2.0 / 3, 0.15 * sigma * sigma);
    // Three rows up lies outside the block, so alpha can get there only through the vertical pass.
    EXPECT_EQ(pixels[(centre - 3) * size + centre] >> 24, 0u);  // no vertical spread
    engine::blurArgb(view, 0, sigma);
    EXPECT_GT(pixels[(centre - 3) * size + centre] >> 24, 0u);

    // A flat box of width 5 has a standard deviation of 5/√12, about 1.44. For 10 it would be
    // 2.89, above the second argument, and the result is held at 1.
    EXPECT_NEAR(engine::kernelSigma(5, 20), 5 / std::sqrt(12.0), 1e-9);
    EXPECT_EQ(engine::kernelSigma(10, 1), 1);
    EXPECT_EQ(engine::kernelSigma(0, 3), 0);
}

TEST(BlurTest, CoverageBlursAsTheAlphaOfAFourChannelBlur) {
    // The stride is 3 bytes longer than a row, so code that steps by the width would read the
    // wrong pixels.
    const int w = 37, h = 23, stride = 40;
    std::vector<std::uint8_t> alpha(stride * h);
    std::vector<std::uint32_t> argb(w * h);
    std::uint32_t seed = 7;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            std::uint8_t a = (seed >> 24) & 0xff;
            alpha[y * stride + x] = a;
            argb[y * w + x] = std::uint32_t(a) << 24;
        }
    for (double sigma : {0.4, 1.0, 3.0, 9.0}) {
        // The blurs work in place, so each sigma starts from fresh copies of the same noise.
        auto a = alpha;
        auto c = argb;
        engine::blurAlpha({a.data(), w, h, stride}, sigma, sigma * 0.7);
        engine::blurArgb({reinterpret_cast<std::uint8_t*>(c.data()), w, h, w * 4}, sigma, sigma * 0.7);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(a[y * stride + x], c[y * w + x] >> 24) << sigma << " at " << x << "," << y;
    }
}

// The looks with a blurred copy of the glyphs (the pictures in the
// fixtures): the copy kept in one channel and laid on whole device pixels,
// so it sits on the glyphs' own pixel grid. Each stays within a few steps.
struct BlurredLook {
    const char* fixture;
    engine::TextLook look;
};

std::vector<BlurredLook> blurredLooks() {
    TextLook glow = filled(TextPaint::solid({0, 0, 0, 0}));
    glow.glow = engine::TextGlow{{1, 0.8, 0.2, 1}, 8, 5, 1, 1};
    TextLook dense = glow;
    dense.glow->strength = 1.6;
    dense.outline = engine::TextOutline{TextPaint::solid(kBlack), 1, 1};
    TextLook shadow = filled(TextPaint::solid(kWhite));
    shadow.shadow = engine::TextShadow{{0, 0, 0, 0.8}, 3, 4, 2.5};
    return {{"glow.png", glow}, {"glow-dense-outlined.png", dense}, {"shadow-blurred.png", shadow}};
}

TEST(TextEffectsTest, BlurredCopiesLookAsTheyDidInFourChannels) {
    TextRenderer renderer(testMetrics());
    for (const BlurredLook& c : blurredLooks()) {
        SCOPED_TRACE(c.fixture);
        auto image = renderer.render("Hop", bigStyle(), c.look, 2);
        const std::string file = (testpaths::sourceDir() / "tests/fixtures/text-looks" / c.fixture).string();
        cairo_surface_t* before = cairo_image_surface_create_from_png(file.c_str());
        // cairo reports an unreadable file through the surface's status, not a null pointer, so
        // this must pass before size or data is read.
        ASSERT_EQ(cairo_surface_status(before), CAIRO_STATUS_SUCCESS) << file;
        cairo_surface_t* now = image->surface();
        cairo_surface_flush(now);
        const int w = cairo_image_surface_get_width(now), h = cairo_image_surface_get_height(now);
        ASSERT_EQ(w, cairo_image_surface_get_width(before));
        ASSERT_EQ(h, cairo_image_surface_get_height(before));
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* a = cairo_image_surface_get_data(now) + y * cairo_image_surface_get_stride(now);
            const std::uint8_t* b = cairo_image_surface_get_data(before) + y * cairo_image_surface_get_stride(before);
            for (int i = 0; i < 4 * w; ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        }
        cairo_surface_destroy(before);
        EXPECT_LE(worst, 2);
    }
}

}  // namespace
