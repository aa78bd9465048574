/*
 * Paints the night scene and keeps snow falling over it. The constructor draws the sky, fills four
 * layers with picture copies from kLayers and keeps the two middle layers as parents for the
 * flakes. setScrollPosition then shifts the first three layers by their own factors, while the
 * main layer is left to the scroll view. On each frame makeSnow may ask spawn for a flake, and the
 * flake's tween takes it away again and lowers the shared count.
 */
#include "src/view/events-v2/daily-bonus-calendar/calendar/theme/xmas18/XmasScenery.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "src/manager/tweenManager.h"
#include "src/view/events-v2/daily-bonus-calendar-core/CalendarModules.h"
#include "utils/kit/ColorKit.h"
#include "utils/kit/Globals.h"

namespace dbc {

namespace {

// Back to front: the far hills, the near hills, the ground and the main layer.
struct Scenery {
    // Copies stand step apart from offset on, bottomGap above the screen's foot; follow is the
    // part of the scroll a layer makes, share the part of the scroll width it must fill.
    const char* picture;
    double step, offset, follow, bottomGap, share;
};
constexpr Scenery kLayers[] = {{"background4", 1000, 0, 0.15, 140, 0.15},
                               {"background3", 1000, -500, 0.3, 120, 0.5},
                               {"background2", 999.5, -499.75, 0.4, 0, 1},
                               {"background1", 999.5, -499.75, 1, 0, 1}};

std::int64_t draw(std::int64_t low, std::int64_t high) { return engine::runtime().random().integer(low, high); }

}  // namespace

XmasBackground::XmasBackground(std::shared_ptr<TweenGroup> tweenGroup, double maximumScrollWidth)
    : Background(std::move(tweenGroup), Undrawn{}) {
    const double cx = kit::_screenCenterX(), cy = kit::_screenCenterY();
    // The sky reaches down to the screen's foot: the hills' valleys dip below
    // the far layers, and there nothing else is drawn.
    auto sky = engine::Rect::create(view().get(), 0, 0, 2 * cx, 2 * cy);
    sky->setFill(kit::Utils::toPaint(kit::Utils::gradient("0f0435", "5a35af")));
    sky->toBack();
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& scenery = kLayers[i];
        // For a width of 5000, background3 gives ceil(5000 * 0.5 / 1000) = 3, and the loop's <=
        // draws one more, so 4 pictures.
        const auto copies = static_cast<int>(std::ceil(maximumScrollWidth * scenery.share / scenery.step));
        for (int n = 0; n <= copies; ++n) {
            auto copy = kit::_newImg(layer(i), std::string("dbcxmas18/background/") + scenery.picture);
            copy->setAnchorY(1);
            copy->setPosition(n * scenery.step + scenery.offset, cy - scenery.bottomGap);
        }
    }
    // Flakes are children of scenery layers, so they drift with the parallax of the hills around
    // them.
    backFlakes_ = layer(1);
    frontFlakes_ = layer(2);
    setScrollPosition(0);
}

std::size_t XmasBackground::pictureCopies(std::size_t layerIndex) const {
    std::size_t pictures = 0;
    const auto& group = *layer(layerIndex);
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        // The flakes are the layer's only circles.
        pictures += dynamic_cast<const engine::Circle*>(group.child(i).get()) == nullptr;
    }
    return pictures;
}

void XmasBackground::addScrollContent(const std::shared_ptr<engine::Group>& group) {
    // The row stands in the middle of the main layer, which the scroll view moves.
    if (group) getMainLayer()->insert(group);
}

void XmasBackground::setScrollPosition(double x) {
    const double cx = kit::_screenCenterX();
    // At x = -200 the layers stand 30, 60 and 80 left of their rest place at -cx.
    for (std::size_t i = 0; i < 3; ++i) layer(i)->setX(kLayers[i].follow * x - cx);
}

void XmasBackground::makeSnow() {
    // Two of the six results make a flake, so about one frame in three adds one until the cap is
    // reached.
    const auto r = draw(1, 6);
    if (r == 1) spawn(true);
    else if (r == 2) spawn(false);
}

void XmasBackground::spawn(bool front) {
    if (flakes_ >= kMaxFlakes) return;
    const double cx = kit::_screenCenterX(), cy = kit::_screenCenterY();
    const auto& into = front ? frontFlakes_ : backFlakes_;
    const double radius = front ? static_cast<double>(draw(1, 2)) : 1;
    auto flake = engine::Circle::create(into.get(), 0, 0, radius);
    flake->setFill(engine::Color{1, 1, 1, 1});
    flake->setAlpha(front ? 0.8 + 0.1 * static_cast<double>(draw(0, 2)) : 0.5 + 0.1 * static_cast<double>(draw(0, 3)));
    // Taking off the layer's own x keeps the start within the visible width at any scroll. With cx
    // 480, layer x -540 and a draw of 100, the flake gets 160, which is -380 in the view, or 100
    // from the left edge.
    flake->setPosition(static_cast<double>(draw(1, static_cast<std::int64_t>(2 * cx))) - into->x() - cx, -cy - 2);
    ++flakes_;
    const auto fall = front ? 6000 + draw(1, 10000) : 11000 + draw(1, 10000);
    std::weak_ptr<engine::DisplayObject> weak = flake;
    tweenGroup()->to(flake, {.x = flake->x() + static_cast<double>(draw(-49, 50)),
                             .y = front ? cy : cy - 120,
                             .timeMs = fall,
                             .onComplete = [this, weak](engine::DisplayObject&) {
                                 auto landed = weak.lock();
                                 // A flake already removed must not lower the count a second time.
                                 if (!landed || landed->isRemoved()) return;
                                 landed->removeSelf();
                                 --flakes_;
                             }});
}

}  // namespace dbc
