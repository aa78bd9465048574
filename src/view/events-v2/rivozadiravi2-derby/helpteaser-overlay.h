#pragma once

#include <cstdint>

#include "src/view/events-v2/rivozadiravi2/help-overlay.h"

class OverlayRegistry;

// The derby competition's help: background, logo, one information picture,
// a continue and a close button, all remote pictures carrying their texts.
// Any picture that fails closes it; the buttons pop in and only answer once
// the entrance is over; the darkened background closes it at any time.
class DerbyHelpOverlay : public CompetitionHelpOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.rivozadiravi2-derby.helpteaser-overlay";
    static constexpr std::int64_t kCloseButtonDelayMs = 750, kContinueDelayMs = 1000;

private:
    Pictures pictures() const override;
    void build(BulkImageList& list) override;
    const char* context() const override { return "derby help"; }
};

void registerDerbyHelpOverlay(OverlayRegistry& registry);
