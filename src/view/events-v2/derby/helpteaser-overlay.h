#pragma once

#include <cstdint>

#include "src/view/events-v2/rivozadiravi2/help-overlay.h"

class OverlayRegistry;

// The derby event's help page: background, logo, information and bonus
// pictures carrying their texts, a continue and a close button. It needs
// no race service: all its pictures are the event's remote pictures.
class DerbyEventHelpOverlay : public CompetitionHelpOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.derby.helpteaser-overlay";
    static constexpr std::int64_t kCloseButtonDelayMs = 750, kContinueDelayMs = 1000;

protected:
    Pictures pictures() const override;
    void build(BulkImageList& list) override;
    const char* context() const override { return "derby event help"; }
};

void registerDerbyEventHelpOverlays(OverlayRegistry& registry);
