#pragma once

#include <pango/pango.h>

#include "engine/display/TextMetrics.h"

namespace engine {

// A laid-out text (internal to the text module). The layout's origin is the
// top left of the text's box shifted by (offsetX, 0): drawing the layout at
// (offsetX, 0) puts the text in the measured box.
class LaidOutText {
public:
    LaidOutText(PangoLayout* layout, TextMeasure measure, double offsetX)
        : layout_(layout), measure_(std::move(measure)), offsetX_(offsetX) {}
    ~LaidOutText() {
        if (layout_) g_object_unref(layout_);
    }
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    PangoLayout* layout() const { return layout_; }
    const TextMeasure& measure() const { return measure_; }
    double offsetX() const { return offsetX_; }

private:
    PangoLayout* layout_;
    TextMeasure measure_;
    double offsetX_;
};

}  // namespace engine
