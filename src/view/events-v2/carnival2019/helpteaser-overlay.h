#pragma once

#include "src/view/scrapbook/ScrapbookHelpOverlay.h"

class OverlayRegistry;

// The carnival scrapbook's two help pages; its intro flag belongs to the
// scrapbook.
class Carnival2019HelpOverlay : public ScrapbookHelpOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.carnival2019.helpteaser-overlay";
    static constexpr const char* kEvent = "carnival2019";

protected:
    bool introOn() const override;
    Pictures pictures(const std::string& locale, bool chipsOnly) const override;
};

void registerCarnival2019HelpOverlay(OverlayRegistry& registry);
