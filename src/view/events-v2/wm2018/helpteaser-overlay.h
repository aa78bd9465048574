#pragma once

#include "src/view/scrapbook/ScrapbookHelpOverlay.h"

class OverlayRegistry;

// The world-cup scrapbook's three help pages. Its intro flag belongs to the
// buddy, so an automatic showing needs the buddy event; a tap beside the
// pages closes it.
class Wm2018HelpOverlay : public ScrapbookHelpOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.wm2018.helpteaser-overlay";
    static constexpr const char* kEvent = "wm2018";

protected:
    bool introOn() const override;
    Pictures pictures(const std::string& locale, bool chipsOnly) const override;
    bool backgroundTapCloses() const override { return true; }
};

void registerWm2018HelpOverlay(OverlayRegistry& registry);
