/*
 * Gives the journey's side views their picture paths, tap handling and sliding window. A SideView
 * nests a container inside its view: the slides move the container, while destroy removes the view
 * with everything in it. Slides run in the view's own tween group, which destroy cancels, and
 * callbacks wrapped by whileAlive do nothing once the view is destroyed or gone.
 */
#include "src/view/jackpot-journey/subviews/JourneyViewKit.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/display/Group.h"
#include "engine/display/Mask.h"
#include "engine/display/Shapes.h"
#include "engine/input/TouchEvent.h"
#include "engine/transition/Easing.h"
#include "src/manager/assetManager.h"
#include "src/manager/dataManager.h"
#include "src/manager/deviceConfigManager.h"
#include "src/manager/tweenManager.h"
#include "src/view/scenes/lobby/GameIconBase.h"
#include "utils/kit/AssetPath.h"
#include "utils/kit/Globals.h"

namespace journeyviews {

std::string image(const std::string& name) { return "jackpotjourney/" + name; }

double notchOffset() { return deviceConfig->hasNotch() ? 0 : -14; }

double windowX() { return deviceConfig->hasNotch() ? -3 : -17; }

std::string thumbnailPath(const std::string& gameSlug) {
    if (gameSlug.empty()) return "";
    const std::string path =
        "games-live/" + gameSlug + "/thumbnail" + GameIconBase::localePart(dataManager->getGameBySlug(gameSlug)) +
        ".png";
    // The slug becomes part of the path, so the finished string is checked, and callers get ""
    // here just as for an empty slug.
    return kit::isSafeAssetPath(path) ? path : "";
}

std::shared_ptr<engine::Rect> hitArea(engine::Group* parent, double x, double y, double w, double h,
                                      std::function<void()> onTap) {
    // A rectangle stands centred on the point it is created at.
    auto area = engine::Rect::create(parent, x, y, w, h);
    area->setAlpha(0);
    // An object with alpha 0 is not drawn, and this lets it take taps all the same.
    area->setHitTestable(true);
    area->addTapListener([onTap = std::move(onTap)](const engine::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
    return area;
}

void swallowTaps(engine::DisplayObject& object, std::function<void()> onTap) {
    object.setHitTestable(true);
    // Touches and taps are separate events, so each needs its own handler that returns true.
    object.addTouchListener([](const engine::TouchEvent&) { return true; });
    object.addTapListener([onTap = std::move(onTap)](const engine::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
}

void maskWith(engine::DisplayObject& object, double maskX) {
    // When the mask is absent or cannot be applied, the object stays unmasked and its mask x is
    // not set.
    if (auto mask = assetManager->getAssetMask(image("map_mask")); mask && mask->applyTo(object)) {
        engine::setMaskX(object, maskX);
    }
}

SideView::SideView(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens, const std::string& name)
    : tweens_(tweens ? tweens->createSubTweenGroup() : TWEEN->createTweenGroup()),
      view_(kit::_newGrp(parent)),
      container_(kit::_newGrp(view_)) {
    view_->setName(name);
    container_->setName(name + ".window");
}

SideView::~SideView() { tweens_->cancelAll(); }

std::shared_ptr<engine::DisplayObject> SideView::windowBackground(std::function<void()> onTap) {
    auto background = kit::_newImg(container_, image("taskview/mainlayer_window"));
    background->setAnchor(0, 0.5);
    // With the anchor at the left edge, half the width is the centre: a picture 180 wide gives 90.
    // Until this runs, centreX() is 0.
    centreX_ = background->width() / 2;
    swallowTaps(*background, std::move(onTap));
    return background;
}

void SideView::slideIn(double fromX, double toX) {
    container_->setX(fromX);
    tweens_->to(container_, {.x = toX, .timeMs = 400, .easing = engine::easing::inOutQuad});
}

void SideView::slideOut(std::function<void()> then) {
    tweens_->to(container_, {.x = -200,
                             .timeMs = 400,
                             .easing = engine::easing::inOutQuad,
                             .onComplete = [done = whileAlive([then = std::move(then)](SideView& self) {
                                 // `then` runs while the view still exists, and destroy is
                                 // virtual, so a derived view's own clean-up runs too.
                                 if (then) then();
                                 self.destroy();
                             })](engine::DisplayObject&) { done(); }});
}

void SideView::hideView() { slideOut(); }

void SideView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    tweens_->cancelAll();
    if (!view_->isRemoved()) view_->removeSelf();
}

std::function<void()> SideView::whileAlive(std::function<void(SideView&)> fn) {
    // The weak pointer is empty until a shared_ptr owns the view, so a callback wrapped inside a
    // constructor would never run its function.
    std::weak_ptr<SideView> weak = weak_from_this();
    return [weak, fn = std::move(fn)] {
        // The locked pointer keeps the view alive until fn returns, even if fn drops the last
        // other reference.
        if (auto self = weak.lock(); self && !self->isDestroyed()) fn(*self);
    };
}

}  // namespace journeyviews
