#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"

class TweenGroup;

// What the journey's views beside the slot share: pack pictures, the notch
// offsets, the game thumbnails and the sliding window of the side views.
namespace journeyviews {

// "jackpotjourney/" + name.
std::string image(const std::string& name);
// 0 on a device with a notch, else -14.
double notchOffset();
// The resting x of a side view's window: -3 with a notch, else -17.
double windowX();
// The content path of a game's thumbnail (with the locale part of a
// multilingual game); "" when the slug forms no safe path.
std::string thumbnailPath(const std::string& gameSlug);
// An invisible rectangle centred at (x, y) that takes taps.
std::shared_ptr<engine::Rect> hitArea(engine::Group* parent, double x, double y, double w, double h,
                                      std::function<void()> onTap);
// The object swallows touches and runs onTap (when given) on a tap.
void swallowTaps(engine::DisplayObject& object, std::function<void()> onTap = {});
// Puts the map mask on object with its x at maskX.
void maskWith(engine::DisplayObject& object, double maskX);

// The side views the panel opens over its map: a window that slides, in
// its own tween sub-group. hideView slides it out and then destroys it.
class SideView : public std::enable_shared_from_this<SideView> {
public:
    SideView(engine::Group* parent, const std::shared_ptr<TweenGroup>& tweens, const std::string& name);
    virtual ~SideView();
    SideView(const SideView&) = delete;
    SideView& operator=(const SideView&) = delete;

    virtual void hideView();
    void showView() {}
    virtual void destroy();

    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& container() const { return container_; }
    bool isDestroyed() const { return destroyed_; }

protected:
    // The window background (its left edge at the window's origin) that
    // swallows touches; onTap on a tap. The content stands around centreX().
    std::shared_ptr<engine::DisplayObject> windowBackground(std::function<void()> onTap);
    // The window from `fromX` to its resting x in 400 ms.
    void slideIn(double fromX, double toX);
    // Out to x -200 in 400 ms, then `then` and destroy.
    void slideOut(std::function<void()> then = {});
    // Runs fn on this view while it lives.
    std::function<void()> whileAlive(std::function<void(SideView&)> fn);

    double centreX() const { return centreX_; }

    std::shared_ptr<TweenGroup> tweens_;

private:
    double centreX_ = 0;
    std::shared_ptr<engine::Group> view_, container_;
    bool destroyed_ = false;
};

}  // namespace journeyviews
