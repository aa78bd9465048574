#include <gtest/gtest.h>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/display/TextMetrics.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// The columns that hold ink, as [first, last].
std::pair<int, int> inkColumns(const Picture& picture) {
    int first = picture.width(), last = -1;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y).a > 0.2) {
                first = std::min(first, x);
                last = std::max(last, x);
                break;
            }
    return {first, last};
}

}  // namespace

TEST_F(RenderTest, ATextIsDrawnAsWideAsItMeasures) {
    // "HIHI" drawn whole ends where "HI" drawn twice, the second at the
    // first one's measured width, ends: what is measured is what is drawn.
    installTextMetrics();
    double scale = 2.25;
    auto whole = Text::create(stage().sceneLayer().get(), {.text = "HIHI", .x = 10, .y = 20, .fontSize = 20});
    whole->setAnchor(0, 0.5);
    auto frameWhole = draw(450, 100, scale);
    whole->removeSelf();
    auto first = Text::create(stage().sceneLayer().get(), {.text = "HI", .x = 10, .y = 20, .fontSize = 20});
    first->setAnchor(0, 0.5);
    auto second = Text::create(stage().sceneLayer().get(),
                               {.text = "HI", .x = 10 + first->width(), .y = 20, .fontSize = 20});
    second->setAnchor(0, 0.5);
    auto framePieces = draw(450, 100, scale);

    auto [wholeFirst, wholeLast] = inkColumns(*frameWhole);
    auto [piecesFirst, piecesLast] = inkColumns(*framePieces);
    ASSERT_LT(wholeFirst, wholeLast);
    EXPECT_NEAR(piecesFirst, wholeFirst, 1);
    EXPECT_NEAR(piecesLast, wholeLast, 1);
    // And the ink lies within the measured box, bearings aside.
    EXPECT_GE(wholeFirst, 10 * scale - 1);
    EXPECT_LE(wholeLast, (10 + whole->width()) * scale + 1);
    EXPECT_GT(whole->width(), 2 * 20 * 0.5);
}

TEST_F(RenderTest, TextPicturesAreKeptUntilTheTextChanges) {
    installTextMetrics();
    auto text = Text::create(stage().sceneLayer().get(), {.text = "I", .x = 50, .y = 50, .fontSize = 30});
    text->setFillColor(1, 0, 0);
    auto frame = draw();
    EXPECT_COLOR(frame, 50, 50, 1, 0, 0, 1);
    text->setFillColor(0, 0, 1);
    frame = draw();
    EXPECT_COLOR(frame, 50, 50, 0, 0, 1, 1);
    text->setText("");
    frame = draw();
    EXPECT_COLOR(frame, 50, 50, 0, 0, 0, 0);
}

TEST_F(RenderTest, ACapturedTextSitsWhereItIsAnchoredEvenInATreeLaidOutWithoutFonts) {
    // A program that never made a renderer lays its texts out with the
    // estimate; a capture of them draws each text centred on its anchor,
    // a glowing one too, and leaves the layout as it was.
    setTextMetrics(nullptr);
    for (bool glowing : {false, true}) {
        auto group = Group::create(stage().sceneLayer().get());
        auto text = Text::create(group.get(), {.text = "little lines", .x = 100, .y = 30, .fontSize = 20});
        if (glowing) {
            auto glow = Text::create(nullptr, {.text = "little lines", .x = 100, .y = 30, .fontSize = 20});
            setFillEffect(*glow, "blurGaussian");
            setEffectParam(*glow, "horizontal.blurSize", 10);
            setEffectParam(*glow, "vertical.blurSize", 7);
            group->insert(0, glow);
        }
        const double laidOut = text->width();
        Bounds box;
        auto picture = renderToPicture(*group, 1, &box);
        ASSERT_TRUE(picture);
        auto [first, last] = inkColumns(*picture);
        ASSERT_LT(first, last);
        EXPECT_NEAR(box.xMin + (first + last + 1) / 2.0, 100, 2) << (glowing ? "glowing" : "plain");
        EXPECT_EQ(text->width(), laidOut);
        group->removeSelf();
    }
}
