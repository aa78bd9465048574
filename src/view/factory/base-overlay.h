#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"
#include "src/view/baseClasses/Destroyable.h"

class TweenGroup;

// The base of the app's overlays. A showing has a full-screen darkener that
// swallows every touch (also while still transparent, so the screen below is
// blocked from the first moment), a content group above it centred on the
// visible screen, and a tween group for all of its motion and timers.
//
// An overlay module derives from it and overrides init (calling
// BaseOverlay::init, then present, then building its content into
// content()) and destroy (its own clean-up, then BaseOverlay::destroy).
// Fields a module sets during a showing stay for the next one unless the
// module resets them.
class BaseOverlay : public Overlay {
public:
    ~BaseOverlay() override;

    // Starts a showing; an earlier view still present is destroyed first
    // (through the module's own destroy). Nothing is visible until present().
    void init(const OverlayParams& params) override;
    // Shows the view; the darkener fades from 0 to darkenerAlpha in 500 ms.
    virtual void present();
    // Ends the showing: destroys the components of the destroy list in
    // order, cancels the tween group and removes the view.
    void destroy() override;

    // A close control: hides whatever overlay is current at that moment,
    // unless the screen is busy (UiManager::closeByPlayer).
    void close();
    // Ignored when obj is null or the overlay is destroyed, so content that
    // finishes loading after closing is never added to a removed view.
    void addToContent(const std::shared_ptr<engine::DisplayObject>& obj);
    // Null components are skipped at destroy.
    void addToDestroy(std::shared_ptr<Destroyable> component);

    void enableBackgroundTapClose();
    void disableBackgroundTapClose();  // removes only the closing tap
    // Replaces the closing tap with fn (when there is a darkener and fn).
    void setAlternativeBGTapEvent(std::function<void()> fn);

    void addSpinner();  // one at most
    void removeSpinner();

    void setDarkenerAlpha(double value) { darkenerAlpha_ = value; }
    const std::shared_ptr<engine::Rect>& getDarkener() const { return darkener_; }
    // Appended to remote image names; always empty in this app.
    std::string _getImageSuffix() const { return {}; }

    bool isDestroyed() const { return destroyed_; }
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& content() const { return content_; }
    const OverlayParams& params() const { return params_; }
    const std::shared_ptr<TweenGroup>& tweenGroup() const { return tweenGroup_; }
    const std::shared_ptr<engine::Group>& spinner() const { return spinner_; }

protected:
    BaseOverlay();

private:
    enum class BackgroundTap { None, Close, Alternative };

    void turnRotator();
    void onBackgroundTap();

    std::shared_ptr<engine::Group> view_, content_, spinner_;
    std::shared_ptr<engine::Rect> darkener_;
    std::shared_ptr<engine::DisplayObject> rotator_;
    std::shared_ptr<TweenGroup> tweenGroup_;
    OverlayParams params_;
    double darkenerAlpha_ = 0.8;
    bool destroyed_ = true;
    std::vector<std::shared_ptr<Destroyable>> destroyList_;
    BackgroundTap backgroundTap_ = BackgroundTap::None;
    std::function<void()> alternativeTap_;
};
