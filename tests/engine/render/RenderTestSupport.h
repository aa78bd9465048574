#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <cairo.h>

#include "engine/display/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "tests/support/AppTest.h"

namespace engine {
class Group;
}

// Picture tests: small scenes drawn headless and checked at a few pixels.
class RenderTest : public AppTest {
protected:
    // Draws the stage at `scale` pixels per unit into a frame of w x h pixels.
    std::shared_ptr<engine::Picture> draw(int w = 100, int h = 100, double scale = 1);
    // Writes a PNG made with cairo into the temporary folder; returns its name there.
    std::string makePng(const std::string& name, int w, int h, const std::function<void(cairo_t*)>& paint);
    // A w x h picture split into four coloured quadrants: red, green / blue, white.
    std::string makeQuadrants(const std::string& name, int w, int h);
};

// The stage's scene layer, where the pictures of a test are put.
engine::Group& scene();

// Channels compared with a tolerance of about 2/255.
::testing::AssertionResult colorNear(const engine::Color& actual, const engine::Color& expected, double tolerance = 0.02);

#define EXPECT_COLOR(picture, x, y, ...) EXPECT_TRUE(colorNear((picture)->pixel(x, y), engine::Color{__VA_ARGS__})) \
    << "at (" << (x) << ", " << (y) << ")"
