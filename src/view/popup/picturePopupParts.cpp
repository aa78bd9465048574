/*
 * Builds the pieces of a popup drawn around a picture and moves them in and out. The functions
 * keep no state: the caller holds the returned objects and hands them back to arrive and leave,
 * with the TweenGroup that runs the motions. The buttons start hidden and arrive makes them
 * visible, so they have to be scaled and placed before it runs. leave reports through onGone when
 * the darkener has faded.
 */
#include "src/view/popup/picturePopupParts.h"

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/transition/Easing.h"
#include "src/manager/layoutManager.h"
#include "src/manager/soundManager.h"
#include "src/manager/themeManager.h"
#include "src/manager/tweenManager.h"
#include "utils/kit/FormKit.h"
#include "utils/kit/Globals.h"
#include "utils/kit/Interface.h"
#include "utils/kit/TableKit.h"

namespace picturePopup {

std::shared_ptr<engine::DisplayObject> darkener(engine::Group& window, std::function<void()> onTap) {
    auto [w, h] = layoutManager->getActualSize();
    auto dark = engine::Rect::create(&window, 0, 0, w, h);
    dark->setFillColor(0, 0, 0);
    dark->setAlpha(0.5);
    dark->setHitTestable(true);
    // The tap's own listener comes first: the swallowing one would otherwise end the tap before it.
    if (onTap) {
        dark->addTapListener([onTap = std::move(onTap)](const engine::TapEvent&) {
            onTap();
            return true;
        });
    }
    kit::Utils::stopPropagation(*dark);
    return dark;
}

std::shared_ptr<engine::Group> closeButton(engine::Group& window, std::function<void()> onClose,
                                           const std::string& image, double x, double y) {
    auto view = kit::Interface::createCloseButton(&window, std::move(onClose), image).view;
    // Each axis is scaled by itself, so a picture 50 by 40 gets 0.5 and 0.625 and ends 25 by 25. A
    // picture without a size keeps its scale, which avoids dividing by zero.
    if (view->width() > 0 && view->height() > 0) view->setScale(25 / view->width(), 25 / view->height());
    view->setPosition(x, y);
    view->setVisible(false);
    return view;
}

std::shared_ptr<engine::Group> button(engine::Group& window, const std::string& label, double width,
                                      std::function<void()> onTap, double x, double y) {
    const std::string hex = themeManager->getDefaultBuyButtonHexColor();
    // A theme without a buy colour gets the built-in one. The button is made without a parent, so
    // it is inserted into the window afterwards.
    auto view = kit::Utils::getGenericButton(label, width, std::move(onTap), hex.empty() ? "3aa02c" : hex, 38, 13).view;
    window.insert(view);
    view->setPosition(x, y);
    view->setVisible(false);
    return view;
}

std::shared_ptr<engine::Group> spinner(engine::Group& window, TweenGroup& tweens) {
    auto group = kit::_newGrp(&window);
    auto turning = kit::_newImg(group, "common/loading");
    // The turn is relative and repeats without end, so it lasts until the caller's tween group
    // stops it or the spinner goes away.
    tweens.to(turning, {.rotation = 360, .relative = true, .timeMs = 1000, .iterations = 0});
    return group;
}

void arrive(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& darkener,
            const std::shared_ptr<engine::Group>& panel, std::initializer_list<std::shared_ptr<engine::Group>> parts) {
    tweens.to(darkener, {.alpha = 0.8, .timeMs = 500, .easing = engine::easing::outQuad});
    for (const auto& part : parts) {
        // A caller may pass null for a part it has not made.
        if (!part) continue;
        // The part's own scale is read before it is shrunk, as it is the size to grow back to: a
        // close button scaled to 0.5 must end at 0.5, not at 1.
        const double sx = part->xScale(), sy = part->yScale();
        part->setScale(0.01, 0.01);
        part->setAlpha(0);
        part->setVisible(true);
        tweens.to(part, {.alpha = 1, .xScale = sx, .yScale = sy, .timeMs = 300, .delayMs = 250,
                         .easing = engine::easing::outBack});
    }
    // The panel's present y is its resting place: from 160 it jumps to -40 and drops back to 160.
    // Unlike the parts it always ends at scale 1.
    const double y = panel->y();
    panel->setY(y - 200);
    panel->setScale(0.01, 0.01);
    panel->setAlpha(0);
    tweens.to(panel, {.y = y, .alpha = 1, .xScale = 1, .yScale = 1, .timeMs = 500, .easing = engine::easing::outBack});
    // Delayed by the same 250 ms as the parts, so the sound falls together with their appearance.
    soundManager->playDelayedSound("pop1", 250);
}

void leave(TweenGroup& tweens, const std::shared_ptr<engine::DisplayObject>& darkener,
           const std::shared_ptr<engine::Group>& panel, std::initializer_list<std::shared_ptr<engine::Group>> parts,
           std::function<void()> onGone) {
    for (const auto& part : parts) {
        if (part) tweens.to(part, {.alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = kCloseMs,
                                   .easing = engine::easing::outQuad});
    }
    tweens.to(panel, {.y = panel->y() + 200, .alpha = 0, .xScale = 0.01, .yScale = 0.01, .timeMs = kCloseMs,
                      .easing = engine::easing::outQuad});
    // onGone hangs on this tween alone. The parts and the panel run for the same kCloseMs, so they
    // are finished or just finishing when it is called.
    tweens.to(darkener, {.alpha = 0, .timeMs = kCloseMs, .easing = engine::easing::outQuad,
                         .onComplete = [onGone = std::move(onGone)](engine::DisplayObject&) {
                             if (onGone) onGone();
                         }});
}

}  // namespace picturePopup
