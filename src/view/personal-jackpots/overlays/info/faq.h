#pragma once

#include "src/view/factory/base-overlay.h"

// The feature's questions and answers in a scroll list; the texts differ
// between chips and money jackpots.
class PJPFaqOverlay : public BaseOverlay {
public:
    void init(const OverlayParams& params) override;
    void present() override;
};
