#pragma once

#include "src/view/events-v2/components/ImageTeaser.h"

// The lobby's quick-buy teaser: an image teaser whose tap hands its
// record's source ("qsb-click") on with the action, so its offer opens as
// the native offer layer where native offers are on.
class QuickBuyTeaser : public ImageTeaser {
public:
    static constexpr const char* kFolder = "qsb-click";
    using ImageTeaser::ImageTeaser;

    void onTouch() override;
};
