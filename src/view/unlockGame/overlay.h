#pragma once

#include <string>

#include "src/view/factory/base-overlay.h"

class OverlayRegistry;

// Why a slot is still closed: the loyalty rank (viplock, viplevel) or the
// player level it waits for. With the feature "unlockGames" it also offers
// the paid unlock through the inventory item "unlock-game".
class UnlockGameOverlay : public BaseOverlay {
public:
    static constexpr const char* kName = "src.view.unlockGame.overlay";
    static constexpr const char* kUnlockButton = "unlockGame.unlock";
    static constexpr const char* kCloseButton = "unlockGame.close";

    void init(const OverlayParams& params) override;
    void destroy() override;

    // The line that names what the game waits for.
    const std::string& requirement() const { return requirement_; }

private:
    std::string requirement_;
};

void registerUnlockGameOverlay(OverlayRegistry& registry);
