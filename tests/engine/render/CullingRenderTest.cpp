// Drawing only what can be seen: subtrees outside the clip are skipped, and
// a frame where little changed is drawn again only where it changed, with
// the same pixels as a whole frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/FillEffect.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Stage.h"
#include "engine/display/Text.h"
#include "engine/render/Snapshot.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// The largest channel difference over all pixels, in 1/255 steps.
int largestDifference(const Picture& a, const Picture& b) {
    // Colours are multiplied by alpha before they are compared, so two fully clear pixels are
    // equal whatever colour they carry: red 1 at alpha 0 against red 0 at alpha 0 gives 0. Alpha
    // itself is compared as a fourth value. Both pictures must have the same size, as the loops
    // run over the first one's.
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color p = a.pixel(x, y), q = b.pixel(x, y);
            for (double d : {p.r * p.a - q.r * q.a, p.g * p.a - q.g * q.a, p.b * p.a - q.b * q.a, p.a - q.a})
                worst = std::max(worst, static_cast<int>(std::lround(std::abs(d) * 255)));
        }
    return worst;
}

// Handles to the objects that the cases change later. The kinds are mixed on purpose: stroke,
// glow, blur and rotation all paint outside the plain unrotated box, so a changed area taken from
// that box would be too small.
struct Scene {
    std::shared_ptr<Rect> rect, rotated;
    std::shared_ptr<Circle> ring;
    std::shared_ptr<Text> glowing;
    std::shared_ptr<Container> clip;
    std::shared_ptr<Rect> clipped;
    std::shared_ptr<Rect> blurred;
    std::shared_ptr<Snapshot> snapshot;
    std::shared_ptr<Group> hidden;
};

Scene build() {
    Scene s;
    // Centred at 80,60 and 160 x 120 in size, it fills the whole frame, so anything that moves
    // away must have this background painted again beneath it.
    auto back = Rect::create(&scene(), 80, 60, 160, 120);
    back->setFillColor(0.1, 0.2, 0.3);
    s.rect = Rect::create(&scene(), 30, 30, 20, 14);
    s.rect->setFillColor(1, 0, 0);
    s.rotated = Rect::create(&scene(), 70, 30, 16, 16);
    s.rotated->setFillColor(0, 1, 0, 0.7);
    s.rotated->setRotation(30);
    s.ring = Circle::create(&scene(), 120, 30, 10);
    s.ring->setFillColor(1, 1, 0);
    s.ring->setStrokeColor(0, 0, 1);
    s.ring->setStrokeWidth(3);
    s.glowing = Text::create(&scene(), {.text = "Glow", .x = 40, .y = 80, .fontSize = 14});
    s.glowing->setGlow(TextGlow{{1, 1, 1, 1}, 6, 6, 1, 1});
    s.clip = Container::create(&scene(), 40, 30);
    s.clip->setPosition(120, 80);
    s.clipped = Rect::create(s.clip.get(), 15, 0, 30, 10);
    s.clipped->setFillColor(1, 0, 1);
    s.blurred = Rect::create(&scene(), 140, 110, 12, 12);
    s.blurred->setFillColor(1, 1, 1);
    setFillEffect(*s.blurred, "blurGaussian");
    setEffectParam(*s.blurred, "horizontal.blurSize", 6);
    setEffectParam(*s.blurred, "horizontal.sigma", 20);
    s.snapshot = Snapshot::create(&scene(), 20, 20);
    s.snapshot->setPosition(20, 105);
    Rect::create(s.snapshot->group().get(), 0, 0, 10, 10)->setFillColor(0, 1, 1);
    s.hidden = Group::create(&scene());
    s.hidden->setVisible(false);
    // Gives the hidden group something to draw: moving it while hidden must cost nothing, and
    // showing the group later must paint it.
    Rect::create(s.hidden.get(), 60, 110, 10, 10);
    return s;
}

}  // namespace

TEST_F(RenderTest, AFrameDrawnWhereItChangedHasThePixelsOfAWholeFrame) {
    Scene s = build();
    // Nothing means renderIfChanged returns false, Changes that the partial counter rises by one,
    // and Whole that a frame is drawn while that counter stands still.
    enum class Drawn { Nothing, Changes, Whole };
    struct Case {
        const char* what;
        std::function<void()> change;
        Drawn drawn;
    };
    // The cases run in order on one scene and build on each other: the rectangle moves before it
    // is removed, and the hidden child moves before its group is shown. A new case must fit the
    // state the earlier ones leave behind.
    const std::vector<Case> cases = {
        {"a rectangle moved", [&] { s.rect->setPosition(36, 33.5); }, Drawn::Changes},
        {"a rotated one turned", [&] { s.rotated->setRotation(50); }, Drawn::Changes},
        {"a stroked circle grew", [&] { s.ring->setRadius(13); }, Drawn::Changes},
        {"a glowing text moved", [&] { s.glowing->setX(45.5); }, Drawn::Changes},
        {"a clipped child moved", [&] { s.clipped->setX(-10); }, Drawn::Changes},
        {"a blurred one moved", [&] { s.blurred->setY(100); }, Drawn::Changes},
        {"the snapshot's group changed", [&] { s.snapshot->group()->child(0)->setX(4); }, Drawn::Changes},
        {"an object was removed", [&] { s.rect->removeSelf(); }, Drawn::Changes},
        {"a hidden group's child moved", [&] { s.hidden->child(0)->setX(20); }, Drawn::Nothing},
        {"a hidden group was shown", [&] { s.hidden->setVisible(true); }, Drawn::Changes},
        {"an object was inserted", [&] { Rect::create(&scene(), 90, 100, 6, 6)->setFillColor(0, 0, 0); }, Drawn::Changes},
        {"an object was raised", [&] { s.rotated->toBack(); }, Drawn::Changes},
        {"the whole scene moved", [&] { scene().setX(3); }, Drawn::Whole},
    };
    Renderer renderer(Viewport::pixels(160, 120));
    // Switched on before the first frame, which is the one the later partial frames build upon.
    renderer.setTracksChanges(true);
    renderer.render(*stage().root());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter runs on over all cases, so only its rise during this one counts.
        auto partialBefore = renderer.stats().partial;
        c.change();
        EXPECT_EQ(renderer.renderIfChanged(*stage().root()), c.drawn != Drawn::Nothing);
        EXPECT_EQ(renderer.stats().partial - partialBefore, c.drawn == Drawn::Changes ? 1u : 0u);
        // The reference is a fresh renderer with no earlier frame to reuse. It does not track
        // changes, because a second tracking renderer would make the next frame of the first one
        // whole, as the end of this test shows.
        Renderer whole(Viewport::pixels(160, 120));
        whole.render(*stage().root());
        // One step of 255 is allowed for rounding.
        EXPECT_LE(largestDifference(*renderer.frame(), *whole.frame()), 1);
    }
    // A change outside the tree draws nothing.
    auto loose = Rect::create(nullptr, 0, 0, 5, 5);
    // It has no parent, so the change cannot show on the stage.
    loose->setX(9);
    EXPECT_FALSE(renderer.renderIfChanged(*stage().root()));
    // Another renderer tracking the same objects makes the next frame whole.
    Renderer other(Viewport::pixels(80, 60));
    other.setTracksChanges(true);
    other.render(*stage().root());
    s.ring->setX(100);
    const auto partial = renderer.stats().partial;
    EXPECT_TRUE(renderer.renderIfChanged(*stage().root()));
    // A frame was drawn but not counted as partial, so it was a whole one.
    EXPECT_EQ(renderer.stats().partial, partial);
}

TEST_F(RenderTest, WhatLiesOutsideTheFrameOrAClipIsNotDrawn) {
    // Snapshots bake their picture when they are drawn, which shows whether
    // they were.
    auto offscreen = Snapshot::create(&scene(), 10, 10);
    offscreen->setPosition(500, 20);
    Rect::create(offscreen->group().get(), 0, 0, 4, 4);
    auto clip = Container::create(&scene(), 20, 20);
    clip->setPosition(30, 30);
    auto clippedAway = Snapshot::create(clip.get(), 10, 10);
    // Lands at x = 30 + 40 = 70, inside the 100 wide frame but far outside the 20 wide clip, so
    // only the clip can be the reason to skip it.
    clippedAway->setPosition(40, 0);
    Rect::create(clippedAway->group().get(), 0, 0, 4, 4);
    auto shown = Snapshot::create(&scene(), 10, 10);
    shown->setPosition(70, 20);
    Rect::create(shown->group().get(), 0, 0, 4, 4);

    Renderer renderer(Viewport::pixels(100, 60));
    renderer.render(*stage().root());
    EXPECT_EQ(offscreen->bakeCount(), 0u);
    EXPECT_EQ(clippedAway->bakeCount(), 0u);
    EXPECT_EQ(shown->bakeCount(), 1u);

    // Both come into view and are baked for the first time now; the third one has not changed and
    // keeps its first bake.
    offscreen->setX(50);
    clippedAway->setX(0);
    renderer.renderIfChanged(*stage().root());
    EXPECT_EQ(offscreen->bakeCount(), 1u);
    EXPECT_EQ(clippedAway->bakeCount(), 1u);
    EXPECT_EQ(shown->bakeCount(), 1u);
}
