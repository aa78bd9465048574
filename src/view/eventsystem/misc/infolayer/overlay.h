#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

// A booster item explained by one localized picture from the content
// server, with a close button and, when the opener names a text, an action
// button. Opened with {layerName, buttonText, closeX, closeY, buttonX,
// buttonY} and the extra "buttonCallBack" (std::function<void()>), which
// runs 245 ms after the action button's tap, within the same login. The
// spinner turns until the picture is there; a picture that never comes
// leaves only the darkener (or the back key) to close it.
class InfoLayerOverlay : public Overlay {
public:
    static constexpr const char* kPath = "src.view.eventsystem.misc.infolayer.overlay";
    static constexpr std::int64_t kCallbackDelayMs = 245;

    ~InfoLayerOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;

    // Null outside a showing (tests read these).
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::DisplayObject>& spinner() const { return spinner_; }
    const std::shared_ptr<engine::Group>& actionButton() const { return actionButton_; }
    const std::shared_ptr<engine::DisplayObject>& closeButton() const { return closeButton_; }
    bool isClosing() const { return closing_; }

private:
    void pictureArrived(std::shared_ptr<kit::RemoteSourceImage> image);
    void close();
    void press();
    void cancelMotion();

    std::shared_ptr<engine::Group> view_, actionButton_;
    std::shared_ptr<engine::DisplayObject> darkener_, closeButton_, spinner_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<TweenGroup> tweens_;
    std::function<void()> buttonCallBack_;
    bool closing_ = false;
};
