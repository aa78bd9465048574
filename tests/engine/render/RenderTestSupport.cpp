/*
 * Draws the stage headless into a picture and gives tests the images and colour checks they need.
 * A test puts its objects under scene(), calls draw() and checks pixels through colorNear(). Each
 * draw uses a renderer of its own but the same shared stage, so changes to the objects show in the
 * next frame.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/display/Group.h"
#include "engine/display/Stage.h"
#include "engine/files/FileSystem.h"

engine::Group& scene() { return *engine::stage().sceneLayer(); }

std::shared_ptr<engine::Picture> RenderTest::draw(int w, int h, double scale) {
    engine::Viewport viewport{w, h, scale, scale, 0, 0};
    engine::Renderer renderer(viewport);
    // Clear, so that a pixel nothing was drawn on has alpha 0.
    renderer.setBackground({0, 0, 0, 0});
    renderer.render(*engine::stage().root());
    return renderer.frame();
}

std::string RenderTest::makePng(const std::string& name, int w, int h, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    auto path = *engine::files().pathFor(name, engine::BaseDir::Temporary);
    std::filesystem::create_directories(path.parent_path());
    // EXPECT rather than ASSERT, because gtest's fatal checks can't be used in a function that
    // returns a value.
    EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
    return name;
}

std::string RenderTest::makeQuadrants(const std::string& name, int w, int h) {
    return makePng(name, w, h, [w, h](cairo_t* cr) {
        auto quad = [&](double x, double y, double r, double g, double b) {
            cairo_set_source_rgb(cr, r, g, b);
            // Halved as doubles, so odd sizes still split exactly in the middle.
            cairo_rectangle(cr, x, y, w / 2.0, h / 2.0);
            cairo_fill(cr);
        };
        quad(0, 0, 1, 0, 0);
        quad(w / 2.0, 0, 0, 1, 0);
        quad(0, h / 2.0, 0, 0, 1);
        quad(w / 2.0, h / 2.0, 1, 1, 1);
    });
}

::testing::AssertionResult colorNear(const engine::Color& a, const engine::Color& e, double tol) {
    bool near = std::abs(a.r - e.r) <= tol && std::abs(a.g - e.g) <= tol && std::abs(a.b - e.b) <= tol &&
                std::abs(a.a - e.a) <= tol;
    // Fully transparent pixels carry no colour.
    if (e.a == 0 && a.a <= tol) near = true;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("colour ({:.3f}, {:.3f}, {:.3f}, {:.3f}), expected ({:.3f}, {:.3f}, {:.3f}, {:.3f})",
                                                        a.r, a.g, a.b, a.a, e.r, e.g, e.b, e.a);
}
