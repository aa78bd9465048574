#pragma once

#include "src/view/scrapbook/ScrapbookHelpOverlay.h"

class OverlayRegistry;

// The Oktoberfest scrapbook's help; its intro flag belongs to the buddy.
class Oktoberfest2018HelpOverlay : public ScrapbookHelpOverlay {
public:
    static constexpr const char* kModule = "src.view.events-v2.oktoberfest2018.helpteaser-overlay";
    static constexpr const char* kEvent = "oktoberfest2018";

protected:
    bool introOn() const override;
    Pictures pictures(const std::string& locale, bool chipsOnly) const override;
};

void registerOktoberfest2018HelpOverlay(OverlayRegistry& registry);
