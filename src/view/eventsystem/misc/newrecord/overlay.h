#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class TweenGroup;
namespace kit {
class RemoteSourceImage;
}

// The frame of a full-screen announcement over a game's background: a
// darkener fading in over the screen and, cut out by the window mask, a
// black panel holding the background of the player's last game (the game
// list's first when none was played), shown once it has loaded. It has
// no control of its own; the back key (or closeLayer) closes it, and a tap
// anywhere is swallowed.
class NewRecordOverlay : public Overlay {
public:
    static constexpr const char* kPath = "src.view.eventsystem.misc.newrecord.overlay";

    ~NewRecordOverlay() override;
    void init(const OverlayParams& params) override;
    void destroy() override;
    void toFront() override;
    void closeLayer();

    // Null outside a showing (tests read these).
    const std::shared_ptr<engine::Group>& view() const { return view_; }
    const std::shared_ptr<engine::Group>& panel() const { return panel_; }
    const std::shared_ptr<engine::Group>& pictureGroup() const { return pictures_; }

private:
    // Lives as long as the overlay; each showing's view goes inside it.
    std::shared_ptr<engine::Group> module_;
    std::shared_ptr<engine::Group> view_, panel_, pictures_;
    std::shared_ptr<kit::RemoteSourceImage> picture_;
    std::shared_ptr<TweenGroup> tweens_;
};
