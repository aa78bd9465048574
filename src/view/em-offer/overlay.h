#pragma once

#include "src/view/scrapbook/scrapbookPanel.h"

// The games offer of the collection event: the games it names, with the
// offer's configuration.
class EmOfferOverlay : public ScrapbookPanel {
public:
    static constexpr const char* kModule = "src.view.em-offer.overlay";
    void init(const OverlayParams& params) override;
};
