/*
 * Checks when a render stage draws again as the runtime steps its frames, and where a viewport
 * made from display metrics puts the content.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/render/RenderStage.h"
#include "engine/scene/DisplayMetrics.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

TEST_F(RenderTest, TheRenderStageDrawsOnlyWhenTheDisplayChanged) {
    auto rect = Rect::create(stage().sceneLayer().get(), 10, 10, 10, 10);
    Renderer renderer(Viewport::pixels(40, 40));
    int drawnFrames = 0, frames = 0;
    RenderStage renderStage(renderer, nullptr, [&](const FrameEvent&, bool drawn) {
        ++frames;
        drawnFrames += drawn;
    });
    runtime().stepFrame();
    runtime().stepFrame();
    runtime().stepFrame();
    EXPECT_EQ(frames, 3);
    // The callback runs for every frame, but only the first one had something new to draw.
    EXPECT_EQ(drawnFrames, 1);
    rect->setFillColor(1, 0, 0);
    runtime().stepFrame();
    EXPECT_EQ(drawnFrames, 2);
    EXPECT_COLOR(renderer.frame(), 10, 10, 1, 0, 0, 1);
    // No object changes here: the new viewport alone must cause a drawing.
    renderer.setViewport(Viewport::pixels(20, 20));
    runtime().stepFrame();
    EXPECT_EQ(drawnFrames, 3);
    EXPECT_EQ(renderer.frame()->width(), 20);
}

TEST_F(RenderTest, TheViewportPutsTheLetterboxBandsOutsideTheContent) {
    DisplayMetrics m;
    m.pixelWidth = 200;
    m.pixelHeight = 100;
    m.contentWidth = 80;
    m.contentHeight = 80;
    m.contentScaleX = m.contentScaleY = 1.25;
    m.screenOriginX = -40;  // 160 units visible, 40 on each side
    m.screenOriginY = 0;
    auto rect = Rect::create(stage().sceneLayer().get(), 0, 40, 4, 4);  // at the content's left edge
    rect->setFillColor(0, 1, 0);
    Renderer renderer(Viewport::fromMetrics(m));
    renderer.render(*stage().root());
    // Content x = 0 lands at (0 + 40) * 1.25 = 50 and y = 40 at 40 * 1.25 = 50.
    EXPECT_COLOR(renderer.frame(), 50, 50, 0, 1, 0, 1);
    // No background was set, so the renderer's own opaque black shows, unlike the clear one of
    // draw().
    EXPECT_COLOR(renderer.frame(), 5, 50, 0, 0, 0, 1);  // the band: background
}
