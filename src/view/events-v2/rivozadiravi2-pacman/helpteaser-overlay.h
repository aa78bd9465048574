#pragma once

#include <cstdint>

#include "src/view/events-v2/rivozadiravi2/help-overlay.h"

class OverlayRegistry;

// The PAC-MAN competition's help: one page of three pictures with their
// texts below, a title, a close and a continue button.
class PacManHelpOverlay : public CompetitionHelpOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2-pacman.helpteaser-overlay";
    static constexpr std::int64_t kCloseButtonDelayMs = 250, kContinueDelayMs = 400;

private:
    Pictures pictures() const override;
    void build(BulkImageList& list) override;
    const char* context() const override { return "pac-man help"; }
};

void registerPacManHelpOverlay(OverlayRegistry& registry);
