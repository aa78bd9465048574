#pragma once

#include <memory>

#include "engine/display/Forward.h"
#include "src/manager/uimanager/Overlay.h"

class OverlayRegistry;
class VivudaDarView;

// The ball-drop board as an overlay: a group at the screen's centre holding
// one board, opened with {introSound}.
class BallDropOverlay final : public Overlay {
public:
    static constexpr const char* kModule = "src.view.eventsystem.vivudadar.overlay";

    ~BallDropOverlay() override;

    void init(const OverlayParams& params) override;
    // Stops every sound and delayed sound, destroys the board and the group.
    void destroy() override;
    void toFront() override;

    const std::shared_ptr<VivudaDarView>& board() const { return board_; }

private:
    std::shared_ptr<engine::Group> group_;
    std::shared_ptr<VivudaDarView> board_;
};

void registerBallDropScreens(OverlayRegistry& registry);
