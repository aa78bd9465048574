#pragma once

#include "src/view/events-v2/components/ImageTeaser.h"

// The slot-release teasers add the next release over their picture.
class SlotReleaseTeaser : public ImageTeaser {
public:
    using ImageTeaser::ImageTeaser;

protected:
    void drawExtras(engine::Group& content) override;
};
